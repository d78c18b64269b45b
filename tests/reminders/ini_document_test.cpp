#include "reminders/ini_document.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qelmora::reminders {
namespace {

constexpr std::string_view kSection = "提醒信息";

struct ReadRow {
    const char* name;
    std::string text;
    std::string key;
    std::optional<std::string> expected;
};

TEST(IniDocumentTest, ReadsValuesAsTheProfileFunctionsDo) {
    const std::string longValue = "10," + std::string(10 * 1024, 'x');
    const std::vector<ReadRow> rows = {
        {"LF", "[提醒信息]\n03月08日=10,买菜\n", "03月08日", "10,买菜"},
        {"CRLF", "[提醒信息]\r\n03月08日=10,买菜\r\n", "03月08日", "10,买菜"},
        {"no final line break", "[提醒信息]\r\n03月08日=10,买菜", "03月08日", "10,买菜"},
        {"blanks around = and at the ends", "[提醒信息]\n \t03月08日 \t= \t10,买菜 \t\n", "03月08日", "10,买菜"},
        {"stray CR at the end", "[提醒信息]\n03月08日=10,买菜\r", "03月08日", "10,买菜"},
        {"BOM", "\xEF\xBB\xBF[提醒信息]\r\n03月08日=10,买菜\r\n", "03月08日", "10,买菜"},
        {"blanks around the header", "  [ 提醒信息 ]  \nk=v\n", "k", "v"},
        {"header with a trailing comment", "[提醒信息] ; 生日\nk=v\n", "k", "v"},
        {"key case differs", "[提醒信息]\nAbC=1\n", "aBc", "1"},
        {"first occurrence wins", "[提醒信息]\nk=1\nk=2\n", "k", "1"},
        {"first occurrence, case differs", "[提醒信息]\nK=1\nk=2\n", "k", "1"},
        {"repeated section", "[提醒信息]\na=1\n[其他]\nk=9\n[提醒信息]\nk=2\n", "k", "2"},
        {"key of another section", "[其他]\nk=9\n[提醒信息]\na=1\n", "k", std::nullopt},
        {"no section", "03月08日=10,买菜\n", "03月08日", std::nullopt},
        {"key before the section", "k=0\n[提醒信息]\n", "k", std::nullopt},
        {"comment line", "[提醒信息]\n;k=1\n", "k", std::nullopt},
        {"line without =", "[提醒信息]\nk\n", "k", std::nullopt},
        {"empty value", "[提醒信息]\nk=\n", "k", ""},
        {"= and ; in the value", "[提醒信息]\nk=10,a=b;c\n", "k", "10,a=b;c"},
        {"double quotes", "[提醒信息]\nk=\"  a \"\n", "k", "  a "},
        {"single quotes", "[提醒信息]\nk='a'\n", "k", "a"},
        {"unmatched quotes", "[提醒信息]\nk=\"a'\n", "k", "\"a'"},
        {"one quote", "[提醒信息]\nk=\"\n", "k", "\""},
        {"escapes are left to the caller", "[提醒信息]\nk=a\\nb\n", "k", "a\\nb"},
        {"very long value", "[提醒信息]\nk=" + longValue + "\n", "k", longValue},
        {"empty text", "", "k", std::nullopt},
    };
    for (const ReadRow& row : rows) {
        const IniDocument document = IniDocument::Parse(row.text);
        EXPECT_EQ(document.Value(kSection, row.key), row.expected) << row.name;
        EXPECT_EQ(document.Serialize(), row.text) << row.name << ": the text must survive unchanged";
    }
}

TEST(IniDocumentTest, SectionNamesMatchWithoutRegardToAsciiCase) {
    const IniDocument document = IniDocument::Parse("[Reminders]\nk=1\n");
    EXPECT_EQ(document.Value("REMINDERS", "K"), "1");
    EXPECT_EQ(document.Value("Reminder", "k"), std::nullopt);
}

TEST(IniDocumentTest, EntriesListEachKeyOnceInFileOrder) {
    const IniDocument document =
        IniDocument::Parse("[提醒信息]\r\nb=2\r\n;c=0\r\na=1\r\nB=3\r\n[其他]\r\nd=4\r\n[提醒信息]\r\ne=5\r\n");
    const std::vector<std::pair<std::string, std::string>> expected = {{"b", "2"}, {"a", "1"}, {"e", "5"}};
    EXPECT_EQ(document.Entries(kSection), expected);
}

enum class Edit { Set, Remove };

struct EditRow {
    const char* name;
    std::string before;
    Edit edit;
    std::string key;
    std::string value;
    std::string after;
};

TEST(IniDocumentTest, EditsTouchOnlyTheirLines) {
    const std::vector<EditRow> rows = {
        {"new text gets CRLF", "", Edit::Set, "03月08日", "10,a", "[提醒信息]\r\n03月08日=10,a\r\n"},
        {"LF text keeps LF", "[提醒信息]\nA=1\n", Edit::Set, "B", "2", "[提醒信息]\nA=1\nB=2\n"},
        {"CRLF text keeps CRLF", "[提醒信息]\r\nA=1\r\n", Edit::Set, "B", "2", "[提醒信息]\r\nA=1\r\nB=2\r\n"},
        {"added after the last entry, before what leads into the next section",
         "[提醒信息]\nA=1\n\n; 其他的\n[其他]\nX=9\n", Edit::Set, "B", "2",
         "[提醒信息]\nA=1\nB=2\n\n; 其他的\n[其他]\nX=9\n"},
        {"comment inside the section stays", "[提醒信息]\n; 生日\nA=1\n", Edit::Set, "B", "2",
         "[提醒信息]\n; 生日\nA=1\nB=2\n"},
        {"header only", "[提醒信息]", Edit::Set, "k", "v", "[提醒信息]\r\nk=v\r\n"},
        {"no final line break", "[提醒信息]\nA=1", Edit::Set, "B", "2", "[提醒信息]\nA=1\nB=2\n"},
        {"section added after other content", "; 注释\r\n[其他]\r\nX=1", Edit::Set, "k", "v",
         "; 注释\r\n[其他]\r\nX=1\r\n[提醒信息]\r\nk=v\r\n"},
        {"replace keeps the line's own ending", "[提醒信息]\nk=1\r\nj=2\n", Edit::Set, "k", "3",
         "[提醒信息]\nk=3\r\nj=2\n"},
        {"replace the first occurrence only", "[提醒信息]\r\nk=1\r\nk=2\r\n", Edit::Set, "k", "3",
         "[提醒信息]\r\nk=3\r\nk=2\r\n"},
        {"replace keeps the key's spelling", "[提醒信息]\nAbc=1\n", Edit::Set, "ABC", "2", "[提醒信息]\nAbc=2\n"},
        {"replace in the repeated section", "[提醒信息]\na=1\n[提醒信息]\nk=1\n", Edit::Set, "k", "2",
         "[提醒信息]\na=1\n[提醒信息]\nk=2\n"},
        {"other section's key untouched", "[其他]\nk=1\n", Edit::Set, "k", "2",
         "[其他]\nk=1\n[提醒信息]\nk=2\n"},
        {"BOM kept", "\xEF\xBB\xBF[提醒信息]\r\nk=1\r\n", Edit::Set, "k", "2", "\xEF\xBB\xBF[提醒信息]\r\nk=2\r\n"},
        {"value with blanks at its ends is quoted", "[提醒信息]\n", Edit::Set, "k", " a\t", "[提醒信息]\nk=\" a\t\"\n"},
        {"value in quotes is quoted again", "[提醒信息]\n", Edit::Set, "k", "'a'", "[提醒信息]\nk=\"'a'\"\n"},
        {"empty value", "[提醒信息]\n", Edit::Set, "k", "", "[提醒信息]\nk=\n"},
        {"remove every occurrence", "[提醒信息]\nk=1\nx=0\nK=2\n", Edit::Remove, "k", "", "[提醒信息]\nx=0\n"},
        {"remove across repeated sections", "[提醒信息]\nk=1\n[提醒信息]\nk=2\n", Edit::Remove, "k", "",
         "[提醒信息]\n[提醒信息]\n"},
        {"remove leaves the other section", "[其他]\nk=1\n[提醒信息]\nk=2\n", Edit::Remove, "k", "",
         "[其他]\nk=1\n[提醒信息]\n"},
        {"remove leaves comments", "[提醒信息]\n;k=1\nk=2\n", Edit::Remove, "k", "", "[提醒信息]\n;k=1\n"},
        {"remove the last line without a line break", "[提醒信息]\nj=1\nk=2", Edit::Remove, "k", "",
         "[提醒信息]\nj=1\n"},
    };
    for (const EditRow& row : rows) {
        IniDocument document = IniDocument::Parse(row.before);
        if (row.edit == Edit::Set) {
            EXPECT_TRUE(document.SetValue(kSection, row.key, row.value)) << row.name;
            EXPECT_EQ(document.Value(kSection, row.key), row.value) << row.name;
        } else {
            EXPECT_TRUE(document.RemoveKey(kSection, row.key)) << row.name;
            EXPECT_EQ(document.Value(kSection, row.key), std::nullopt) << row.name;
        }
        EXPECT_EQ(document.Serialize(), row.after) << row.name;
    }
}

TEST(IniDocumentTest, RemovingAnAbsentKeyChangesNothing) {
    const std::string text = "[提醒信息]\r\nj=1\r\n[其他]\r\nk=2\r\n";
    IniDocument document = IniDocument::Parse(text);
    EXPECT_FALSE(document.RemoveKey(kSection, "k"));
    EXPECT_EQ(document.Serialize(), text);
}

TEST(IniDocumentTest, RefusesWhatWouldNotReadBack) {
    struct Row {
        const char* name;
        std::string key;
        std::string value;
    };
    const std::vector<Row> rows = {
        {"empty key", "", "v"},        {"key with =", "a=b", "v"},     {"key with LF", "a\nb", "v"},
        {"key with CR", "a\rb", "v"},  {"key with blank", " a", "v"},  {"key starting with [", "[a", "v"},
        {"key starting with ;", ";a", "v"}, {"value with LF", "k", "a\nb"}, {"value with CR", "k", "a\rb"},
    };
    const std::string text = "[提醒信息]\nk=1\n";
    for (const Row& row : rows) {
        IniDocument document = IniDocument::Parse(text);
        EXPECT_FALSE(document.SetValue(kSection, row.key, row.value)) << row.name;
        EXPECT_EQ(document.Serialize(), text) << row.name;
    }
}

}  // namespace
}  // namespace qelmora::reminders
