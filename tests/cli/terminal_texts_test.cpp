// Every text the terminal writes in its own words, its own table's and the holiday schedules'
// reasons and update lines, in both languages: each has both forms, with the same placeholders,
// the Chinese one in Chinese and the English one without a Chinese character; the locale decides
// which one is written.
#include "cli/terminal_texts.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "holidays/holiday_texts.hpp"
#include "platform/message_language.hpp"

namespace qelmora::cli {
namespace {

using platform::MessageLanguage;

// Collects the marks "%1" to "%9" of a text. A multiset keeps repeats but no order, so a
// translation may move its placeholders but not drop or double one: "%2 in %1" and "%1：%2" both
// give {%1, %2}.
std::multiset<std::string> PlaceholdersOf(std::string_view text) {
    std::multiset<std::string> found;
    // The bound is written i + 1 < size() because size() - 1 would wrap around for an empty text;
    // it also keeps text[i + 1] inside the view.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.insert(std::string(text.substr(i, 2)));
    }
    return found;
}

// A character of the CJK Unified Ideographs block (three bytes E4..E9 in UTF-8) or a full-width
// punctuation mark (EF BC ..), as a Chinese "%1：%2" has.
bool HasChineseCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, a byte such as 0xE4 is negative and would fail both comparisons
        // below, hence the cast.
        const auto byte = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes lie in 80..BF, so in valid text a byte in this range can only
        // be the first of a character.
        if (byte >= 0xE4 && byte <= 0xE9) return true;
        // EF alone does not decide: the byte order mark, EF BB BF, begins with it too.
        if (byte == 0xEF && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBC) return true;
    }
    return false;
}

// One text of either table: its two forms and the text said in the current language.
struct TableText {
    std::string name;
    // Both views own nothing; the characters they point to must outlive the row.
    std::string_view english;
    std::string_view chinese;
    // Hides which table and which enum the text comes from, so that one loop can test both tables.
    std::function<std::string(std::initializer_list<std::string_view>)> say;
};

// Relies on the values of both enums running from 0 to their count without gaps. A failure message
// names a text by its table and this number.
std::vector<TableText> EveryText() {
    std::vector<TableText> texts;
    for (int i = 0; i < kTextCount; ++i) {
        const auto text = static_cast<Text>(i);
        texts.push_back({"terminal text " + std::to_string(i), EnglishText(text), ChineseText(text),
                         [text](std::initializer_list<std::string_view> arguments) { return Say(text, arguments); }});
    }
    for (int i = 0; i < holidays::kHolidayTextCount; ++i) {
        const auto text = static_cast<holidays::HolidayText>(i);
        texts.push_back({"holiday text " + std::to_string(i), holidays::EnglishText(text), holidays::ChineseText(text),
                         [text](std::initializer_list<std::string_view> arguments) { return holidays::Say(text, arguments); }});
    }
    return texts;
}

// Words of an English sentence that would show through untranslated.
bool HasEnglishWords(std::string_view text) {
    // The short words carry blanks so that they match only as separate words: " is " is not found
    // in "this". Other Latin letters in a Chinese text are accepted.
    for (const std::string_view word : {" the ", " is ", " not ", " takes ", " no ", "cannot", "nothing", "warning"}) {
        if (text.find(word) != std::string_view::npos) return true;
    }
    return false;
}

class LanguageChoice : public ::testing::Test {
protected:
    // Runs after each test, also after one that failed, so a language set by one test is not
    // carried into the next.
    void TearDown() override { platform::SetMessageLanguage(platform::LocaleMessageLanguage()); }
};

TEST_F(LanguageChoice, EveryTextHasBothFormsWithTheSamePlaceholders) {
    const std::vector<TableText> texts = EveryText();
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kTextCount + holidays::kHolidayTextCount));
    for (const TableText& text : texts) {
        EXPECT_FALSE(text.english.empty()) << text.name;
        EXPECT_TRUE(HasChineseCharacter(text.chinese)) << text.name << ": " << text.chinese;
        EXPECT_FALSE(HasChineseCharacter(text.english)) << text.name << ": " << text.english;
        EXPECT_FALSE(HasEnglishWords(text.chinese)) << text.name << ": " << text.chinese;
        // Compared before anything is filled in, as the checks on the said texts below no longer
        // see which placeholders a form had.
        EXPECT_EQ(PlaceholdersOf(text.english), PlaceholdersOf(text.chinese))
            << text.name << ": " << text.english << " / " << text.chinese;

        platform::SetMessageLanguage(MessageLanguage::Chinese);
        // The arguments hold neither a Chinese character nor a percent sign, so whatever the next
        // two checks find comes from the text itself. Texts with fewer than three placeholders get
        // the same three arguments.
        const std::string chinese = text.say({"A", "B", "C"});
        EXPECT_TRUE(PlaceholdersOf(chinese).empty()) << text.name << ": " << chinese;
        EXPECT_TRUE(HasChineseCharacter(chinese)) << text.name;
        platform::SetMessageLanguage(MessageLanguage::English);
        const std::string english = text.say({"A", "B", "C"});
        EXPECT_TRUE(PlaceholdersOf(english).empty()) << text.name << ": " << english;
        EXPECT_FALSE(HasChineseCharacter(english)) << text.name << ": " << english;
    }
}

TEST_F(LanguageChoice, ArgumentsTakeTheirPlacesOnce) {
    platform::SetMessageLanguage(MessageLanguage::English);
    EXPECT_EQ(Say(Text::SavedReminder, {"solar", "03月08日", "/home/u/UserInfo.ini"}),
              "saved the solar reminder 03月08日 in /home/u/UserInfo.ini");
    // An argument that looks like placeholders must come out unchanged: what has been filled in is
    // not searched again.
    EXPECT_EQ(Say(Text::NotUpdated, {"%1 and %2"}), "not updated: %1 and %2");
    platform::SetMessageLanguage(MessageLanguage::Chinese);
    // The kind is itself a text of the table, so it is said in the current language too and gives
    // 阳历 here.
    EXPECT_EQ(Say(Text::SavedReminder, {Say(Text::SolarKind), "03月08日", "/home/u/UserInfo.ini"}),
              "已保存阳历提醒 03月08日，写入 /home/u/UserInfo.ini");
    EXPECT_EQ(Say(Text::NotUpdated, {"2026, 2027"}), "未更新：2026, 2027");
    // The inner text is said first and fills %2. Its result lives until the end of the whole
    // expression, so the view passed to the outer call stays valid.
    EXPECT_EQ(holidays::Say(holidays::HolidayText::YearNotUpdated, {"2028", holidays::Say(holidays::HolidayText::TimedOut)}),
              "2028年：未更新：超时");
    platform::SetMessageLanguage(MessageLanguage::English);
    EXPECT_EQ(holidays::Say(holidays::HolidayText::YearNotUpdated, {"2028", holidays::Say(holidays::HolidayText::TimedOut)}),
              "2028: not updated: timed out");
}

// The locale's variables in the C library's order of precedence.
TEST_F(LanguageChoice, TheLocaleDecides) {
    // A null pointer stands for an unset variable, which is a different case from one set to the
    // empty string.
    struct Row {
        const char* all;
        const char* messages;
        const char* lang;
        MessageLanguage expected;
    };
    // LC_ALL beats LC_MESSAGES, which beats LANG: "C" in LC_ALL gives English although LANG is
    // zh_CN. An empty value counts as unset, so in the row with two empty strings LANG decides.
    // The region and the encoding after "zh" make no difference.
    const Row rows[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", MessageLanguage::Chinese},
        {nullptr, nullptr, "zh_TW.UTF-8", MessageLanguage::Chinese},
        {nullptr, nullptr, "C", MessageLanguage::English},
        {nullptr, nullptr, nullptr, MessageLanguage::English},
        {"C", nullptr, "zh_CN.UTF-8", MessageLanguage::English},
        {nullptr, "zh_CN.UTF-8", "en_US.UTF-8", MessageLanguage::Chinese},
        {"", "", "zh_CN.GB18030", MessageLanguage::Chinese},
        {"en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", MessageLanguage::English},
    };
    const auto set = [](const char* name, const char* value) {
        if (value == nullptr) unsetenv(name);
        else setenv(name, value, 1);
    };
    // Every row sets or unsets all three variables; otherwise a value from the row before, or from
    // the shell that started the test, could decide.
    for (const Row& row : rows) {
        set("LC_ALL", row.all);
        set("LC_MESSAGES", row.messages);
        set("LANG", row.lang);
        // The environment changes between calls, so the function has to read it anew each time.
        // The "-" stands in for null, which must not be streamed as a C string.
        EXPECT_EQ(platform::LocaleMessageLanguage(), row.expected)
            << (row.all ? row.all : "-") << " " << (row.messages ? row.messages : "-") << " " << (row.lang ? row.lang : "-");
    }
}

}  // namespace
}  // namespace qelmora::cli
