// qelmora-cal: the Qelmora calendar in a terminal.
#include <ctime>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/arguments.hpp"
#include "cli/day_command.hpp"
#include "cli/month_grid.hpp"
#include "cli/tsv_export.hpp"
#include "cli/reminders_command.hpp"
#include "reminders/store_location.hpp"

namespace {

using namespace qelmora::cli;

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;

constexpr std::string_view kUsage =
    "Usage:\n"
    "  qelmora-cal                    this month as a grid\n"
    "  qelmora-cal YEAR MONTH         that month (YEAR 1901-2050, MONTH 1-12)\n"
    "  qelmora-cal day YYYY-MM-DD     that day as the calendar window's detail panel shows it\n"
    "  qelmora-cal --tsv FROM TO      one tab-separated line per date, FROM and TO as YYYY-MM-DD\n"
    "                                 within 1901-01-01 to 2050-12-31, inclusive\n"
    "  qelmora-cal reminders [FILE]   the reminders of FILE (UserInfo.ini), else of the program's own\n"
    "                                 file, one tab-separated line each: key, kind, hour code, note\n"
    "  qelmora-cal --help             this text\n"
    "\n"
    "Exit status: 0 on success, 2 on a wrong argument, a date outside 1901-2050 or a reminder\n"
    "file that cannot be read.\n";

int Fail(std::string_view message) {
    std::cerr << "qelmora-cal: " << message << "\n" << "Try 'qelmora-cal --help'.\n";
    return kExitUsage;
}

int ShowMonth(int year, int month) {
    std::cout << RenderMonthGrid(year, month);
    return kExitOk;
}

int ShowThisMonth() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    const int year = local->tm_year + 1900;
    const int month = local->tm_mon + 1;
    if (!ParseYear(std::to_string(year))) return Fail("the computer's date lies outside the years 1901-2050");
    return ShowMonth(year, month);
}

int ShowGivenMonth(std::string_view yearText, std::string_view monthText) {
    const auto year = ParseYear(yearText);
    if (!year) return Fail("the year must be a number from 1901 to 2050: '" + std::string(yearText) + "'");
    const auto month = ParseMonth(monthText);
    if (!month) return Fail("the month must be a number from 1 to 12: '" + std::string(monthText) + "'");
    return ShowMonth(*year, *month);
}

int ExportTsv(std::string_view fromText, std::string_view toText) {
    const auto from = ParseDate(fromText);
    if (!from) return Fail("not a date YYYY-MM-DD within 1901-01-01 to 2050-12-31: '" + std::string(fromText) + "'");
    const auto to = ParseDate(toText);
    if (!to) return Fail("not a date YYYY-MM-DD within 1901-01-01 to 2050-12-31: '" + std::string(toText) + "'");
    if (*to < *from) return Fail("the first date comes after the second");
    WriteTsv(std::cout, *from, *to);
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) return ShowThisMonth();
    if (args[0] == "--help" || args[0] == "-h") {
        std::cout << kUsage;
        return kExitOk;
    }
    if (args[0] == "--tsv") {
        if (args.size() != 3) return Fail("--tsv takes two dates");
        return ExportTsv(args[1], args[2]);
    }
    if (args[0] == "day") {
        if (args.size() != 2) return Fail("day takes one date");
        const auto date = ParseDate(args[1]);
        if (!date) return Fail("not a date YYYY-MM-DD within 1901-01-01 to 2050-12-31: '" + std::string(args[1]) + "'");
        std::cout << RenderDayDetail(*date);
        return kExitOk;
    }
    if (args[0] == "reminders") {
        if (args.size() > 2) return Fail("reminders takes at most one file");
        if (args.size() == 2) return ListReminders(std::string(args[1]), true, std::cout, std::cerr);
        return ListReminders(qelmora::reminders::DefaultReminderFilePath(), false, std::cout, std::cerr);
    }
    if (args.size() == 2) return ShowGivenMonth(args[0], args[1]);
    return Fail("unexpected arguments");
}
