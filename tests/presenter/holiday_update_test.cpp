/*
 * Runs a HolidayUpdatePresenter on canned fetch answers, with a view that queues background work
 * instead of running it. Start hands the view a pair of work and done, and nothing more happens
 * until the test calls Finish, which runs both in that order on its own thread. The tests can
 * therefore look at the state between the start and the end of an update. The results are read
 * from the user folder, the messages told, the running flags reported and the number of times the
 * calendar was redrawn.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "presenter/holiday_update.hpp"
#include "tests/presenter/fake_views.hpp"
#include "tests/presenter/temp_folder.hpp"

// The holiday update apart from the program: what it needs before it runs, one at a time, and
// nothing said or installed into the grid once the program has begun to end.
namespace qelmora::presenter {
namespace {

// works and dones are filled together, so the same index in both belongs to one update.
class FakeHolidayUpdateView : public HolidayUpdateView {
public:
    std::vector<UserMessage> told;
    std::vector<std::function<void()>> works;
    std::vector<std::function<void()>> dones;
    void Tell(const UserMessage& message) override { told.push_back(message); }
    void RunInBackground(std::function<void()> work, std::function<void()> done) override {
        works.push_back(std::move(work));
        dones.push_back(std::move(done));
    }
    // Needs a queued pair, as front on an empty vector is undefined; the tests check the size of
    // works or call Start beforehand.
    void Finish() {
        works.front()();
        dones.front()();
        works.erase(works.begin());
        dones.erase(dones.begin());
    }
};

// The services and callbacks capture this fixture, so a presenter from Make must not outlive it.
// calendarView stands before calendar because the calendar presenter is built on it.
class HolidayUpdateTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    FakeHolidayUpdateView view;
    testing::FakeCalendarView calendarView;
    CalendarPresenter calendar{calendarView, {[] { return LocalDateTime{2012, 3, 8, 10, 0, 0}; }, {}, {}, {}}};
    std::vector<bool> runningSeen;
    int abandoned = 0;
    // The year takes the place of {year}. With the clock fixed in March 2012 the update asks for
    // 2012 and 2013, which are the two keys in answers.
    std::string source = "http://127.0.0.1:1/{year}.json";
    // The source's answer to each URL; any other URL fails as refused.
    std::map<std::string, platform::FetchResult> answers{
        {"http://127.0.0.1:1/2012.json", Body(kSchedule2012)},
        {"http://127.0.0.1:1/2013.json", Body(R"({"year": 2013, "papers": [], "days": []})")}};

    static platform::FetchResult Body(std::string body) {
        return {platform::FetchOutcome::Fetched, 200, std::move(body), {}};
    }
    // A single day off, which the report counts as "1 天" and the installed file holds as
    // "2012-04-02 off 清明节". The 2013 answer has no papers and no days and is reported as not yet
    // published.
    static constexpr const char* kSchedule2012 =
        R"({"year": 2012, "papers": [], "days": [{"name": "清明节", "date": "2012-04-02", "isOffDay": true}]})";

    HolidayUpdateServices Services() {
        HolidayUpdateServices services;
        // Reads the member when called, not when the services are made, so a test can change
        // source between two starts.
        services.readSource = [this] { return source; };
        // The worker reads the answers as they stand when it runs.
        services.fetch = [this](const std::string& url) {
            const auto found = answers.find(url);
            return found != answers.end() ? found->second
                                          : platform::FetchResult{platform::FetchOutcome::Failed, 0, {}, "Connection refused"};
        };
        services.abandonFetches = [this] { ++abandoned; };
        return services;
    }

    // An empty folders value means that there is nowhere to install to. Each change of the running
    // state is appended to runningSeen, so its order can be checked as well.
    HolidayUpdatePresenter Make(HolidayUpdateServices services, std::optional<holidays::HolidayFolders> folders) {
        return HolidayUpdatePresenter(view, std::move(services), std::move(folders), calendar,
                                      [] { return LocalDateTime{2012, 3, 8, 10, 0, 0}; },
                                      [this](bool running) { runningSeen.push_back(running); });
    }

    holidays::HolidayFolders Folders() { return {folder.Path() / "shipped", folder.Path() / "user"}; }
};

// The update runs in the background, one at a time (a second press is told so); its report is one
// message, and the grid reloads the installed year once.
TEST_F(HolidayUpdateTest, RunsOnceAtATimeAndSaysWhenItIsDone) {
    HolidayUpdatePresenter update = Make(Services(), Folders());
    calendar.Start();
    // Counted after the calendar's own start, so that only redraws caused by the update make a
    // difference later.
    const int redraws = calendarView.monthRenders;
    update.Start();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "user" / "2012.txt")) << "nothing runs on the window's thread";
    EXPECT_TRUE(update.Running());
    // The second start while the first is still queued adds a message but no work and no further
    // entry in runningSeen.
    update.Start();
    ASSERT_EQ(view.works.size(), 1U);
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.told[0].text, "节假日安排正在更新，请稍候。");
    view.Finish();
    EXPECT_FALSE(update.Running());
    EXPECT_EQ(runningSeen, (std::vector<bool>{true, false}));
    ASSERT_EQ(view.told.size(), 2U);
    EXPECT_EQ(view.told[1], (UserMessage{Tone::Information, "节假日安排", "2012年：已更新（1 天）\n2013年：尚未发布，未作改动", ""}));
    EXPECT_NE(testing::ReadBytes(folder.Path() / "user" / "2012.txt").find("2012-04-02 off 清明节"), std::string::npos);
    EXPECT_EQ(calendarView.monthRenders, redraws + 1) << "the grid reloads once";
}

// Only the answer for 2012 changes from row to row. Whatever goes wrong, the schedule installed
// before has to keep its exact bytes and the grid must not be redrawn. The last row is
// well-formed, but its year is 2026 where 2012 was asked for, so it is refused too.
TEST_F(HolidayUpdateTest, AFailingUpdateChangesNothingAndSaysWhy) {
    std::filesystem::create_directories(folder.Path() / "user");
    const std::string kept = "year 2012\n2012-01-23 off 春节\n";
    testing::WriteBytes(folder.Path() / "user" / "2012.txt", kept);
    struct Row {
        const char* name;
        platform::FetchResult answer;
        const char* reason;  // a part of the message
    };
    const std::vector<Row> rows{
        {"refused", {platform::FetchOutcome::Failed, 0, {}, "Connection refused"}, "Connection refused"},
        {"bad JSON", Body("{\"year\": 2012, \"days\": ["), "JSON"},
        {"oversized", {platform::FetchOutcome::TooLarge, 200, {}, {}}, "2012年：未更新"},
        {"slow", {platform::FetchOutcome::TimedOut, 0, {}, {}}, "2012年：未更新"},
        {"another year", Body(R"({"year": 2026, "papers": [], "days": [{"name": "春节", "date": "2026-02-17", "isOffDay": true}]})"),
         "2012年：未更新"},
    };
    HolidayUpdatePresenter update = Make(Services(), Folders());
    calendar.Start();
    const int redraws = calendarView.monthRenders;
    // One presenter serves all the rows, so each failure also has to leave it ready for the next
    // start.
    for (const Row& row : rows) {
        view.told.clear();
        answers["http://127.0.0.1:1/2012.json"] = row.answer;
        update.Start();
        ASSERT_EQ(view.works.size(), 1U) << row.name;
        view.Finish();
        EXPECT_FALSE(update.Running()) << row.name;
        ASSERT_EQ(view.told.size(), 1U) << row.name;
        EXPECT_EQ(view.told[0].tone, Tone::Warning) << row.name;
        EXPECT_NE(view.told[0].text.find(row.reason), std::string::npos) << row.name << ": " << view.told[0].text;
        EXPECT_EQ(testing::ReadBytes(folder.Path() / "user" / "2012.txt"), kept) << row.name;
        EXPECT_EQ(calendarView.monthRenders, redraws) << row.name;
    }
}

TEST_F(HolidayUpdateTest, AnUnusableSourceSettingIsToldAndNothingIsFetched) {
    HolidayUpdatePresenter update = Make(Services(), Folders());
    // The first address lacks the {year} placeholder; the other two have it but use the schemes
    // ftp and file.
    for (const char* unusable : {"http://127.0.0.1:1/2026.json", "ftp://example.org/{year}.json", "file:///{year}.json"}) {
        view.told.clear();
        source = unusable;
        update.Start();
        // The setting is checked before any work is handed over, so the refusal comes at once and
        // there is nothing to finish.
        EXPECT_TRUE(view.works.empty()) << unusable;
        ASSERT_EQ(view.told.size(), 1U) << unusable;
        EXPECT_EQ(view.told[0].text, std::string("设置中的节假日数据来源不可用：") + unusable);
        EXPECT_FALSE(view.told[0].detail.empty()) << unusable;
    }
}

TEST_F(HolidayUpdateTest, WithoutAUserFolderOrAFetchNothingRuns) {
    HolidayUpdateServices noFetch = Services();
    noFetch.fetch = nullptr;
    // Three ways to be unable to run: no folders at all, folders without a user folder, and no
    // fetch function. The list's elements are copied into the loop variable, so the presenter has
    // to stay copyable.
    for (HolidayUpdatePresenter update :
         {Make(Services(), std::nullopt), Make(Services(), holidays::HolidayFolders{folder.Path(), std::nullopt}),
          Make(noFetch, Folders())}) {
        view.told.clear();
        update.Start();
        EXPECT_TRUE(view.works.empty());
        ASSERT_EQ(view.told.size(), 1U);
        EXPECT_EQ(view.told[0].tone, Tone::Warning);
    }
    // A refused start does not report running even briefly; a true followed by a false would fail
    // here.
    EXPECT_TRUE(runningSeen.empty());
}

// Abandoned while its fetch runs: the fetch is ended, the late end says nothing and starts nothing;
// abandoned with nothing running, there is nothing to end.
TEST_F(HolidayUpdateTest, AbandonedItEndsItsFetchAndItsEndSaysNothing) {
    HolidayUpdatePresenter idle = Make(Services(), Folders());
    idle.Abandon();
    EXPECT_EQ(abandoned, 0);
    // Abandoning is final: even an idle presenter hands over no work when it is started
    // afterwards.
    idle.Start();
    EXPECT_TRUE(view.works.empty());

    HolidayUpdatePresenter update = Make(Services(), Folders());
    update.Start();
    update.Abandon();
    EXPECT_EQ(abandoned, 1);
    const int redraws = calendarView.monthRenders;
    // The queued work and done still run after Abandon, as a worker already under way would, and
    // have to end quietly.
    view.Finish();
    EXPECT_TRUE(view.told.empty());
    EXPECT_EQ(calendarView.monthRenders, redraws);
    // Only the start was reported; the late end does not send the false that a normal end does.
    EXPECT_EQ(runningSeen, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace qelmora::presenter
