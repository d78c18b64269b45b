#include "cli/holidays_command.hpp"

#include <algorithm>
#include <string>

#include "cli/arguments.hpp"
#include "cli/terminal_texts.hpp"
#include "holidays/holiday_checks.hpp"
#include "holidays/holiday_file_format.hpp"
#include "platform/file_io.hpp"

namespace qelmora::cli {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitRefused = 2;
constexpr int kMaxTimeoutSeconds = 600;

int UsageError(const HolidaysContext& context, std::string_view message) {
    context.err << "qelmora-cal: " << message << "\n" << Say(Text::TryHelp) << "\n";
    return kExitRefused;
}

int Refused(const HolidaysContext& context, std::string_view message) {
    context.err << "qelmora-cal: " << message << "\n";
    return kExitRefused;
}

std::string YearProblem(std::string_view text) {
    return Say(Text::YearRange, {text});
}

int List(const std::vector<std::string_view>& args, const HolidaysContext& context) {
    if (args.size() > 1) return UsageError(context, Say(Text::HolidaysTakesOneYear));
    int year = context.todayYear;
    if (!args.empty()) {
        const auto parsed = ParseYear(args[0]);
        if (!parsed) return UsageError(context, YearProblem(args[0]));
        year = *parsed;
    }
    const holidays::YearLoad load = holidays::LoadHolidayYear(context.folders, year);
    for (const std::string& problem : load.problems) context.err << "qelmora-cal: " << Say(Text::PassedOver, {problem}) << "\n";
    if (!load.schedule) {
        context.err << "qelmora-cal: " << Say(Text::NoScheduleLoaded, {std::to_string(year)}) << "\n";
        return kExitOk;
    }
    context.out << holidays::FormatHolidayText(*load.schedule, platform::DisplayPath(load.file));
    return kExitOk;
}

std::string ReadProblem(const platform::FileRead& read) {
    switch (read.outcome) {
        case platform::ReadOutcome::Read: return {};
        case platform::ReadOutcome::Missing: return Say(Text::NoSuchFile);
        case platform::ReadOutcome::Folder: return Say(Text::FolderNotFile);
        case platform::ReadOutcome::NotRegularFile: return Say(Text::NotRegularFile);
        case platform::ReadOutcome::TooLarge:
            return Say(Text::LargerThanKilobytes, {std::to_string(holidays::kMaxScheduleBytes / 1024)});
        case platform::ReadOutcome::Failed: break;
    }
    return read.reason;
}

int Import(const std::vector<std::string_view>& args, const HolidaysContext& context) {
    if (args.size() != 1) return UsageError(context, Say(Text::ImportTakesOneFile));
    const std::filesystem::path file{std::string(args[0])};
    const platform::FileRead read = platform::ReadRegularFile(file, holidays::kMaxScheduleBytes);
    if (read.outcome != platform::ReadOutcome::Read) {
        return Refused(context, Say(Text::CannotRead, {platform::DisplayPath(file), ReadProblem(read)}));
    }
    const holidays::ScheduleRead parsed = holidays::ParseHolidaySchedule(read.bytes);
    if (!parsed.schedule) {
        return Refused(context, Say(Text::NoValidSchedule, {platform::DisplayPath(file), parsed.problem}));
    }
    const holidays::HolidayYear& year = *parsed.schedule;
    if (year.days.empty()) {
        return Refused(context, Say(Text::ListsNoDays, {platform::DisplayPath(file), std::to_string(year.year)}));
    }
    if (!context.folders.user) return Refused(context, Say(Text::NoUserFolder));
    if (const auto failure = holidays::InstallHolidayYear(*context.folders.user, year, platform::DisplayPath(file))) {
        return Refused(context, Say(Text::CannotWrite,
                                    {platform::DisplayPath(*context.folders.user / holidays::YearFileName(year.year)),
                                     *failure}));
    }
    context.out << Say(Text::InstalledSchedule,
                       {std::to_string(year.year), std::to_string(year.days.size()),
                        platform::DisplayPath(*context.folders.user / holidays::YearFileName(year.year))})
                << "\n";
    return kExitOk;
}

std::optional<int> ParseSeconds(std::string_view text) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int seconds = std::stoi(std::string(text));
    if (seconds < 1 || seconds > kMaxTimeoutSeconds) return std::nullopt;
    return seconds;
}

int Update(const std::vector<std::string_view>& args, const HolidaysContext& context) {
    std::string source(holidays::kDefaultHolidaySource);
    std::chrono::milliseconds timeout = holidays::kDefaultFetchTimeout;
    std::vector<int> years;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--source" || args[i] == "--timeout") {
            if (i + 1 == args.size()) return UsageError(context, Say(Text::NeedsValue, {args[i]}));
            const std::string_view value = args[++i];
            if (args[i - 1] == "--source") {
                source = value;
            } else if (const auto seconds = ParseSeconds(value)) {
                timeout = std::chrono::seconds(*seconds);
            } else {
                return UsageError(context, Say(Text::TimeoutRange, {value}));
            }
        } else if (const auto year = ParseYear(args[i])) {
            if (std::find(years.begin(), years.end(), *year) == years.end()) years.push_back(*year);
        } else {
            return UsageError(context, args[i].substr(0, 1) == "-" ? Say(Text::UnknownOption, {args[i]}) : YearProblem(args[i]));
        }
    }
    if (const auto problem = holidays::SourceProblem(source)) {
        return UsageError(context, Say(Text::SourceUnusable, {source, *problem}));
    }
    if (years.empty()) years = holidays::DefaultUpdateYears(context.todayYear);
    if (years.empty()) return UsageError(context, Say(Text::DateOutsideGiveYears));
    if (!context.folders.user) return Refused(context, Say(Text::NoUserFolder));
    const std::vector<holidays::YearUpdate> updates =
        holidays::UpdateHolidayYears(years, source, context.fetcherWithTimeout(timeout), *context.folders.user);
    context.out << holidays::UpdateReport(updates);
    if (!holidays::AnyUpdateFailed(updates)) return kExitOk;
    std::string failed;
    for (const holidays::YearUpdate& update : updates) {
        if (update.outcome == holidays::YearUpdateOutcome::Failed) {
            failed += (failed.empty() ? "" : ", ") + std::to_string(update.year);
        }
    }
    return Refused(context, Say(Text::NotUpdated, {failed}));
}

}  // namespace

int RunHolidaysCommand(const std::vector<std::string_view>& args, const HolidaysContext& context) {
    if (!args.empty()) {
        const std::vector<std::string_view> rest(args.begin() + 1, args.end());
        if (args[0] == "import") return Import(rest, context);
        if (args[0] == "update") return Update(rest, context);
    }
    return List(args, context);
}

}  // namespace qelmora::cli
