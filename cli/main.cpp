// qelmora-cal: the Qelmora calendar in a terminal.
#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.hpp"
#include "cli/almanac_block.hpp"
#include "cli/day_command.hpp"
#include "cli/holidays_command.hpp"
#include "cli/month_grid.hpp"
#include "cli/tsv_export.hpp"
#include "cli/reminder_commands.hpp"
#include "cli/terminal_texts.hpp"
#include "holidays/holiday_store.hpp"
#include "holidays/holiday_update.hpp"
#include "reminders/store_location.hpp"

namespace {

using namespace qelmora::cli;

constexpr int kExitOk = 0;
constexpr int kExitOutputFailed = 1;
constexpr int kExitUsage = 2;

int Fail(std::string_view message) {
    std::cerr << "qelmora-cal: " << message << "\n" << Say(Text::TryHelp) << "\n";
    return kExitUsage;
}

// What the grids show besides the days: the two layers the user may switch off.
struct GridLayers {
    bool traditionalFestivals = true;
    bool holidays = true;
};

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    return *std::localtime(&now);
}

int ShowMonth(int year, int month, const GridLayers& layers) {
    const qelmora::holidays::HolidaySchedule schedule =
        layers.holidays ? qelmora::holidays::LoadScheduleAround(qelmora::holidays::InstalledHolidayFolders(), year)
                        : qelmora::holidays::HolidaySchedule{};
    const qelmora::HolidayLayer holidays{layers.holidays, &schedule};
    std::cout << RenderMonthGrid(year, month, layers.traditionalFestivals, holidays, LocalNow().tm_year + 1900);
    return kExitOk;
}

int ShowThisMonth(const GridLayers& layers) {
    const std::tm local = LocalNow();
    const int year = local.tm_year + 1900;
    const int month = local.tm_mon + 1;
    if (!ParseYear(std::to_string(year))) return Fail(Say(Text::DateOutsideCalendar));
    return ShowMonth(year, month, layers);
}

int ShowGivenMonth(std::string_view yearText, std::string_view monthText, const GridLayers& layers) {
    const auto year = ParseYear(yearText);
    if (!year) return Fail(Say(Text::YearRange, {yearText}));
    const auto month = ParseMonth(monthText);
    if (!month) return Fail(Say(Text::MonthRange, {monthText}));
    return ShowMonth(*year, *month, layers);
}

int ExportTsv(std::string_view fromText, std::string_view toText) {
    const auto from = ParseDate(fromText);
    if (!from) return Fail(Say(Text::NotADate, {fromText}));
    const auto to = ParseDate(toText);
    if (!to) return Fail(Say(Text::NotADate, {toText}));
    if (*to < *from) return Fail(Say(Text::FirstDateAfterSecond));
    // A day at a year's edge may be listed by the neighbouring year's schedule.
    WriteTsv(std::cout, *from, *to,
             qelmora::holidays::LoadScheduleOfYears(qelmora::holidays::InstalledHolidayFolders(), from->year,
                                                    to->year - from->year + 1));
    return kExitOk;
}

CommandContext ReminderCommandContext() {
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    const std::tm utc = *std::gmtime(&now);
    return {qelmora::reminders::DefaultReminderFilePath(),
            {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec},
            std::cout,
            std::cerr,
            qelmora::holidays::InstalledHolidayFolders()};
}

HolidaysContext HolidaysCommandContext() {
    return {qelmora::holidays::InstalledHolidayFolders(), LocalNow().tm_year + 1900,
            [](std::chrono::milliseconds timeout) { return qelmora::holidays::HttpScheduleFetcher(timeout); },
            std::cout, std::cerr};
}

// Takes a flag out of the arguments wherever it stands; true when it was there.
bool TakeFlag(std::vector<std::string_view>& args, std::string_view flag) {
    const auto found = std::find(args.begin(), args.end(), flag);
    if (found == args.end()) return false;
    args.erase(found);
    return true;
}

int RunCommand(std::vector<std::string_view> args) {
    // The reminder commands come first: their notes may hold any text, the grids' option too.
    if (!args.empty() && args[0] == "reminders") {
        return RunRemindersCommand({args.begin() + 1, args.end()}, ReminderCommandContext());
    }
    if (!args.empty() && args[0] == "ics") return RunIcsCommand({args.begin() + 1, args.end()}, ReminderCommandContext());
    if (!args.empty() && args[0] == "holidays") {
        return RunHolidaysCommand({args.begin() + 1, args.end()}, HolidaysCommandContext());
    }
    // The grids' options, wherever they stand.
    GridLayers layers;
    const bool withoutTraditional = TakeFlag(args, "--no-traditional");
    const bool withoutHolidays = TakeFlag(args, "--no-holidays");
    layers.traditionalFestivals = !withoutTraditional;
    layers.holidays = !withoutHolidays;
    const bool isGrid = args.empty() || (args.size() == 2 && args[0] != "--tsv" && args[0] != "day");
    if (withoutTraditional && !isGrid) return Fail(Say(Text::NoTraditionalWithGridOnly));
    if (withoutHolidays && !isGrid) return Fail(Say(Text::NoHolidaysWithGridOnly));
    if (args.empty()) return ShowThisMonth(layers);
    if (args[0] == "--help" || args[0] == "-h") {
        std::cout << Say(Text::Usage);
        return kExitOk;
    }
    if (args[0] == "--tsv") {
        if (args.size() != 3) return Fail(Say(Text::TsvTakesTwoDates));
        return ExportTsv(args[1], args[2]);
    }
    if (args[0] == "day") {
        if (args.size() != 2) return Fail(Say(Text::DayTakesOneDate));
        const auto date = ParseDate(args[1]);
        if (!date) return Fail(Say(Text::NotADate, {args[1]}));
        std::cout << RenderDayDetail(*date) << "\n" << RenderAlmanacBlock(*date);
        return kExitOk;
    }
    if (args.size() == 2) return ShowGivenMonth(args[0], args[1], layers);
    return Fail(Say(Text::UnexpectedArguments));
}

// A success whose output did not reach its place (a full disk, a closed pipe) is a failure.
int WithOutputChecked(int status) {
    errno = 0;
    std::cout.flush();
    if (std::cout) return status;
    const int error = errno;
    std::cerr << "qelmora-cal: " << Say(Text::CannotWriteOutput) << (error != 0 ? std::string(": ") + std::strerror(error) : "")
              << "\n";
    return kExitOutputFailed;
}

}  // namespace

int main(int argc, char** argv) {
    return WithOutputChecked(RunCommand(std::vector<std::string_view>(argv + 1, argv + argc)));
}
