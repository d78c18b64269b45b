#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http_fetch.hpp"

// Updating the schedules without a new release: each year's file is fetched from a source URL,
// checked and installed into the user's folder. The same function serves the tray's item (run
// on a worker thread, so the window never waits) and `qelmora-cal holidays update`.
namespace qelmora::holidays {

// The source: a URL in which {year} stands for the year. By default the per-year JSON files of
// the public holiday-cn collection, served over HTTPS by the jsDelivr mirror of its repository.
inline constexpr std::string_view kDefaultHolidaySource = "https://cdn.jsdelivr.net/gh/NateScarlet/holiday-cn@master/{year}.json";

// How long one year's request may take at most.
inline constexpr std::chrono::seconds kDefaultFetchTimeout{20};

enum class YearUpdateOutcome {
    Installed,     // the year's file in the user's folder now holds the fetched schedule
    NotPublished,  // the source has no file for the year (HTTP 404) or one without days yet:
                   // nothing changed, and no failure
    Failed,        // nothing changed; reason says why
};

struct YearUpdate {
    int year = 0;
    YearUpdateOutcome outcome = YearUpdateOutcome::Failed;
    std::size_t days = 0;  // for Installed
    std::string reason;    // for Failed

    friend bool operator==(const YearUpdate&, const YearUpdate&) = default;
};

// Fetches one URL; platform::HttpGet with limits in the program, a fake in tests.
using ScheduleFetcher = std::function<platform::FetchResult(const std::string& url)>;

// The program's fetcher: HttpGet with the schedule's size cap and the given time-out.
[[nodiscard]] ScheduleFetcher HttpScheduleFetcher(std::chrono::milliseconds timeout = kDefaultFetchTimeout);

// Why the source template cannot be used (no {year}, {year} in the server's name, not an http or
// https URL), or nothing.
[[nodiscard]] std::optional<std::string> SourceProblem(std::string_view urlTemplate);

// The template with every {year} replaced by the year.
[[nodiscard]] std::string SourceUrl(std::string_view urlTemplate, int year);

// The years an update covers unless told otherwise: the current one and the next, within
// 1901..2050.
[[nodiscard]] std::vector<int> DefaultUpdateYears(int todayYear);

// Fetches, checks and installs each year in turn; one year's failure changes nothing of it and
// does not stop the others. The files are replaced in one step each. Safe on any thread as long
// as the fetcher is.
[[nodiscard]] std::vector<YearUpdate> UpdateHolidayYears(const std::vector<int>& years, std::string_view urlTemplate,
                                                         const ScheduleFetcher& fetch,
                                                         const std::filesystem::path& userFolder);

// The outcome as the user reads it: "2026年：已更新（33 天）", "2027年：尚未发布，未作改动",
// "2028年：未更新：数据无效：不是有效的 JSON".
[[nodiscard]] std::string YearUpdateMessage(const YearUpdate& update);

// Every year's message, one a line.
[[nodiscard]] std::string UpdateReport(const std::vector<YearUpdate>& updates);

[[nodiscard]] bool AnyUpdateFailed(const std::vector<YearUpdate>& updates);

}  // namespace qelmora::holidays
