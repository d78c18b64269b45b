/*
 * Runs the reminder subcommands and the ics export in-process against a real store file in a
 * temporary folder. Run picks the command, gives it a fixed date and collects its two output
 * streams; the tests then check the exit status, the messages and often the exact bytes left in
 * the file. Status 0 covers success and a delete that finds nothing, while refusals and failures
 * give 2. Store contents are written as UTF-8 here and converted to GB18030 for the file.
 */
#include "cli/reminder_commands.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "reminders/gb18030.hpp"
#include "reminders/reminder_store.hpp"
#include "tests/reminders/temp_folder.hpp"

namespace qelmora::cli {
namespace {

using reminders::testing::ReadBytes;
using reminders::testing::TempFolder;
using reminders::testing::WriteBytes;

// value() throws if the text can't be converted, so a bad fixture fails the test at once.
std::string Gbk(const std::string& text) { return reminders::Utf8ToGb18030(text).value(); }

// A store in a temporary folder and the commands run against it, on 16 December 2026.
class ReminderCommandsTest : public ::testing::Test {
protected:
    // Must stay declared before store, whose initialiser calls it: members are initialised in
    // order of declaration.
    TempFolder folder;
    std::filesystem::path store = folder.File("UserInfo.ini");
    std::ostringstream out;
    std::ostringstream err;

    // The arguments are views, so their texts must outlive the call. A temporary such as
    // output.string() in the argument list does, as it lives to the end of the full expression.
    int Run(std::vector<std::string_view> args, reminders::CalendarDate today = {2026, 12, 16}) {
        // Both streams are emptied first, so each check sees only the latest run.
        out.str({});
        err.str({});
        // Only the date follows the parameter; the clock time stays at 8:00 on 16 December 2026
        // even when a test passes another today.
        const CommandContext context{store, today, {2026, 12, 16, 8, 0, 0}, out, err};
        // The word "ics" is dropped here, as RunIcsCommand takes only what follows it. Other
        // argument lists go on whole, subcommand included.
        if (!args.empty() && args[0] == "ics") return RunIcsCommand({args.begin() + 1, args.end()}, context);
        return RunRemindersCommand(args, context);
    }
};

TEST_F(ReminderCommandsTest, AddSavesTheDatesOneReminderAsTheEditorDoes) {
    ASSERT_EQ(Run({"add", "2026-09-25", "--lunar", "--hour", "10", "中秋\n回家"}), 0) << err.str();
    // How a line break is kept in the file is the store's matter; the store reads the note back.
    const auto saved = reminders::ReminderStore(store).ListReminders();
    // An assertion rather than an expectation, because the next lines index saved[0].
    ASSERT_EQ(saved.size(), 1u);
    // 25 September 2026 is the 15th of the eighth lunar month, so --lunar stores the note under
    // that key and not under the date.
    EXPECT_EQ(saved[0].key, "八月十五");
    EXPECT_EQ(saved[0].value, "10,中秋\n回家");
    EXPECT_NE(out.str().find("八月十五"), std::string::npos);
    // Saving the solar kind of the same date replaces the lunar one; options may come anywhere.
    ASSERT_EQ(Run({"add", "--hour", "all", "2026-09-25", "--solar", "--", "-x"}), 0) << err.str();
    // "all" is stored as code 00, and "--" ends the options so that "-x" is taken as the note.
    // Comparing the whole file also proves that the lunar entry is gone.
    EXPECT_EQ(ReadBytes(store), Gbk("[提醒信息]\r\n09月25日=00,-x\r\n"));
    ASSERT_EQ(Run({"add", "2026-09-26", "--solar", "--hour", "17", "b"}), 0);
    // A different date is added after the first, which stays as it was.
    EXPECT_EQ(ReadBytes(store), Gbk("[提醒信息]\r\n09月25日=00,-x\r\n09月26日=17,b\r\n"));
}

TEST_F(ReminderCommandsTest, RefusalsExitTwoWithTheirMessageAndChangeNothing) {
    const std::string before = Gbk("[提醒信息]\r\n03月08日=10,买菜\r\n");
    struct Row {
        std::vector<std::string_view> args;
        std::string message;
    };
    // The order of the checks shows in the bare add: calendar, hour and note are all missing, and
    // the calendar is reported. "00" is the stored code for all hours but is refused as an option
    // value, where only "all" will do.
    const std::vector<Row> rows = {
        {{"add", "2026-03-08", "--hour", "10", "x"}, "请选择阴阳历！"},
        {{"add", "2026-03-08", "--solar", "x"}, "请选择提醒时段！"},
        {{"add", "2026-03-08", "--solar", "--hour", "10"}, "请填写提醒语！"},
        {{"add", "2026-03-08", "--solar", "--hour", "10", ""}, "请填写提醒语！"},
        {{"add", "2026-03-08"}, "请选择阴阳历！"},
        {{"add", "2051-03-08", "--solar", "--hour", "10", "x"}, "within 1901-01-01 to 2050-12-31"},
        {{"add", "1900-12-31", "--solar", "--hour", "10", "x"}, "within 1901-01-01 to 2050-12-31"},
        {{"add", "2026-02-30", "--solar", "--hour", "10", "x"}, "not a date"},
        {{"add", "2026-03-08", "--solar", "--hour", "11", "x"}, "--hour takes all, 10, 12 or 17"},
        {{"add", "2026-03-08", "--solar", "--hour", "00", "x"}, "--hour takes all, 10, 12 or 17"},
        {{"add", "2026-03-08", "--solar", "--lunar", "--hour", "10", "x"}, "either --solar or --lunar"},
        {{"add", "2026-03-08", "--solar", "--hour", "10", "x", "y"}, "one note"},
        {{"add", "2026-03-08", "--solar", "--hour", "10", "\xFF"}, "not UTF-8"},
        {{"add", "2026-03-08", "--solar", "--hour"}, "--hour needs a value"},
        {{"add", "2026-03-08", "--sun", "x"}, "unknown option '--sun'"},
        {{"delete", "2026-03-08"}, "请选择阴阳历！"},
        {{"delete", "2026-03-08", "--solar", "--lunar"}, "either --solar or --lunar"},
        {{"delete", "2051-03-08", "--solar"}, "within 1901-01-01 to 2050-12-31"},
        {{"delete", "2026-03-08", "--solar", "--file", "no-such-folder/UserInfo.ini"}, "no such file"},
        {{"next", "0"}, "from 1 to 10000"},
        {{"next", "ten"}, "from 1 to 10000"},
        {{"next", "1", "2"}, "at most one count"},
        {{"ics", "--years", "0"}, "--years takes a number from 1 to 150"},
        {{"ics", "--from", "2051"}, "from 1901 to 2050"},
        {{"ics", "extra"}, "unexpected argument 'extra'"},
        {{"a.ini", "b.ini"}, "at most one file"},
    };
    for (const Row& row : rows) {
        // Written afresh for each row, so a row that wrongly changed the file can't spoil the
        // following ones.
        WriteBytes(store, before);
        EXPECT_EQ(Run(row.args), 2) << row.message;
        EXPECT_NE(err.str().find(row.message), std::string::npos) << row.message << ": " << err.str();
        EXPECT_EQ(out.str(), "") << row.message;
        EXPECT_EQ(ReadBytes(store), before) << row.message;
    }
}

TEST_F(ReminderCommandsTest, AnUnreadableStoreIsReportedAsTheEditorReportsItAndKept) {
    // The length is given because the text ends in a zero byte; built from the literal alone, the
    // string would stop there and hold three bytes instead of four.
    const std::string utf16 = std::string("\xFF\xFE[\0", 4);  // a UTF-16 file is refused
    for (const std::vector<std::string_view>& args :
         {std::vector<std::string_view>{"add", "2026-03-08", "--solar", "--hour", "10", "x"},
          std::vector<std::string_view>{"delete", "2026-03-08", "--solar"}, std::vector<std::string_view>{"next"},
          std::vector<std::string_view>{"ics"}}) {
        WriteBytes(store, utf16);
        EXPECT_EQ(Run(args), 2) << args[0];
        EXPECT_NE(err.str().find("Unable to"), std::string::npos) << args[0] << ": " << err.str();
        EXPECT_NE(err.str().find(store.string()), std::string::npos) << args[0] << ": " << err.str();
        EXPECT_EQ(ReadBytes(store), utf16) << args[0];
    }
}

TEST_F(ReminderCommandsTest, DeleteRemovesOnlyTheGivenKind) {
    // 8 March 2012 is lunar 二月十六; a file edited by hand may hold both keys of a date.
    WriteBytes(store, Gbk("[提醒信息]\r\n03月08日=10,阳\r\n二月十六=17,阴\r\n"));
    ASSERT_EQ(Run({"delete", "2012-03-08", "--lunar"}), 0) << err.str();
    EXPECT_EQ(ReadBytes(store), Gbk("[提醒信息]\r\n03月08日=10,阳\r\n"));
    // Nothing of that kind: said, nothing written.
    ASSERT_EQ(Run({"delete", "2012-03-08", "--lunar"}), 0);
    // Finding nothing is no error: the status is 0 and the remark goes to the error stream.
    EXPECT_NE(err.str().find("nothing was deleted"), std::string::npos) << err.str();
    EXPECT_EQ(ReadBytes(store), Gbk("[提醒信息]\r\n03月08日=10,阳\r\n"));
    // Solar keys hold no year, so naming 2013 removes the same 03月08日 entry. The section heading
    // stays in the emptied file.
    ASSERT_EQ(Run({"delete", "2013-03-08", "--solar", "--file", store.string()}), 0) << err.str();
    EXPECT_EQ(ReadBytes(store), Gbk("[提醒信息]\r\n"));
}

TEST_F(ReminderCommandsTest, NextListsTheComingOccurrencesFromToday) {
    WriteBytes(store, Gbk("[提醒信息]\r\n八月十五=10,中秋\\n回家\r\n12月16日=00,今天\r\n02月29日=12,闰\r\n"));
    ASSERT_EQ(Run({"next", "4"}), 0) << err.str();
    // Today itself counts, so 16 December 2026 comes first. The lunar date has passed for 2026 and
    // next falls on 15 September 2027; 29 February waits for the leap year 2028. The note's line
    // break is printed as a backslash and n, keeping one line per occurrence.
    EXPECT_EQ(out.str(),
              "date\tkey\tkind\thour_code\tnote\n"
              "2026-12-16\t12月16日\tsolar\t00\t今天\n"
              "2027-09-15\t八月十五\tlunar\t10\t中秋\\n回家\n"
              "2027-12-16\t12月16日\tsolar\t00\t今天\n"
              "2028-02-29\t02月29日\tsolar\t12\t闰\n");
    ASSERT_EQ(Run({"next"}), 0);
    const std::string tenAndHeader = out.str();
    // Without a count ten occurrences are listed, which with the header makes eleven line ends.
    EXPECT_EQ(std::count(tenAndHeader.begin(), tenAndHeader.end(), '\n'), 11);
    // Near the calendar's end fewer remain.
    ASSERT_EQ(Run({"next", "100"}, {2050, 12, 1}), 0);
    // Of a hundred asked for, only 16 December 2050 is left before the supported years run out.
    EXPECT_EQ(out.str(), "date\tkey\tkind\thour_code\tnote\n2050-12-16\t12月16日\tsolar\t00\t今天\n");
    EXPECT_EQ(Run({"next"}, {2051, 1, 1}), 2);
    EXPECT_NE(err.str().find("outside the years 1901-2050"), std::string::npos);
}

TEST_F(ReminderCommandsTest, IcsWritesTheCalendarToStandardOutputOrAFile) {
    WriteBytes(store, Gbk("[提醒信息]\r\n01月01日=10,元旦\r\n"));
    ASSERT_EQ(Run({"ics", "--years", "2"}), 0) << err.str();
    const std::string calendar = out.str();
    // The export covers whole years from the current one: with today at 16 December 2026, two
    // years still include 1 January 2026, then 2027, but not 2028.
    EXPECT_NE(calendar.find("UID:20260101-solar-0101@qelmora\r\n"), std::string::npos);
    EXPECT_NE(calendar.find("UID:20270101-solar-0101@qelmora\r\n"), std::string::npos);
    EXPECT_EQ(calendar.find("UID:2028"), std::string::npos);
    const auto output = folder.File("out.ics");
    ASSERT_EQ(Run({"ics", "--years", "2", "-o", output.string()}), 0) << err.str();
    // With -o the file gets the very bytes that otherwise go to standard output, which then stays
    // empty.
    EXPECT_EQ(ReadBytes(output), calendar);
    EXPECT_EQ(out.str(), "");
    // Below a file, where no folder can be made; the file stays as it was.
    EXPECT_EQ(Run({"ics", "-o", (store / "out.ics").string()}), 2);
    EXPECT_EQ(ReadBytes(store), Gbk("[提醒信息]\r\n01月01日=10,元旦\r\n"));
    EXPECT_NE(err.str().find("Unable to write to"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace qelmora::cli
