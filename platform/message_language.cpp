/*
 * Picks the English or the Chinese form of a message and fills in its numbered arguments. The
 * choice sits in one atomic, which the first reader fills from the locale and the setter
 * overwrites.
 */
#include "platform/message_language.hpp"

#include <atomic>
#include <vector>

namespace qelmora::platform {
namespace {

// 0: not chosen yet (the locale's is taken at the first use), else the language + 1.
std::atomic<int> chosen{0};

}  // namespace

MessageLanguage CurrentMessageLanguage() {
    const int value = chosen.load(std::memory_order_relaxed);
    if (value != 0) return static_cast<MessageLanguage>(value - 1);
    const MessageLanguage language = LocaleMessageLanguage();
    int expected = 0;
    // Fills the choice only while it is still 0, so a SetMessageLanguage that ran since the load
    // keeps its value, although this call returns the locale's.
    chosen.compare_exchange_strong(expected, static_cast<int>(language) + 1, std::memory_order_relaxed);
    return language;
}

void SetMessageLanguage(MessageLanguage language) {
    chosen.store(static_cast<int>(language) + 1, std::memory_order_relaxed);
}

std::string_view InMessageLanguage(std::string_view english, std::string_view chinese) {
    return CurrentMessageLanguage() == MessageLanguage::Chinese ? chinese : english;
}

std::string WithArguments(std::string_view form, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string text;
    for (std::size_t i = 0; i < form.size(); ++i) {
        const bool placeholder = form[i] == '%' && i + 1 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '9';
        // One digit is read: %12 is argument 1 followed by a 2.
        const std::size_t index = placeholder ? static_cast<std::size_t>(form[i + 1] - '1') : 0;
        if (placeholder && index < values.size()) {
            text.append(values[index]);
            ++i;
        } else {
            text += form[i];
        }
    }
    return text;
}

}  // namespace qelmora::platform
