#include "shell/user_choices.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace qelmora {
namespace {

// Lower case, without surrounding blanks.
std::string Folded(std::string_view text) {
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isBlank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && isBlank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

constexpr std::string_view kWindowValue = "window";
constexpr std::string_view kNotificationValue = "notification";

}  // namespace

std::string_view ReminderDeliveryValue(ReminderDelivery delivery) {
    return delivery == ReminderDelivery::Notification ? kNotificationValue : kWindowValue;
}

ReminderDelivery ParseReminderDelivery(std::optional<std::string_view> stored) {
    if (stored && Folded(*stored) == kNotificationValue) return ReminderDelivery::Notification;
    return kDefaultReminderDelivery;
}

std::string_view TrayShowDateValue(bool on) { return on ? "true" : "false"; }

bool ParseTrayShowDate(std::optional<std::string_view> stored) {
    if (!stored) return kDefaultTrayShowDate;
    const std::string folded = Folded(*stored);
    return !(folded.empty() || folded == "0" || folded == "false");
}

}  // namespace qelmora
