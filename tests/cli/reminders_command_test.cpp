/*
 * Calls ListReminders on files of many kinds and compares the tab-separated listing, the exit
 * status and the error text. Each row gets its own temporary folder, is written as raw bytes when
 * it has a file, and is then listed. An unreadable line is reported but doesn't stop the listing,
 * whereas a path that can't be read as a regular file gives status 2 and no output.
 */
#include "cli/reminders_command.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "reminders/gb18030.hpp"
#include "tests/reminders/temp_folder.hpp"

namespace qelmora::cli {
namespace {

using reminders::testing::ReadBytes;
using reminders::testing::TempFolder;
using reminders::testing::WriteBytes;

// Expected on every listing with status 0, even when no reminder follows.
constexpr std::string_view kHeader = "key\tkind\thour_code\tnote\n";

std::string Gbk(const std::string& text) { return reminders::Utf8ToGb18030(text).value(); }

struct Row {
    const char* name;
    std::optional<std::string> bytes;  // nullopt: no file
    // True when the user gave the path. A missing file is then an error with status 2; otherwise
    // it counts as an empty store and yields just the header.
    bool named;
    int status;
    std::string out;
    std::string errContains;
};

TEST(RemindersCommandTest, ListsTheStoreAsTsv) {
    // The literal for the control character row is split before "c" because a hex escape takes in
    // all hex digits after it: "\x07c" would be read as one escape.
    const std::vector<Row> rows = {
        {"file written on Windows", ReadBytes(std::filesystem::path(QELMORA_REMINDER_FIXTURES) / "windows_gbk_crlf.ini"),
         true, 0,
         std::string(kHeader) + "03月08日\tsolar\t10\t买菜\n八月十五\tlunar\t00\t给妈妈打电话\n正月初一\tlunar\t17\t新年快乐\n",
         ""},
        {"line breaks, tabs and backslashes shown escaped",
         Gbk("[提醒信息]\r\n03月08日=10,一\\n二\t三\\\\四\\r\r\n"), true, 0,
         std::string(kHeader) + "03月08日\tsolar\t10\t一\\n二\\t三\\\\四\\r\n", ""},
        {"key of neither form, unknown code", Gbk("[提醒信息]\r\n生日=99,x\r\n"), true, 0,
         std::string(kHeader) + "生日\tother\t99\tx\n", ""},
        {"no section", Gbk("[其他]\r\n03月08日=10,x\r\n"), true, 0, std::string(kHeader), ""},
        {"a line that is no text hides only itself", Gbk("[提醒信息]\r\n") + "03\xFF\r\n" + Gbk("03月08日=10,x\r\n"),
         true, 0, std::string(kHeader) + "03月08日\tsolar\t10\tx\n", "line 2 is not text"},
        {"无提醒 is no reminder", Gbk("[提醒信息]\r\n03月08日=无提醒\r\n八月十五=00,x\r\n"), true, 0,
         std::string(kHeader) + "八月十五\tlunar\t00\tx\n", ""},
        {"terminal control characters escaped", Gbk("[提醒信息]\r\n03月08日=10,a\x1B[2Jb\x07" "c\x7F\r\n"), true, 0,
         std::string(kHeader) + "03月08日\tsolar\t10\ta\\x1B[2Jb\\x07c\\x7F\n", ""},
        {"a FIFO is refused without waiting for a writer", std::nullopt, true, 2, "", "not a regular file"},
        {"named file missing", std::nullopt, true, 2, "", "no such file"},
        {"own file not made yet", std::nullopt, false, 0, std::string(kHeader), ""},
    };
    for (const Row& row : rows) {
        TempFolder folder;
        const auto path = folder.File("UserInfo.ini");
        if (row.bytes) WriteBytes(path, *row.bytes);
        // The FIFO row is recognised by the start of its name, so renaming it would leave no FIFO
        // and the path would simply be missing.
        if (std::string_view(row.name).starts_with("a FIFO")) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        }
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(ListReminders(path, row.named, out, err), row.status) << row.name;
        EXPECT_EQ(out.str(), row.out) << row.name;
        // An empty errContains demands silence on the error stream; it doesn't mean unchecked.
        if (row.errContains.empty()) {
            EXPECT_EQ(err.str(), "") << row.name;
        } else {
            // Each message must also name the file concerned.
            EXPECT_NE(err.str().find(path.string()), std::string::npos) << row.name << ": " << err.str();
            EXPECT_NE(err.str().find(row.errContains), std::string::npos) << row.name << ": " << err.str();
        }
    }
}

}  // namespace
}  // namespace qelmora::cli
