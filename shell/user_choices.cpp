/*
 * Translates between stored texts and typed choices. Reading goes through one private lookup that
 * gives nothing without a store, and the parsers or the row's default then settle the value;
 * writing reports false when there is no store.
 */
#include "shell/user_choices.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace qelmora {
namespace {

// Lower case, without surrounding blanks.
std::string Folded(std::string_view text) {
    // The character functions need an unsigned value; a negative char, as in UTF-8 text, would be
    // undefined behaviour.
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
    // " Notification " folds to "notification" and matches; any other text falls through to the
    // default.
    if (stored && Folded(*stored) == kNotificationValue) return ReminderDelivery::Notification;
    return kDefaultReminderDelivery;
}

std::string_view TrayShowDateValue(bool on) { return on ? "true" : "false"; }

bool ParseTrayShowDate(std::optional<std::string_view> stored) {
    return stored ? ReadsAsOn(*stored) : kDefaultTrayShowDate;
}

bool ReadsAsOn(std::string_view stored) {
    const std::string folded = Folded(stored);
    return !(folded.empty() || folded == "0" || folded == "false");
}

std::optional<std::string> KeptChoices::Stored(const ChoiceRow& row) const {
    if (!store_) return std::nullopt;
    return store_->Read(row.group, row.key, row.kind);
}

// The row's default passes through the same parser as a stored text. It applies only when nothing
// is stored: an empty stored text reads as off, even where the default is "true".
bool KeptChoices::IsOn(const ChoiceRow& row) const { return ReadsAsOn(Stored(row).value_or(std::string(row.byDefault))); }

bool KeptChoices::SetOn(const ChoiceRow& row, bool on) const {
    return store_ && store_->Write(row.group, row.key, row.kind, on ? "true" : "false");
}

std::string KeptChoices::Text(const ChoiceRow& row) const {
    const std::optional<std::string> stored = Stored(row);
    // Unlike the switches, an empty stored text counts as nothing kept here.
    return stored && !stored->empty() ? *stored : std::string(row.byDefault);
}

ReminderDelivery KeptChoices::Delivery() const {
    const std::optional<std::string> stored = Stored(kReminderDeliveryChoice);
    // The view points into the local string, which outlives the call; the result is a plain enum,
    // so nothing refers to it afterwards.
    return ParseReminderDelivery(stored ? std::optional<std::string_view>(*stored) : std::nullopt);
}

bool KeptChoices::SetDelivery(ReminderDelivery delivery) const {
    return store_ && store_->Write(kReminderDeliveryChoice.group, kReminderDeliveryChoice.key, kReminderDeliveryChoice.kind,
                                   ReminderDeliveryValue(delivery));
}

}  // namespace qelmora
