#include "holidays/holiday_update.hpp"

#include <gtest/gtest.h>

#include <map>

#include "holidays/holiday_store.hpp"
#include "tests/reminders/temp_folder.hpp"

namespace qelmora::holidays {
namespace {

using platform::FetchOutcome;
using platform::FetchResult;
using reminders::testing::ReadBytes;
using reminders::testing::TempFolder;
using reminders::testing::WriteBytes;

const std::string kFixtures = QELMORA_HOLIDAY_FIXTURES;
constexpr std::string_view kSource = "https://example.org/holidays/{year}.json";

// Answers each URL from a table and notes what was asked.
struct FakeSource {
    std::map<std::string, FetchResult> answers;
    std::vector<std::string> asked;

    ScheduleFetcher Fetcher() {
        return [this](const std::string& url) {
            asked.push_back(url);
            const auto answer = answers.find(url);
            return answer == answers.end() ? FetchResult{FetchOutcome::HttpError, 404, {}, {}, {}} : answer->second;
        };
    }
};

FetchResult Body(std::string body) { return {FetchOutcome::Fetched, 200, std::move(body), {}, {}}; }

FetchResult Failure(platform::FetchFailure failure, std::string reason = {}) {
    return {FetchOutcome::Failed, 0, {}, std::move(reason), failure};
}

TEST(HolidayUpdate, EachYearGetsItsOutcomeAndOnlyGoodYearsChangeTheFolder) {
    TempFolder user;
    const std::string kept = "year 2028\n2028-01-01 off 元旦\n";
    const std::vector<int> keptYears{2028, 2029, 2030, 2031, 2032, 2034, 2035, 2036, 2037, 2038, 2039, 2040};
    for (const int year : keptYears) {
        WriteBytes(user.File(YearFileName(year)), "year " + std::to_string(year) + "\n" + std::to_string(year) + "-01-01 off 元旦\n");
    }
    FakeSource source;
    const std::string base = "https://example.org/holidays/";
    source.answers[base + "2026.json"] = Body(ReadBytes(kFixtures + "/2026.json"));
    source.answers[base + "2027.json"] = Body("{\"year\": 2027, \"papers\": [], \"days\": []}");
    source.answers[base + "2028.json"] = Body("{\"year\": 2028, \"days\": [");
    source.answers[base + "2029.json"] = {FetchOutcome::TooLarge, 200, {}, {}, {}};
    source.answers[base + "2030.json"] = {FetchOutcome::TimedOut, 0, {}, {}, {}};
    source.answers[base + "2031.json"] = Failure(platform::FetchFailure::NoConnection, "Connection refused");
    source.answers[base + "2032.json"] = Body(ReadBytes(kFixtures + "/2026.json"));  // another year's data
    // 2033: no answer in the table, an HTTP 404
    source.answers[base + "2034.json"] = {FetchOutcome::HttpError, 500, {}, {}, {}};
    source.answers[base + "2035.json"] = Failure(platform::FetchFailure::RedirectRefused);
    source.answers[base + "2036.json"] = Failure(platform::FetchFailure::NameNotFound, "Host not found");
    source.answers[base + "2037.json"] = Failure(platform::FetchFailure::CertificateRefused);
    source.answers[base + "2038.json"] = Failure(platform::FetchFailure::Other, "Protocol \x1b[2J error");
    source.answers[base + "2039.json"] = Body("{\"year\": 18446744073709551615, \"days\": []}");
    source.answers[base + "2040.json"] = Body("{\"year\": 2040, \"papers\": [\"\u202Egnp.exe\"], \"days\": []}");

    std::vector<int> years;
    for (int year = 2026; year <= 2040; ++year) years.push_back(year);
    const std::vector<YearUpdate> updates = UpdateHolidayYears(years, kSource, source.Fetcher(), user.Path());

    struct Row {
        YearUpdateOutcome outcome;
        std::string reason;
    };
    const std::vector<Row> expected{
        {YearUpdateOutcome::Installed, ""},
        {YearUpdateOutcome::NotPublished, ""},
        {YearUpdateOutcome::Failed, "JSON"},
        {YearUpdateOutcome::Failed, "超过 64 KB"},
        {YearUpdateOutcome::Failed, "超时"},
        {YearUpdateOutcome::Failed, "无法连接服务器"},
        {YearUpdateOutcome::Failed, "不是 2032"},
        {YearUpdateOutcome::NotPublished, ""},
        {YearUpdateOutcome::Failed, "服务器答复 HTTP 500"},
        {YearUpdateOutcome::Failed, "转向未被接受"},
        {YearUpdateOutcome::Failed, "找不到服务器"},
        {YearUpdateOutcome::Failed, "证书未通过检查"},
        {YearUpdateOutcome::Failed, "无法取得数据：Protocol \xEF\xBF\xBD[2J error"},
        {YearUpdateOutcome::Failed, "年份 18446744073709551615 不在"},
        {YearUpdateOutcome::Failed, "格式字符"},
    };
    ASSERT_EQ(updates.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const YearUpdate& update = updates[i];
        EXPECT_EQ(update.year, 2026 + static_cast<int>(i));
        EXPECT_EQ(update.outcome, expected[i].outcome) << update.year << ": " << YearUpdateMessage(update);
        EXPECT_NE(update.reason.find(expected[i].reason), std::string::npos) << update.year << ": " << update.reason;
    }
    EXPECT_EQ(updates[0].days, 39u);
    EXPECT_TRUE(AnyUpdateFailed(updates));

    const HolidayFolders folders{user.Path() / "nothing-shipped", user.Path()};
    const YearLoad installed = LoadHolidayYear(folders, 2026);
    ASSERT_TRUE(installed.schedule);
    EXPECT_EQ(installed.schedule->days.size(), 39u);
    EXPECT_FALSE(std::filesystem::exists(user.File("2027.txt")));
    EXPECT_EQ(ReadBytes(user.File("2028.txt")), kept);
    for (const int year : keptYears) {
        if (year == 2028) continue;
        EXPECT_EQ(LoadHolidayYear(folders, year).schedule->days.size(), 1u) << year;
    }
    EXPECT_FALSE(std::filesystem::exists(user.File("2033.txt")));
    for (const YearUpdate& update : updates) {
        EXPECT_EQ(YearUpdateMessage(update).find("HTTP 3"), std::string::npos) << update.year;
    }
}

// A fetch the ending program abandoned stops the update: the years after it are not asked for and
// nothing of any is installed.
TEST(HolidayUpdate, AnAbandonedFetchEndsTheUpdate) {
    TempFolder user;
    FakeSource source;
    source.answers["https://example.org/holidays/2026.json"] = {FetchOutcome::Cancelled, 0, {}, {}, {}};
    const std::vector<YearUpdate> updates = UpdateHolidayYears({2026, 2027}, kSource, source.Fetcher(), user.Path());
    EXPECT_EQ(source.asked, std::vector<std::string>{"https://example.org/holidays/2026.json"});
    ASSERT_EQ(updates.size(), 2u);
    for (const YearUpdate& update : updates) {
        EXPECT_EQ(update.outcome, YearUpdateOutcome::Failed);
        EXPECT_EQ(update.reason, "程序结束，更新已取消");
    }
    EXPECT_TRUE(std::filesystem::is_empty(user.Path()));
}

TEST(HolidayUpdate, ABadSourceFetchesNothingAndFailsEveryYear) {
    TempFolder user;
    for (const std::string_view bad : {"https://example.org/2026.json", "ftp://example.org/{year}.json",
                                        "file:///etc/{year}", "https://{year}", "http://user@host/{year}"}) {
        FakeSource source;
        const std::vector<YearUpdate> updates = UpdateHolidayYears({2026, 2027}, bad, source.Fetcher(), user.Path());
        EXPECT_TRUE(source.asked.empty()) << bad;
        ASSERT_EQ(updates.size(), 2u);
        EXPECT_EQ(updates[1].outcome, YearUpdateOutcome::Failed) << bad;
        EXPECT_TRUE(SourceProblem(bad)) << bad;
    }
    EXPECT_TRUE(std::filesystem::is_empty(user.Path()));
}

TEST(HolidayUpdate, TheYearStandsInForEveryPlaceholder) {
    EXPECT_EQ(SourceUrl("https://h/{year}/x{year}.json", 2026), "https://h/2026/x2026.json");
    EXPECT_EQ(SourceProblem(kDefaultHolidaySource), std::nullopt);
}

TEST(HolidayUpdate, MessagesSayWhatHappened) {
    EXPECT_EQ(YearUpdateMessage({2026, YearUpdateOutcome::Installed, 39, {}}), "2026年：已更新（39 天）");
    EXPECT_EQ(YearUpdateMessage({2027, YearUpdateOutcome::NotPublished, 0, {}}), "2027年：尚未发布，未作改动");
    EXPECT_EQ(YearUpdateMessage({2028, YearUpdateOutcome::Failed, 0, "超时"}), "2028年：未更新：超时");
}

}  // namespace
}  // namespace qelmora::holidays

namespace qelmora::holidays {
namespace {

TEST(HolidayUpdate, ByDefaultTheCurrentAndTheNextYearWithinTheCalendar) {
    EXPECT_EQ(DefaultUpdateYears(2026), (std::vector<int>{2026, 2027}));
    EXPECT_EQ(DefaultUpdateYears(2050), (std::vector<int>{2050}));
    EXPECT_EQ(DefaultUpdateYears(2051), (std::vector<int>{}));
}

}  // namespace
}  // namespace qelmora::holidays
