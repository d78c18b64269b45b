#include "holidays/holiday_update.hpp"

#include <algorithm>

#include "holidays/holiday_checks.hpp"
#include "holidays/holiday_file_format.hpp"
#include "holidays/holiday_store.hpp"
#include "holidays/holiday_texts.hpp"
#include "platform/file_io.hpp"

namespace qelmora::holidays {
namespace {

constexpr std::string_view kYearPlaceholder = "{year}";

YearUpdate Failed(int year, std::string reason) { return {year, YearUpdateOutcome::Failed, 0, std::move(reason)}; }

std::string FailureWords(const platform::FetchResult& result) {
    switch (result.failure) {
        case platform::FetchFailure::NoConnection: return Say(HolidayText::NoConnection);
        case platform::FetchFailure::NameNotFound: return Say(HolidayText::ServerNotFound);
        case platform::FetchFailure::CertificateRefused: return Say(HolidayText::CertificateRefused);
        case platform::FetchFailure::RedirectRefused: return Say(HolidayText::RedirectRefused);
        case platform::FetchFailure::Other: break;
    }
    return result.reason.empty() ? Say(HolidayText::CannotFetch)
                                 : Say(HolidayText::CannotFetchBecause, {QuotedPart(result.reason, 120)});
}

std::string FetchProblem(const platform::FetchResult& result) {
    switch (result.outcome) {
        case platform::FetchOutcome::Fetched: return {};
        case platform::FetchOutcome::HttpError: return Say(HolidayText::ServerAnsweredHttp, {std::to_string(result.status)});
        case platform::FetchOutcome::TooLarge: return Say(HolidayText::DataOverKilobytes, {std::to_string(kMaxScheduleBytes / 1024)});
        case platform::FetchOutcome::TimedOut: return Say(HolidayText::TimedOut);
        case platform::FetchOutcome::UnsupportedUrl: return Say(HolidayText::NotHttpAddress);
        case platform::FetchOutcome::Cancelled: return Say(HolidayText::UpdateCancelled);
        case platform::FetchOutcome::Failed: break;
    }
    return FailureWords(result);
}

// The source has no file for the year yet: the collections publish a year's file once its
// notice is out.
constexpr int kHttpNotFound = 404;

YearUpdate UpdateYear(int year, std::string_view urlTemplate, const ScheduleFetcher& fetch,
                      const std::filesystem::path& userFolder) {
    const std::string url = SourceUrl(urlTemplate, year);
    const platform::FetchResult fetched = fetch(url);
    if (fetched.outcome == platform::FetchOutcome::HttpError && fetched.status == kHttpNotFound) {
        return {year, YearUpdateOutcome::NotPublished, 0, {}};
    }
    if (fetched.outcome != platform::FetchOutcome::Fetched) return Failed(year, FetchProblem(fetched));
    if (fetched.body.size() > kMaxScheduleBytes) return Failed(year, FetchProblem({platform::FetchOutcome::TooLarge, 0, {}, {}, {}}));
    const ScheduleRead read = ParseHolidaySchedule(fetched.body, year);
    if (!read.schedule) return Failed(year, Say(HolidayText::InvalidData, {read.problem}));
    if (read.schedule->days.empty()) return {year, YearUpdateOutcome::NotPublished, 0, {}};
    if (const auto failure = InstallHolidayYear(userFolder, *read.schedule, url)) {
        return Failed(year, Say(HolidayText::CannotWriteFile, {platform::DisplayPath(userFolder / YearFileName(year)), *failure}));
    }
    return {year, YearUpdateOutcome::Installed, read.schedule->days.size(), {}};
}

}  // namespace

ScheduleFetcher HttpScheduleFetcher(std::chrono::milliseconds timeout) {
    return [timeout](const std::string& url) { return platform::HttpGet(url, {kMaxScheduleBytes, timeout}); };
}

std::optional<std::string> SourceProblem(std::string_view urlTemplate) {
    if (urlTemplate.find(kYearPlaceholder) == std::string_view::npos) return Say(HolidayText::SourceWithoutYear);
    if (!platform::IsFetchableUrl(SourceUrl(urlTemplate, 2026))) return Say(HolidayText::SourceNotHttp);
    // Every year is fetched from the one server: the year stands in the path or the query only.
    const std::size_t hostStart = urlTemplate.find("//") + 2;
    const std::size_t hostEnd = urlTemplate.find_first_of("/?#", hostStart);
    if (urlTemplate.substr(hostStart, hostEnd - hostStart).find(kYearPlaceholder) != std::string_view::npos) {
        return Say(HolidayText::YearInServerName);
    }
    return std::nullopt;
}

std::string SourceUrl(std::string_view urlTemplate, int year) {
    std::string url;
    for (std::size_t offset = 0; offset <= urlTemplate.size();) {
        const std::size_t found = urlTemplate.find(kYearPlaceholder, offset);
        if (found == std::string_view::npos) {
            url.append(urlTemplate.substr(offset));
            break;
        }
        url.append(urlTemplate.substr(offset, found - offset)).append(std::to_string(year));
        offset = found + kYearPlaceholder.size();
    }
    return url;
}

std::vector<int> DefaultUpdateYears(int todayYear) {
    std::vector<int> years;
    for (const int year : {todayYear, todayYear + 1}) {
        if (IsScheduleYear(year)) years.push_back(year);
    }
    return years;
}

std::vector<YearUpdate> UpdateHolidayYears(const std::vector<int>& years, std::string_view urlTemplate,
                                           const ScheduleFetcher& fetch, const std::filesystem::path& userFolder) {
    std::vector<YearUpdate> updates;
    const auto problem = SourceProblem(urlTemplate);
    const std::string cancelledWords = Say(HolidayText::UpdateCancelled);
    bool cancelled = false;
    for (const int year : years) {
        // Once the program abandoned its requests, the years left are not asked for.
        if (cancelled) updates.push_back(Failed(year, cancelledWords));
        else if (problem) updates.push_back(Failed(year, *problem));
        else if (!IsScheduleYear(year)) updates.push_back(Failed(year, Say(HolidayText::YearNotInRange)));
        else updates.push_back(UpdateYear(year, urlTemplate, fetch, userFolder));
        cancelled = cancelled || updates.back().reason == cancelledWords;
    }
    return updates;
}

std::string YearUpdateMessage(const YearUpdate& update) {
    const std::string year = std::to_string(update.year);
    switch (update.outcome) {
        case YearUpdateOutcome::Installed: return Say(HolidayText::YearUpdated, {year, std::to_string(update.days)});
        case YearUpdateOutcome::NotPublished: return Say(HolidayText::YearNotPublished, {year});
        case YearUpdateOutcome::Failed: break;
    }
    return Say(HolidayText::YearNotUpdated, {year, update.reason});
}

std::string UpdateReport(const std::vector<YearUpdate>& updates) {
    std::string report;
    for (const YearUpdate& update : updates) report.append(YearUpdateMessage(update)).append("\n");
    return report;
}

bool AnyUpdateFailed(const std::vector<YearUpdate>& updates) {
    return std::any_of(updates.begin(), updates.end(),
                       [](const YearUpdate& update) { return update.outcome == YearUpdateOutcome::Failed; });
}

}  // namespace qelmora::holidays
