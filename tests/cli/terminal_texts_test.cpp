// Every text the terminal writes in its own words, in both languages: each has both forms, with
// the same placeholders, the Chinese one in Chinese and the English one without a Chinese
// character; the locale decides which one is written.
#include "cli/terminal_texts.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "platform/message_language.hpp"

namespace qelmora::cli {
namespace {

using platform::MessageLanguage;

std::multiset<std::string> PlaceholdersOf(std::string_view text) {
    std::multiset<std::string> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.insert(std::string(text.substr(i, 2)));
    }
    return found;
}

// A character of the CJK Unified Ideographs block (three bytes E4..E9 in UTF-8).
bool HasChineseCharacter(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xE4 && byte <= 0xE9) return true;
    }
    return false;
}

// Words of an English sentence that would show through untranslated.
bool HasEnglishWords(std::string_view text) {
    for (const std::string_view word : {" the ", " is ", " not ", " takes ", " no ", "cannot", "nothing", "warning"}) {
        if (text.find(word) != std::string_view::npos) return true;
    }
    return false;
}

class LanguageChoice : public ::testing::Test {
protected:
    void TearDown() override { platform::SetMessageLanguage(platform::LocaleMessageLanguage()); }
};

TEST_F(LanguageChoice, EveryTextHasBothFormsWithTheSamePlaceholders) {
    for (int i = 0; i < kTextCount; ++i) {
        const auto text = static_cast<Text>(i);
        const std::string_view english = EnglishText(text);
        const std::string_view chinese = ChineseText(text);
        EXPECT_FALSE(english.empty()) << i;
        EXPECT_TRUE(HasChineseCharacter(chinese)) << i << ": " << chinese;
        EXPECT_FALSE(HasChineseCharacter(english)) << i << ": " << english;
        EXPECT_FALSE(HasEnglishWords(chinese)) << i << ": " << chinese;
        EXPECT_EQ(PlaceholdersOf(english), PlaceholdersOf(chinese)) << i << ": " << english << " / " << chinese;

        platform::SetMessageLanguage(MessageLanguage::Chinese);
        EXPECT_EQ(Say(text, {"A", "B", "C"}).find("%"), std::string::npos) << i;
        EXPECT_TRUE(HasChineseCharacter(Say(text, {"A", "B", "C"}))) << i;
        platform::SetMessageLanguage(MessageLanguage::English);
        EXPECT_FALSE(HasChineseCharacter(Say(text, {"A", "B", "C"}))) << i;
    }
}

TEST_F(LanguageChoice, ArgumentsTakeTheirPlacesOnce) {
    platform::SetMessageLanguage(MessageLanguage::English);
    EXPECT_EQ(Say(Text::SavedReminder, {"solar", "03月08日", "/home/u/UserInfo.ini"}),
              "saved the solar reminder 03月08日 in /home/u/UserInfo.ini");
    EXPECT_EQ(Say(Text::NotUpdated, {"%1 and %2"}), "not updated: %1 and %2");
    platform::SetMessageLanguage(MessageLanguage::Chinese);
    EXPECT_EQ(Say(Text::SavedReminder, {Say(Text::SolarKind), "03月08日", "/home/u/UserInfo.ini"}),
              "已保存阳历提醒 03月08日，写入 /home/u/UserInfo.ini");
    EXPECT_EQ(Say(Text::NotUpdated, {"2026, 2027"}), "未更新：2026, 2027");
}

// The locale's variables in the C library's order of precedence.
TEST_F(LanguageChoice, TheLocaleDecides) {
    struct Row {
        const char* all;
        const char* messages;
        const char* lang;
        MessageLanguage expected;
    };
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
    for (const Row& row : rows) {
        set("LC_ALL", row.all);
        set("LC_MESSAGES", row.messages);
        set("LANG", row.lang);
        EXPECT_EQ(platform::LocaleMessageLanguage(), row.expected)
            << (row.all ? row.all : "-") << " " << (row.messages ? row.messages : "-") << " " << (row.lang ? row.lang : "-");
    }
}

}  // namespace
}  // namespace qelmora::cli
