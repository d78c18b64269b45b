// The store against files that are damaged, odd or hostile: what can be read is read, what
// cannot hides only itself and is kept byte for byte, and nothing blocks or fills the memory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "reminders/gb18030.hpp"
#include "reminders/reminder_file.hpp"
#include "reminders/reminder_store.hpp"
#include "reminders/store_error.hpp"
#include "temp_folder.hpp"

namespace qelmora::reminders {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

std::string Gbk(const std::string& text) { return Utf8ToGb18030(text).value(); }
std::string Utf8Bytes(const std::string& text) { return text; }

struct Expect {
    std::string key;
    std::string value;
};

struct HandMadeFile {
    const char* name;
    std::string bytes;
    std::vector<Expect> reads;
    std::vector<std::size_t> undecodableLines;
};

std::vector<HandMadeFile> HandMadeFiles() {
    const std::string section = Gbk("[提醒信息]\r\n");
    const std::string shopping = Gbk("03月08日=10,买菜\r\n");
    return {
        {"a line pasted as UTF-8 into a GBK file",
         section + shopping + Utf8Bytes("05月01日=12,劳动节\r\n") + Gbk("八月十五=00,中秋\r\n"),
         {{"03月08日", "10,买菜"}, {"八月十五", "00,中秋"}, {"05月01日", "无提醒"}},
         {3}},
        {"bytes that are no GB18030 at all", section + "\xFF\xFE\xFD\r\n" + shopping,
         {{"03月08日", "10,买菜"}},
         {2}},
        {"a character cut off at the end of the file", section + shopping + "\xCC",
         {{"03月08日", "10,买菜"}},
         {3}},
        {"a bad section header hides its entries, not the others",
         Gbk("[其他]\r\n") + "[\xFF]\r\n" + shopping + section + Gbk("八月十五=00,中秋\r\n"),
         {{"03月08日", "无提醒"}, {"八月十五", "00,中秋"}},
         {2}},
        {"a UTF-8 file with a byte order mark and one line that is not UTF-8",
         "\xEF\xBB\xBF[提醒信息]\r\n03月08日=10,买菜\r\n05月01日=12,\xC0\xAF\r\n",
         {{"03月08日", "10,买菜"}, {"05月01日", "无提醒"}},
         {3}},
        {"lines that end in CR alone", Gbk("[提醒信息]\r03月08日=10,买菜\r八月十五=00,中秋\r"),
         {{"03月08日", "10,买菜"}, {"八月十五", "00,中秋"}},
         {}},
        {"mixed line ends", Gbk("[提醒信息]\n03月08日=10,买菜\r八月十五=00,中秋\r\n"),
         {{"03月08日", "10,买菜"}, {"八月十五", "00,中秋"}},
         {}},
    };
}

TEST(StoreReadingTest, ALineThatIsNoTextHidesOnlyItself) {
    for (const HandMadeFile& row : HandMadeFiles()) {
        TempFolder folder;
        const auto path = folder.File("UserInfo.ini");
        WriteBytes(path, row.bytes);
        const ReminderStore store(path);
        for (const Expect& expect : row.reads) {
            EXPECT_EQ(store.ReadReminder(expect.key), expect.value) << row.name << ": " << expect.key;
            EXPECT_EQ(store.ReadReminderOrThrow(expect.key), expect.value) << row.name << ": " << expect.key;
        }
        const StoreReadReport report = store.CheckReadable();
        EXPECT_EQ(report.fileProblem, std::nullopt) << row.name;
        EXPECT_EQ(report.undecodableLines, row.undecodableLines) << row.name;
    }
}

// A save changes the lines of its key and nothing else: every other line, undecodable ones
// included, keeps its bytes, and a key is never added a second time.
TEST(StoreReadingTest, ASaveKeepsEveryOtherLineByteForByte) {
    for (const HandMadeFile& row : HandMadeFiles()) {
        TempFolder folder;
        const auto path = folder.File("UserInfo.ini");
        WriteBytes(path, row.bytes);
        ReminderStore store(path);
        const std::string& key = row.reads.front().key;
        store.WriteReminder(key, "17,改过");
        const std::string after = ReadBytes(path);
        EXPECT_EQ(store.ReadReminder(key), "17,改过") << row.name;
        EXPECT_EQ(store.CheckReadable().undecodableLines, row.undecodableLines) << row.name;

        // Putting the old value back gives the old bytes back, if the key was readable.
        if (row.reads.front().value != "无提醒") {
            store.WriteReminder(key, row.reads.front().value);
            EXPECT_EQ(ReadBytes(path), row.bytes) << row.name << "\nafter the edit:\n" << after;
        }
    }
}

// A key whose value does not decode holds no reminder, as other programs read the first
// occurrence of a key, also when a readable duplicate follows; saving or deleting that key
// replaces or removes the damaged line instead of leaving it in front of the new one.
TEST(StoreReadingTest, AKeyWithADamagedValueIsReplacedByTheNextSaveOfThatKey) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    const std::string header = Gbk("[提醒信息]\r\n");
    const std::string damaged = Gbk("03月08日=10,") + "\xFF\xFE" + "\r\n";
    const std::string other = Gbk("八月十五=00,中秋\r\n");
    WriteBytes(path, header + damaged + Gbk("03月08日=12,后面的\r\n") + other);
    ReminderStore store(path);
    EXPECT_EQ(store.ReadReminder("03月08日"), "无提醒");
    EXPECT_EQ(store.CheckReadable().undecodableLines, std::vector<std::size_t>{2});
    ASSERT_EQ(store.ListReminders().size(), 1U);

    store.WriteReminder("03月08日", "17,新的");
    EXPECT_EQ(ReadBytes(path), header + Gbk("03月08日=17,新的\r\n03月08日=12,后面的\r\n") + other);
    EXPECT_EQ(store.ReadReminder("03月08日"), "17,新的");

    WriteBytes(path, header + damaged + other);
    store.DeleteReminder("03月08日");
    EXPECT_EQ(ReadBytes(path), header + other);
}

// Every save used to re-encode the whole file, which changes bytes of lines nobody edited: the
// GB18030 form of the euro sign (A2 E3), which code page 936 reads differently, among them.
TEST(StoreReadingTest, UntouchedLinesKeepBytesThatReEncodingWouldChange) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    const std::string untouched = Gbk("03月08日=10,价格") + "\xA2\xE3" + "5\r\n" + Gbk("04月04日=10,") +
                                  "\x81\x30\x81\x30" + "\r\n";
    const std::string before = Gbk("[提醒信息]\r\n") + untouched;
    WriteBytes(path, before);
    ReminderStore store(path);
    store.WriteReminder("05月05日", "12,新");
    EXPECT_EQ(ReadBytes(path), before + Gbk("05月05日=12,新\r\n"));
}

// A pipe, a device or a folder in the file's place is refused at once with a message, and a file
// far too large is refused before it is read; a write is refused and changes nothing.
TEST(StoreReadingTest, RefusesWhatIsNoRegularFileOrTooLargeWithoutBlocking) {
    struct Row {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::string reasonContains;
    };
    const std::vector<Row> rows = {
        {"a FIFO", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to a FIFO",
         [](const auto& path) {
             const auto fifo = path.parent_path() / "fifo";
             ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
             std::filesystem::create_symlink(fifo, path);
         },
         "not a regular file"},
        {"a link to /dev/zero", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "not a regular file"},
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }, "folder"},
        {"a file above the limit",
         [](const auto& path) {
             WriteBytes(path, "[x]\r\n");
             std::filesystem::resize_file(path, kMaxReminderFileBytes + 1);
         },
         "larger than"},
    };
    for (const Row& row : rows) {
        TempFolder folder;
        const auto path = folder.File("UserInfo.ini");
        row.make(path);
        ReminderStore store(path);
        EXPECT_EQ(store.ReadReminder("03月08日"), "无提醒") << row.name;
        try {
            (void)store.ListReminders();
            ADD_FAILURE() << row.name << ": the read must be refused";
        } catch (const ReminderStoreError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to read " + path.string()) << row.name;
            EXPECT_NE(error.Reason().find(row.reasonContains), std::string::npos) << row.name << ": " << error.Reason();
        }
        const StoreReadReport report = store.CheckReadable();
        ASSERT_TRUE(report.fileProblem.has_value()) << row.name;
        EXPECT_THROW(store.WriteReminder("03月08日", "10,x"), ReminderStoreError) << row.name;
        EXPECT_FALSE(std::filesystem::is_symlink(path) && !std::filesystem::exists(path)) << row.name;
    }
}

// An unchanged file is not read again: the periodic check costs one look at the file. What gives
// a change away is its size, modification time or identity; here all three are kept on purpose,
// so the store still answers from what it read before.
TEST(StoreReadingTest, AnUnchangedFileIsNotReadAgain) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    WriteBytes(path, Gbk("[提醒信息]\r\n03月08日=10,甲\r\n"));
    const ReminderStore store(path);
    ASSERT_EQ(store.ReadReminder("03月08日"), "10,甲");

    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    {
        const int fd = open(path.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const std::string same = Gbk("[提醒信息]\r\n03月08日=10,乙\r\n");
        ASSERT_EQ(pwrite(fd, same.data(), same.size(), 0), static_cast<ssize_t>(same.size()));
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(futimens(fd, times), 0);
        close(fd);
    }
    EXPECT_EQ(store.ReadReminder("03月08日"), "10,甲") << "read again although nothing gave a change away";

    // A real change (another modification time) is seen at the next call.
    const timespec later[2] = {{0, UTIME_OMIT}, {before.st_mtim.tv_sec + 2, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
    EXPECT_EQ(store.ReadReminder("03月08日"), "10,乙");
    // So is a file replaced by another program, and a file that went away.
    WriteBytes(folder.File("new"), Gbk("[提醒信息]\r\n03月08日=10,丙\r\n"));
    std::filesystem::rename(folder.File("new"), path);
    EXPECT_EQ(store.ReadReminder("03月08日"), "10,丙");
    std::filesystem::remove(path);
    EXPECT_EQ(store.ReadReminder("03月08日"), "无提醒");
}

// Listing is linear in the file: a store of many thousand keys lists each once, in file order.
TEST(StoreReadingTest, ListsALargeStoreInFileOrder) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    std::string text = "[提醒信息]\r\n";
    constexpr int kKeys = 40000;
    for (int i = 0; i < kKeys; ++i) {
        const std::string number = std::to_string(i);
        text.append("k").append(number).append("=10,note ").append(number).append("\r\n");
    }
    text += "K7=10,duplicate\r\n";
    WriteBytes(path, Gbk(text));
    const std::vector<StoredReminder> listed = ReminderStore(path).ListReminders();
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(listed[7].value, "10,note 7");
    EXPECT_EQ(listed.back().key, "k" + std::to_string(kKeys - 1));
}

}  // namespace
}  // namespace qelmora::reminders
