#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "holidays/holiday_schedule.hpp"

// Where the schedules live and how the program reads them: the files shipped with the program
// (one YYYY.txt a year) and the user's own folder, whose year files take precedence, so a newer
// schedule can be installed without a new release.
namespace qelmora::holidays {

struct HolidayFolders {
    std::filesystem::path shipped;              // the files installed with the program
    std::optional<std::filesystem::path> user;  // the user's updates; none without a user data folder
};

// The folders of the installed program: the shipped files in the platform's data folder of the
// program (share/qelmora/holidays beside bin/ on Linux, holidays beside qelmora.exe on Windows),
// the user's in Qelmora/holidays of the user's data folder ($XDG_DATA_HOME, %APPDATA%).
[[nodiscard]] HolidayFolders InstalledHolidayFolders();

// "2026.txt".
[[nodiscard]] std::string YearFileName(int year);

struct YearLoad {
    std::optional<HolidayYear> schedule;
    std::filesystem::path file;         // where the schedule came from
    std::vector<std::string> problems;  // files that were there but refused, with the reason
};

// The year's schedule: the user's file when it is there and sound, else the shipped one. A file
// that fails a check is passed over and named in problems; nothing is changed on disk.
[[nodiscard]] YearLoad LoadHolidayYear(const HolidayFolders& folders, int year);

// The schedules of the years firstYear..lastYear that have data.
[[nodiscard]] HolidaySchedule LoadHolidaySchedule(const HolidayFolders& folders, int firstYear, int lastYear);

// What the days of the years fromYear to fromYear + years - 1 need (an export, a TSV): those
// years within 1901..2050 and the two around them.
[[nodiscard]] HolidaySchedule LoadScheduleOfYears(const HolidayFolders& folders, int fromYear, int years);

// What a month of the year needs: the year and its two neighbours, whose files may list the
// month's edge days.
[[nodiscard]] HolidaySchedule LoadScheduleAround(const HolidayFolders& folders, int year);

// Writes a checked schedule into the user's folder as the year's file, in one step (a failure
// leaves the old file). std::nullopt on success, else why it failed.
[[nodiscard]] std::optional<std::string> InstallHolidayYear(const std::filesystem::path& userFolder,
                                                            const HolidayYear& year, std::string_view origin);

}  // namespace qelmora::holidays
