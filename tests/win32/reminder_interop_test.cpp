// The reminder file shared with Windows' own profile calls (GetPrivateProfileStringA and
// WritePrivateProfileStringA under the ANSI code page 936), which are how the reminder files of
// existing users were written: what Windows writes, our store reads, and what our store writes,
// Windows reads, key by key and value by value.
#include "private_profile.hpp"
#include "reminders/file_encoding.hpp"
#include "reminders/ini_document.hpp"
#include "reminders/reminder_store.hpp"
#include "reminders/reminder_value.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace qelmora::win32test {
namespace {

using reminders::kNoReminder;
using reminders::kReminderSection;
using reminders::ReminderStore;

struct Reminder {
    std::string key;
    std::string value;  // UTF-8, as the program holds it
};

// A few kilobytes of note, Chinese and ASCII, with GBK second bytes that look like '[' '\' ']'.
std::string LongNote() {
    std::string note = "00,";
    for (int i = 0; i < 400; ++i) note += "长备忘乕乗乚 " + std::to_string(i) + ";";
    return note;
}

class ReminderInterop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(GetACP(), 936u) << "run with the Chinese ANSI code page (under Wine: LANG=zh_CN.UTF-8)";
    }

    // What the Windows program reads for a key of the reminder section: the file's bytes.
    std::string WindowsReads(const std::string& key, const std::string& section = std::string(kReminderSection)) {
        return ReadProfileText(file_.path(), ToGbk(section), ToGbk(key), ToGbk(kNoReminder));
    }

    void WindowsWrites(const std::string& key, const std::string& value,
                       const std::string& section = std::string(kReminderSection)) {
        ASSERT_TRUE(WriteProfileText(file_.path(), ToGbk(section), ToGbk(key), ToGbk(value))) << key;
    }

    TemporaryFile file_;
    ReminderStore store_{file_.path()};
};

TEST_F(ReminderInterop, StoreReadsWhatWindowsWrote) {
    const std::vector<Reminder> written = {
        {"03月08日", "10,生日快乐"},
        {"八月十五", "00,中秋"},
        {"正月初一", "17,a=b; c=d;"},
        {"十二月三十", LongNote()},
        {"02月29日", "10,旧的"},
        {"05月05日", "12,乕乗乚"},
        {"02月29日", "12,新的"},  // Windows replaces the value of the key it wrote before
        {"07月07日", "12,D:\\备忘\\旧"},
        {"09月09日", "10,€5"},  // code page 936 writes the euro sign as the byte 0x80
        {"10月10日", "10,\\\\server\\share C:\\new\\readme"},  // backslashes as an old note has them
    };
    WindowsWrites("03月08日", "17,别的段", "其他");
    for (const Reminder& reminder : written) WindowsWrites(reminder.key, reminder.value);
    WindowsWrites("注记", "放在后面", "其他后");
    ASSERT_TRUE(WriteFileBytes(file_.path(), ToGbk("; 用户的注释\r\n") + ReadFileBytes(file_.path())));

    // The last value written for each key, in the order the keys were first written.
    const std::vector<Reminder> expected = {
        {"03月08日", "10,生日快乐"}, {"八月十五", "00,中秋"}, {"正月初一", "17,a=b; c=d;"},
        {"十二月三十", LongNote()},  {"02月29日", "12,新的"}, {"05月05日", "12,乕乗乚"},
        {"07月07日", "12,D:\\备忘\\旧"}, {"09月09日", "10,€5"},
        {"10月10日", "10,\\\\server\\share C:\\new\\readme"},
    };
    for (const Reminder& reminder : expected) {
        EXPECT_EQ(WindowsReads(reminder.key), ToGbk(reminder.value)) << reminder.key;
        EXPECT_EQ(store_.ReadReminder(reminder.key), reminder.value) << reminder.key;
    }
    std::vector<Reminder> listed;
    for (const auto& stored : store_.ListReminders()) listed.push_back({stored.key, stored.value});
    ASSERT_EQ(listed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(listed[i].key, expected[i].key) << i;
        EXPECT_EQ(listed[i].value, expected[i].value) << i;
    }
}

// Hand-made files read by Windows and by our INI model (decoded as the store decodes them): for
// every key asked, the two answers are the same bytes.
TEST_F(ReminderInterop, ReadingRulesAgreeWithWindows) {
    struct Row {
        const char* name;
        std::string text;  // UTF-8, written to the file as GBK
        std::string section;
        std::vector<std::string> keys;
    };
    const std::string section(kReminderSection);
    const std::vector<Row> rows = {
        {"first of two occurrences", "[提醒信息]\r\n03月08日=10,一\r\n03月08日=12,二\r\n", section, {"03月08日"}},
        {"key case", "[提醒信息]\r\nBirthday=10,甲\r\nBIRTHDAY=12,乙\r\nnote=17,丙\r\n", section,
         {"birthday", "BirthDay", "NOTE", "Note"}},
        {"section case", "[Notes]\r\nk=10,甲\r\n[notes]\r\nk=12,乙\r\n", "NOTES", {"k", "K"}},
        {"blanks around = and at the ends", "[提醒信息]\r\n  03月08日 \t=  10,生日 \t\r\n", section,
         {"03月08日"}},
        {"blanks in the header", "  [提醒信息]  \r\n03月08日=10,生日\r\n", section, {"03月08日"}},
        {"LF and no last line break", "[提醒信息]\n03月08日=10,一\n八月十五=00,月", section,
         {"03月08日", "八月十五"}},
        {"other sections around", "[其他]\r\n03月08日=12,别\r\n[提醒信息]\r\n03月08日=17,这\r\n[后]\r\n八月十五=1\r\n",
         section, {"03月08日", "八月十五"}},
        {"comment lines", "; 注释\r\n[提醒信息]\r\n;03月08日=10,注\r\n八月十五=00,月\r\n", section,
         {"03月08日", "八月十五"}},
        {"'=' and ';' in the value", "[提醒信息]\r\n03月08日=10,a=b;c\r\n", section, {"03月08日"}},
        {"empty value", "[提醒信息]\r\n03月08日=\r\n", section, {"03月08日"}},
        {"quoted values", "[提醒信息]\r\na=\"  10,引号  \"\r\nb='12,单'\r\nc=\"17,半\r\nd=\"\"\r\n", section,
         {"a", "b", "c", "d"}},
        {"GBK second bytes [ \\ ]", "[提醒信息]\r\n乕乗乚=10,乕乗乚\r\n", section, {"乕乗乚"}},
        {"a line without '='", "[提醒信息]\r\n03月08日\r\n", section, {"03月08日"}},
        {"missing key", "[提醒信息]\r\n03月08日=10,一\r\n", section, {"03月09日"}},
        {"missing section", "[其他]\r\n03月08日=10,一\r\n", section, {"03月08日"}},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(WriteFileBytes(file_.path(), ToGbk(row.text))) << row.name;
        auto decoded = reminders::DecodeReminderFile(ReadFileBytes(file_.path()));
        ASSERT_TRUE(std::holds_alternative<reminders::DecodedFile>(decoded)) << row.name;
        const auto document = reminders::IniDocument::Parse(std::get<reminders::DecodedFile>(decoded).text);
        for (const std::string& key : row.keys) {
            const std::string value = document.Value(row.section, key).value_or(std::string(kNoReminder));
            EXPECT_EQ(ToGbk(value), WindowsReads(key, row.section)) << row.name << ": " << key;
        }
    }
}

TEST_F(ReminderInterop, WindowsReadsWhatStoreWrote) {
    ASSERT_TRUE(DeleteFileA(file_.path().c_str()));  // the store creates the file
    store_.WriteReminder("03月08日", "10,生日快乐");
    EXPECT_EQ(ReadFileBytes(file_.path()), ToGbk("[提醒信息]\r\n03月08日=10,生日快乐\r\n"));

    // A file the Windows program had, with a comment and another section, edited by the store.
    const std::string other = "; 用户的注释\r\n[其他]\r\n03月08日=12,不动\r\n";
    ASSERT_TRUE(WriteFileBytes(file_.path(), ToGbk(other) + ReadFileBytes(file_.path())));
    const std::vector<Reminder> stored = {
        {"八月十五", "00,中秋"},
        {"正月初一", "17,a=b; c=d;"},
        {"十二月三十", LongNote()},
        {"05月05日", "12,乕乗乚"},
        {"03月08日", "12,改过的"},  // replaces the value written above
        {"02月29日", "10,要删的"},
    };
    for (const Reminder& reminder : stored) store_.WriteReminder(reminder.key, reminder.value);
    store_.DeleteReminder("02月29日");

    for (const Reminder& reminder : stored) {
        const std::string expected = reminder.key == "02月29日" ? std::string(kNoReminder) : reminder.value;
        EXPECT_EQ(WindowsReads(reminder.key), ToGbk(expected)) << reminder.key;
    }
    EXPECT_EQ(WindowsReads("03月08日", "其他"), ToGbk("12,不动"));
    const std::string bytes = ReadFileBytes(file_.path());
    EXPECT_TRUE(bytes.starts_with(ToGbk(other + "[提醒信息]\r\n03月08日=12,改过的\r\n"))) << "lines kept and edited in place";
    EXPECT_EQ(bytes.find(ToGbk("02月29日")), std::string::npos);

    // Windows edits the file our store wrote; the store reads Windows' edits.
    WindowsWrites("八月十五", "17,改成晚上");
    WindowsWrites("09月10日", "10,新加的");
    EXPECT_EQ(store_.ReadReminder("八月十五"), "17,改成晚上");
    EXPECT_EQ(store_.ReadReminder("09月10日"), "10,新加的");
    EXPECT_EQ(store_.ReadReminder("十二月三十"), LongNote());
}

// Values that the profile calls would change on reading are written quoted, and notes with line
// breaks escaped behind their marker: Windows reads the quoted ones as they were and the escaped
// ones as their escape; backslashes without line breaks are written as Windows wrote them.
TEST_F(ReminderInterop, QuotedAndEscapedValuesAsWindowsReadsThem) {
    struct Row {
        std::string key;
        std::string value;          // what the store is given
        std::string windowsReads;   // what GetPrivateProfileStringA then returns (as UTF-8)
    };
    const std::vector<Row> rows = {
        {"01月01日", "10,后面有空格  ", "10,后面有空格  "},
        {"01月02日", " 10,前面有空格", " 10,前面有空格"},
        {"01月03日", "\t10,制表符\t", "\t10,制表符\t"},
        {"01月04日", "\"10,引号\"", "\"10,引号\""},
        {"01月05日", "'12,单引号'", "'12,单引号'"},
        {"01月06日", "10,第一行\n第二行", "10,\\~第一行\\n第二行"},
        {"01月07日", "10,一\r\n二", "10,\\~一\\r\\n二"},
        {"01月08日", "10,D:\\备忘", "10,D:\\备忘"},
        {"01月09日", "10,D:\\new\n第二行", "10,\\~D:\\\\new\\n第二行"},
        {"01月10日", "10,€5", "10,€5"},
    };
    for (const Row& row : rows) store_.WriteReminder(row.key, row.value);
    for (const Row& row : rows) {
        EXPECT_EQ(WindowsReads(row.key), ToGbk(row.windowsReads)) << row.key;
        EXPECT_EQ(store_.ReadReminder(row.key), row.value) << row.key;
    }
}

}  // namespace
}  // namespace qelmora::win32test
