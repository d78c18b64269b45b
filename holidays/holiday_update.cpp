#include "holidays/holiday_update.hpp"

#include <algorithm>

#include "holidays/holiday_checks.hpp"
#include "holidays/holiday_file_format.hpp"
#include "holidays/holiday_store.hpp"
#include "platform/file_io.hpp"

namespace qelmora::holidays {
namespace {

constexpr std::string_view kYearPlaceholder = "{year}";

YearUpdate Failed(int year, std::string reason) { return {year, YearUpdateOutcome::Failed, 0, std::move(reason)}; }

constexpr std::string_view kCancelledWords = "程序结束，更新已取消";

std::string FailureWords(const platform::FetchResult& result) {
    switch (result.failure) {
        case platform::FetchFailure::NoConnection: return "无法连接服务器";
        case platform::FetchFailure::NameNotFound: return "找不到服务器（名称无法解析）";
        case platform::FetchFailure::CertificateRefused: return "服务器的证书未通过检查";
        case platform::FetchFailure::RedirectRefused: return "服务器的转向未被接受（转向 http 地址或转向过多）";
        case platform::FetchFailure::Other: break;
    }
    return result.reason.empty() ? std::string("无法取得数据") : "无法取得数据：" + QuotedPart(result.reason, 120);
}

std::string FetchProblem(const platform::FetchResult& result) {
    switch (result.outcome) {
        case platform::FetchOutcome::Fetched: return {};
        case platform::FetchOutcome::HttpError: return "服务器答复 HTTP " + std::to_string(result.status);
        case platform::FetchOutcome::TooLarge: return "数据超过 " + std::to_string(kMaxScheduleBytes / 1024) + " KB";
        case platform::FetchOutcome::TimedOut: return "超时";
        case platform::FetchOutcome::UnsupportedUrl: return "地址不是 http 或 https 地址";
        case platform::FetchOutcome::Cancelled: return std::string(kCancelledWords);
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
    if (!read.schedule) return Failed(year, "数据无效：" + read.problem);
    if (read.schedule->days.empty()) return {year, YearUpdateOutcome::NotPublished, 0, {}};
    if (const auto failure = InstallHolidayYear(userFolder, *read.schedule, url)) {
        return Failed(year, "无法写入 " + platform::DisplayPath(userFolder / YearFileName(year)) + "：" + *failure);
    }
    return {year, YearUpdateOutcome::Installed, read.schedule->days.size(), {}};
}

}  // namespace

ScheduleFetcher HttpScheduleFetcher(std::chrono::milliseconds timeout) {
    return [timeout](const std::string& url) { return platform::HttpGet(url, {kMaxScheduleBytes, timeout}); };
}

std::optional<std::string> SourceProblem(std::string_view urlTemplate) {
    if (urlTemplate.find(kYearPlaceholder) == std::string_view::npos) return std::string("来源地址中没有 {year}");
    if (!platform::IsFetchableUrl(SourceUrl(urlTemplate, 2026))) return std::string("来源地址不是 http 或 https 地址");
    // Every year is fetched from the one server: the year stands in the path or the query only.
    const std::size_t hostStart = urlTemplate.find("//") + 2;
    const std::size_t hostEnd = urlTemplate.find_first_of("/?#", hostStart);
    if (urlTemplate.substr(hostStart, hostEnd - hostStart).find(kYearPlaceholder) != std::string_view::npos) {
        return std::string("{year} 不能出现在服务器名中");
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
    bool cancelled = false;
    for (const int year : years) {
        // Once the program abandoned its requests, the years left are not asked for.
        if (cancelled) updates.push_back(Failed(year, std::string(kCancelledWords)));
        else if (problem) updates.push_back(Failed(year, *problem));
        else if (!IsScheduleYear(year)) updates.push_back(Failed(year, "年份不在 1901 至 2050 年之内"));
        else updates.push_back(UpdateYear(year, urlTemplate, fetch, userFolder));
        cancelled = cancelled || updates.back().reason == kCancelledWords;
    }
    return updates;
}

std::string YearUpdateMessage(const YearUpdate& update) {
    const std::string year = std::to_string(update.year) + "年：";
    switch (update.outcome) {
        case YearUpdateOutcome::Installed: return year + "已更新（" + std::to_string(update.days) + " 天）";
        case YearUpdateOutcome::NotPublished: return year + "尚未发布，未作改动";
        case YearUpdateOutcome::Failed: break;
    }
    return year + "未更新：" + update.reason;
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
