#include "reminders/reminder_store.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "reminders/gb18030.hpp"
#include "reminders/store_error.hpp"
#include "temp_folder.hpp"

namespace qelmora::reminders {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

constexpr const char* kNewKey = "05月01日";
constexpr const char* kNewValue = "12,新\n备注";

std::string Gbk(const std::string& text) { return Utf8ToGb18030(text).value(); }

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Whether every line of the old bytes is still there, in the same order.
bool KeepsEveryLine(const std::string& before, const std::string& after) {
    const auto oldLines = SplitLines(before);
    const auto newLines = SplitLines(after);
    std::size_t next = 0;
    for (const std::string& line : newLines) {
        if (next < oldLines.size() && line == oldLines[next]) ++next;
    }
    return next == oldLines.size();
}

struct FileRow {
    const char* name;
    std::optional<std::string> bytes;  // nullopt: no file
    std::string key;
    std::string expected;
    bool readable = true;
    bool linesKeptOnEdit = true;
};

std::vector<FileRow> FileRows() {
    const std::string body = "[提醒信息]\r\n03月08日=10,买菜\r\n";
    return {
        {"missing", std::nullopt, "03月08日", "无提醒"},
        {"empty", "", "03月08日", "无提醒"},
        {"UTF-8 BOM", "\xEF\xBB\xBF" + body, "03月08日", "10,买菜"},
        {"GB18030 BOM", "\x84\x31\x95\x33" + Gbk(body), "03月08日", "10,买菜"},
        {"CRLF", Gbk(body), "03月08日", "10,买菜"},
        {"LF", Gbk("[提醒信息]\n03月08日=10,买菜\n"), "03月08日", "10,买菜"},
        // A line that is no text hides only itself.
        {"invalid bytes", Gbk(body) + "\xFF\xFF\r\n", "03月08日", "10,买菜"},
        {"cut-off character at the end", Gbk(body) + "\xCC", "03月08日", "10,买菜"},
        {"UTF-16", std::string("\xFF\xFE[\0", 4), "03月08日", "无提醒", false},
        {"no section", Gbk("03月08日=10,买菜\r\n"), "03月08日", "无提醒"},
        {"other sections and comments",
         Gbk("; 注释\r\n[其他]\r\n03月08日=99,别处\r\n[提醒信息]\r\n;03月08日=00,注释掉\r\n03月08日=10,买菜\r\n"),
         "03月08日", "10,买菜"},
        {"duplicate keys", Gbk("[提醒信息]\r\n03月08日=10,先\r\n03月08日=17,后\r\n"), "03月08日", "10,先"},
        {"case differences", Gbk("[提醒信息]\r\nNote=10,a\r\n"), "NOTE", "10,a"},
        {"very long value", Gbk("[提醒信息]\r\n03月08日=10," + std::string(10 * 1024, 'x') + "长\r\n"), "03月08日",
         "10," + std::string(10 * 1024, 'x') + "长"},
        {"note with a line break", Gbk("[提醒信息]\r\n03月08日=10,第一行\\n第二行\r\n"), "03月08日",
         "10,第一行\n第二行"},
        {"emoji", Gbk("[提醒信息]\r\n03月08日=10,😀\r\n"), "03月08日", "10,😀"},
        {"= and ;", Gbk("[提醒信息]\r\n03月08日=10,a=b;c\r\n"), "03月08日", "10,a=b;c"},
        {"无提醒 typed by hand", Gbk("[提醒信息]\r\n03月08日=无提醒\r\n"), "03月08日", "无提醒"},
        {"unknown hour code", Gbk("[提醒信息]\r\n03月08日=99,生日\r\n"), "03月08日", "99,生日"},
        {"euro sign of code page 936", Gbk("[提醒信息]\r\n03月08日=10,") + "\x80" + "5\r\n", "03月08日", "10,€5"},
        {"blanks and quotes", Gbk("[提醒信息]\r\n 03月08日 = \"10,买菜 \" \r\n"), "03月08日", "10,买菜 "},
    };
}

TEST(ReminderStoreTest, ReadsEveryKindOfFile) {
    for (const FileRow& row : FileRows()) {
        TempFolder folder;
        const auto path = folder.File("UserInfo.ini");
        if (row.bytes) WriteBytes(path, *row.bytes);
        const ReminderStore store(path);

        EXPECT_EQ(store.ReadReminder(row.key), row.expected) << row.name;
        if (row.readable) {
            EXPECT_EQ(store.ReadReminderOrThrow(row.key), row.expected) << row.name;
        } else {
            EXPECT_THROW((void)store.ReadReminderOrThrow(row.key), ReminderStoreError) << row.name;
            EXPECT_THROW((void)store.ListReminders(), ReminderStoreError) << row.name;
        }
    }
}

TEST(ReminderStoreTest, WritingKeepsWhatIsStoredOrRefusesAndChangesNothing) {
    for (const FileRow& row : FileRows()) {
        TempFolder folder;
        const auto path = folder.File("UserInfo.ini");
        if (row.bytes) WriteBytes(path, *row.bytes);
        ReminderStore store(path);

        if (!row.readable) {
            try {
                store.WriteReminder(kNewKey, kNewValue);
                ADD_FAILURE() << row.name << ": the write must be refused";
            } catch (const ReminderStoreError& error) {
                EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string()) << row.name;
                EXPECT_FALSE(error.Reason().empty()) << row.name;
            }
            EXPECT_EQ(ReadBytes(path), *row.bytes) << row.name << ": the file must stay as it was";
            continue;
        }
        store.WriteReminder(kNewKey, kNewValue);
        EXPECT_EQ(store.ReadReminder(kNewKey), kNewValue) << row.name;
        EXPECT_EQ(store.ReadReminder(row.key), row.expected) << row.name;
        if (row.bytes && row.linesKeptOnEdit) {
            EXPECT_TRUE(KeepsEveryLine(*row.bytes, ReadBytes(path))) << row.name;
        }
    }
}

TEST(ReminderStoreTest, ValuesRoundTripExactly) {
    const std::vector<std::string> values = {
        "10,买菜",
        "00,第一行\n第二行",
        "17,CRLF\r\nin a note\r\n",
        "12,a literal \\n, not a line break",
        "10,C:\\new folder\\",
        "10,  blanks at both ends  ",
        "10,\ttab",
        "\"quoted\"",
        "'single'",
        "10,😀 𠀀 rare ideograph",
        "10,a=b;c [x]",
        "10,无提醒",
        "10,",
        "",
        "99,unknown code",
        "10," + std::string(10 * 1024, 'x') + "长",
    };
    for (const std::string& value : values) {
        TempFolder folder;
        const auto path = folder.File("UserInfo.ini");
        ReminderStore store(path);
        store.WriteReminder("03月08日", value);
        store.WriteReminder("正月初一", value);
        EXPECT_EQ(ReminderStore(path).ReadReminder("03月08日"), value) << value;
        EXPECT_EQ(ReminderStore(path).ReadReminder("正月初一"), value) << value;
        EXPECT_EQ(SplitLines(ReadBytes(path)).size(), 3U) << value << ": one line per value";
    }
}

TEST(ReminderStoreTest, WritesGbkBytesWithCrlfToANewFile) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    ReminderStore store(path);
    store.WriteReminder("03月08日", "10,买菜");
    const std::string expected =
        "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n"
        "03\xD4\xC2"
        "08\xC8\xD5=10,\xC2\xF2\xB2\xCB\r\n";
    EXPECT_EQ(ReadBytes(path), expected);
}

// Programs reading the file as code page 936 know the euro sign only as the byte 0x80, so it is
// written so; a 0x80 that is the second byte of a character is no euro sign.
TEST(ReminderStoreTest, WritesTheEuroSignAsCodePage936Does) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    ReminderStore store(path);
    store.WriteReminder("03月08日", "10,€5亐");  // 亐 is 81 80 in GBK
    const std::string expected =
        "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n"
        "03\xD4\xC2"
        "08\xC8\xD5=10,\x80"
        "5\x81\x80\r\n";
    EXPECT_EQ(ReadBytes(path), expected);
    EXPECT_EQ(store.ReadReminder("03月08日"), "10,€5亐");
}

TEST(ReminderStoreTest, EditsAFileWrittenOnWindowsLineByLine) {
    struct Row {
        const char* name;
        bool remove;
        std::string key;
        std::string value;
        std::string expected;  // UTF-8 of the whole file after the edit
    };
    const std::vector<Row> rows = {
        {"add", false, "05月01日", "12,劳动节",
         "; 提醒日记录\r\n[提醒信息]\r\n03月08日=10,买菜\r\n八月十五=00,给妈妈打电话\r\n正月初一=17,新年快乐\r\n"
         "05月01日=12,劳动节\r\n\r\n[其他]\r\n名字=小明\r\n"},
        {"replace", false, "八月十五", "10,赏月",
         "; 提醒日记录\r\n[提醒信息]\r\n03月08日=10,买菜\r\n八月十五=10,赏月\r\n正月初一=17,新年快乐\r\n"
         "\r\n[其他]\r\n名字=小明\r\n"},
        {"delete", true, "八月十五", "",
         "; 提醒日记录\r\n[提醒信息]\r\n03月08日=10,买菜\r\n正月初一=17,新年快乐\r\n\r\n[其他]\r\n名字=小明\r\n"},
    };
    for (const Row& row : rows) {
        TempFolder folder;
        const auto path = folder.File("UserInfo.ini");
        WriteBytes(path, ReadBytes(std::filesystem::path(QELMORA_REMINDER_FIXTURES) / "windows_gbk_crlf.ini"));
        ReminderStore store(path);
        EXPECT_EQ(store.ReadReminder("八月十五"), "00,给妈妈打电话") << row.name;
        if (row.remove) {
            store.DeleteReminder(row.key);
        } else {
            store.WriteReminder(row.key, row.value);
        }
        EXPECT_EQ(ReadBytes(path), Gbk(row.expected)) << row.name;
    }
}

TEST(ReminderStoreTest, AUtf8FileStaysUtf8) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    WriteBytes(path, "\xEF\xBB\xBF[提醒信息]\nk=1\n");
    ReminderStore store(path);
    store.WriteReminder("03月08日", "10,买菜");
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF[提醒信息]\nk=1\n03月08日=10,买菜\n");
}

TEST(ReminderStoreTest, AWriteKeepsTheFilesPermissionsAndLink) {
    TempFolder folder;
    const auto target = folder.File("private.ini");
    const auto link = folder.File("UserInfo.ini");
    WriteBytes(target, Gbk("[提醒信息]\r\n"));
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_symlink(target.filename(), link);

    ReminderStore(link).WriteReminder("03月08日", "10,买菜");

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), Gbk("[提醒信息]\r\n03月08日=10,买菜\r\n"));
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(ReminderStoreTest, DeletingWhatIsNotThereWritesNothing) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    ReminderStore store(path);
    store.DeleteReminder("03月08日");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ReminderStoreTest, DeletingRemovesEveryCopyOfTheKey) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    WriteBytes(path, Gbk("[提醒信息]\r\n03月08日=10,先\r\n正月初一=10,x\r\n03月08日=17,后\r\n"));
    ReminderStore store(path);
    store.DeleteReminder("03月08日");
    EXPECT_EQ(store.ReadReminder("03月08日"), "无提醒");
    EXPECT_EQ(store.ReadReminder("正月初一"), "10,x");
}

TEST(ReminderStoreTest, SavingADateLeavesOnlyTheSavedKind) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    ReminderStore store(path);
    const DateReminderKeys date{"09月17日", "八月十五"};
    store.WriteReminder(date.solar, "10,公历");
    store.WriteReminder(date.lunar, "17,农历");
    store.WriteReminder("01月01日", "00,别的日子");

    store.SaveDateReminder(date, date.solar, "12,只留公历");
    EXPECT_EQ(store.ReadReminder(date.solar), "12,只留公历");
    EXPECT_EQ(store.ReadReminder(date.lunar), "无提醒");
    EXPECT_EQ(store.ReadReminder("01月01日"), "00,别的日子");
}

TEST(ReminderStoreTest, SeesEditsMadeByOtherMeans) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    ReminderStore store(path);
    store.WriteReminder("03月08日", "10,a");
    WriteBytes(path, Gbk("[提醒信息]\r\n03月08日=17,b\r\n"));
    EXPECT_EQ(store.ReadReminder("03月08日"), "17,b");
}

TEST(ReminderStoreTest, RefusesBadInputAndChangesNothing) {
    struct Row {
        const char* name;
        std::string key;
        std::string value;
        std::string reason;  // part of what the user is told
    };
    const std::vector<Row> rows = {
        {"empty key", "", "10,a", "cannot be stored"},
        {"key with =", "03=08", "10,a", "cannot be stored"},
        {"key with a line break", "03\n08", "10,a", "cannot be stored"},
        {"key with blanks", " 03月08日", "10,a", "cannot be stored"},
        {"value that is not UTF-8", "03月08日", "10,\xFF", "the text is not valid UTF-8"},
        // A private-use character whose two-byte code now stands for a standard character.
        {"character without a GB18030 form", "03月08日", "10,备忘\uE78D", "the character U+E78D has no GB18030 form"},
    };
    for (const Row& row : rows) {
        TempFolder folder;
        const auto path = folder.File("UserInfo.ini");
        const std::string before = Gbk("[提醒信息]\r\n03月08日=10,买菜\r\n");
        WriteBytes(path, before);
        ReminderStore store(path);
        try {
            store.WriteReminder(row.key, row.value);
            ADD_FAILURE() << row.name << ": the write must be refused";
        } catch (const ReminderStoreError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string()) << row.name;
            EXPECT_NE(error.Reason().find(row.reason), std::string::npos) << row.name << ": " << error.Reason();
        }
        EXPECT_EQ(ReadBytes(path), before) << row.name;
    }
}

TEST(ReminderStoreTest, ListsEachKeyOnceWithItsNote) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    WriteBytes(path, Gbk("[提醒信息]\r\n03月08日=10,a\\nb\r\n;x=1\r\n正月初一=17,c\r\n03月08日=00,d\r\n"));
    const std::vector<StoredReminder> reminders = ReminderStore(path).ListReminders();
    ASSERT_EQ(reminders.size(), 2U);
    EXPECT_EQ(reminders[0].key, "03月08日");
    EXPECT_EQ(reminders[0].value, "10,a\nb");
    EXPECT_EQ(reminders[1].key, "正月初一");
    EXPECT_EQ(reminders[1].value, "17,c");
}

}  // namespace
}  // namespace qelmora::reminders
