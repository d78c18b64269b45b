#include "holidays/holiday_store.hpp"

#include <algorithm>

#include "holidays/holiday_checks.hpp"
#include "holidays/holiday_file_format.hpp"
#include "holidays/holiday_texts.hpp"
#include "platform/app_folders.hpp"
#include "platform/file_io.hpp"

namespace qelmora::holidays {
namespace {

// A fixed name, so the desktop program and the terminal calendar share the user's folder.
constexpr std::string_view kUserDataFolderName = "Qelmora";
constexpr std::string_view kHolidayFolderName = "holidays";

struct FileLoad {
    std::optional<HolidayYear> schedule;
    std::optional<std::string> problem;  // the file was there but is refused
};

// The user's folder holds only what the program wrote there: a link in it is refused, never
// followed, so its target is neither read nor quoted in a message.
FileLoad LoadFile(const std::filesystem::path& file, int year, platform::LinkPolicy links) {
    const platform::FileRead read = platform::ReadRegularFile(file, kMaxScheduleBytes, links);
    switch (read.outcome) {
        case platform::ReadOutcome::Missing: return {};
        case platform::ReadOutcome::Read: break;
        case platform::ReadOutcome::TooLarge: return {std::nullopt, Say(HolidayText::FileTooLarge)};
        case platform::ReadOutcome::Folder:
        case platform::ReadOutcome::NotRegularFile: return {std::nullopt, Say(HolidayText::NotRegularFileNoLinks)};
        case platform::ReadOutcome::Failed: return {std::nullopt, Say(HolidayText::CannotReadBecause, {read.reason})};
    }
    ScheduleRead parsed = ParseHolidayText(read.bytes, year);
    if (!parsed.schedule) return {std::nullopt, std::move(parsed.problem)};
    return {std::move(parsed.schedule), std::nullopt};
}

}  // namespace

HolidayFolders InstalledHolidayFolders() {
    HolidayFolders folders{platform::ShippedDataFolder() / kHolidayFolderName, std::nullopt};
    if (const auto data = platform::UserDataFolder()) folders.user = *data / kUserDataFolderName / kHolidayFolderName;
    return folders;
}

std::string YearFileName(int year) { return std::to_string(year) + ".txt"; }

YearLoad LoadHolidayYear(const HolidayFolders& folders, int year) {
    YearLoad load;
    std::vector<std::pair<std::filesystem::path, platform::LinkPolicy>> candidates;
    if (folders.user) candidates.emplace_back(*folders.user / YearFileName(year), platform::LinkPolicy::NotFollowed);
    candidates.emplace_back(folders.shipped / YearFileName(year), platform::LinkPolicy::Follow);
    for (const auto& [file, links] : candidates) {
        FileLoad loaded = LoadFile(file, year, links);
        if (loaded.problem) load.problems.push_back(Say(HolidayText::ProblemOfFile, {platform::DisplayPath(file), *loaded.problem}));
        if (loaded.schedule) {
            load.schedule = std::move(loaded.schedule);
            load.file = file;
            break;
        }
    }
    return load;
}

HolidaySchedule LoadHolidaySchedule(const HolidayFolders& folders, int firstYear, int lastYear) {
    HolidaySchedule schedule;
    for (int year = firstYear; year <= lastYear; ++year) {
        if (const YearLoad load = LoadHolidayYear(folders, year); load.schedule) schedule.Add(*load.schedule);
    }
    return schedule;
}

HolidaySchedule LoadScheduleOfYears(const HolidayFolders& folders, int fromYear, int years) {
    if (years < 1) return {};
    const int first = std::max(fromYear, 1901);
    const int last = years > 2050 - fromYear ? 2050 : fromYear + years - 1;  // also keeps the sum in range
    if (first > last) return {};
    return LoadHolidaySchedule(folders, first - 1, last + 1);
}

HolidaySchedule LoadScheduleAround(const HolidayFolders& folders, int year) {
    return LoadHolidaySchedule(folders, year - 1, year + 1);
}

std::optional<std::string> InstallHolidayYear(const std::filesystem::path& userFolder, const HolidayYear& year,
                                              std::string_view origin) {
    if (const auto problem = ScheduleProblem(year)) return problem;
    // What is written must read back, by the reader that will read it, as the same schedule:
    // else it would replace a good file with one the program then refuses.
    const std::string text = FormatHolidayText(year, origin);
    const ScheduleRead readBack = ParseHolidayText(text, year.year);
    if (!readBack.schedule) return Say(HolidayText::WrittenFileUnreadable, {readBack.problem});
    if (*readBack.schedule != year) return Say(HolidayText::WrittenFileDiffers);
    // A link in the year file's place is replaced by the file; its target stays as it is.
    return platform::ReplaceFileAtomically(userFolder / YearFileName(year.year), text, platform::LinkPolicy::NotFollowed);
}

}  // namespace qelmora::holidays
