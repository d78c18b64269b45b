#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// The language of the messages that the platform layer, the reminder store and the terminal
// calendar build from their own words (the reasons under "Unable to write to …", the terminal's
// lines): Chinese when the user's locale is Chinese, English otherwise. The windows' own texts
// are Chinese whatever the locale.
namespace qelmora::platform {

enum class MessageLanguage { English, Chinese };

// The user's locale as the system gives it: on Linux the first set of LC_ALL, LC_MESSAGES and
// LANG (zh, zh_CN.UTF-8 … are Chinese); on Windows the user's interface language.
[[nodiscard]] MessageLanguage LocaleMessageLanguage();

// The language messages are built in: the locale's, unless a program or a test chose one.
[[nodiscard]] MessageLanguage CurrentMessageLanguage();
void SetMessageLanguage(MessageLanguage language);

// The one of the two forms of a message that the current language asks for.
[[nodiscard]] std::string_view InMessageLanguage(std::string_view english, std::string_view chinese);

// A message's form with %1, %2 … replaced by the arguments in order, each argument taken as it is
// (a "%1" inside an argument stays); a placeholder without an argument stays too.
[[nodiscard]] std::string WithArguments(std::string_view form, std::initializer_list<std::string_view> arguments);

// One text of a message table in both its forms. A table lists its texts in the order of their
// enumeration, so that a text's place is its number (InEnumerationOrder checks that).
template <class Id>
struct TextForms {
    Id text;
    std::string_view english;
    std::string_view chinese;
};

template <class Id, std::size_t Count>
using TextTable = std::array<TextForms<Id>, Count>;

template <class Id, std::size_t Count>
[[nodiscard]] constexpr bool InEnumerationOrder(const TextTable<Id, Count>& table) {
    for (std::size_t i = 0; i < Count; ++i) {
        if (static_cast<std::size_t>(table[i].text) != i) return false;
    }
    return true;
}

template <class Id, std::size_t Count>
[[nodiscard]] constexpr const TextForms<Id>& FormsOf(const TextTable<Id, Count>& table, Id text) {
    return table[static_cast<std::size_t>(text)];
}

// The table's text in the current message language, with its arguments put in.
template <class Id, std::size_t Count>
[[nodiscard]] std::string Say(const TextTable<Id, Count>& table, Id text,
                              std::initializer_list<std::string_view> arguments) {
    const TextForms<Id>& forms = FormsOf(table, text);
    return WithArguments(InMessageLanguage(forms.english, forms.chinese), arguments);
}

}  // namespace qelmora::platform
