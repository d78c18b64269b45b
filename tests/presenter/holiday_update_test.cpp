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
    void Finish() {
        works.front()();
        dones.front()();
        works.erase(works.begin());
        dones.erase(dones.begin());
    }
};

class HolidayUpdateTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    FakeHolidayUpdateView view;
    testing::FakeCalendarView calendarView;
    CalendarPresenter calendar{calendarView, {[] { return LocalDateTime{2012, 3, 8, 10, 0, 0}; }, {}, {}, {}}};
    std::vector<bool> runningSeen;
    int abandoned = 0;

    HolidayUpdateServices Services() {
        HolidayUpdateServices services;
        services.readSource = [] { return std::string("http://127.0.0.1:1/{year}.json"); };
        services.fetch = [](const std::string& url) {
            if (url.find("2012") != std::string::npos) {
                return platform::FetchResult{platform::FetchOutcome::Fetched, 200,
                                             R"({"year": 2012, "papers": [], "days": [{"name": "清明节", "date": "2012-04-02", "isOffDay": true}]})",
                                             {}};
            }
            return platform::FetchResult{platform::FetchOutcome::Fetched, 200, R"({"year": 2013, "papers": [], "days": []})", {}};
        };
        services.abandonFetches = [this] { ++abandoned; };
        return services;
    }

    HolidayUpdatePresenter Make(HolidayUpdateServices services, std::optional<holidays::HolidayFolders> folders) {
        return HolidayUpdatePresenter(view, std::move(services), std::move(folders), calendar,
                                      [] { return LocalDateTime{2012, 3, 8, 10, 0, 0}; },
                                      [this](bool running) { runningSeen.push_back(running); });
    }

    holidays::HolidayFolders Folders() { return {folder.Path() / "shipped", folder.Path() / "user"}; }
};

TEST_F(HolidayUpdateTest, RunsOnceAtATimeAndSaysWhenItIsDone) {
    HolidayUpdatePresenter update = Make(Services(), Folders());
    update.Start();
    EXPECT_TRUE(update.Running());
    update.Start();
    ASSERT_EQ(view.works.size(), 1U);
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.told[0].text, "节假日安排正在更新，请稍候。");
    view.Finish();
    EXPECT_FALSE(update.Running());
    EXPECT_EQ(runningSeen, (std::vector<bool>{true, false}));
    ASSERT_EQ(view.told.size(), 2U);
    EXPECT_EQ(view.told[1].text, "2012年：已更新（1 天）\n2013年：尚未发布，未作改动");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "user" / "2012.txt"));
}

TEST_F(HolidayUpdateTest, WithoutAUserFolderOrAFetchNothingRuns) {
    HolidayUpdateServices noFetch = Services();
    noFetch.fetch = nullptr;
    for (HolidayUpdatePresenter update :
         {Make(Services(), std::nullopt), Make(Services(), holidays::HolidayFolders{folder.Path(), std::nullopt}),
          Make(noFetch, Folders())}) {
        view.told.clear();
        update.Start();
        EXPECT_TRUE(view.works.empty());
        ASSERT_EQ(view.told.size(), 1U);
        EXPECT_EQ(view.told[0].tone, Tone::Warning);
    }
    EXPECT_TRUE(runningSeen.empty());
}

// Abandoned while its fetch runs: the fetch is ended, the late end says nothing and starts nothing;
// abandoned with nothing running, there is nothing to end.
TEST_F(HolidayUpdateTest, AbandonedItEndsItsFetchAndItsEndSaysNothing) {
    HolidayUpdatePresenter idle = Make(Services(), Folders());
    idle.Abandon();
    EXPECT_EQ(abandoned, 0);
    idle.Start();
    EXPECT_TRUE(view.works.empty());

    HolidayUpdatePresenter update = Make(Services(), Folders());
    update.Start();
    update.Abandon();
    EXPECT_EQ(abandoned, 1);
    const int redraws = calendarView.monthRenders;
    view.Finish();
    EXPECT_TRUE(view.told.empty());
    EXPECT_EQ(calendarView.monthRenders, redraws);
    EXPECT_EQ(runningSeen, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace qelmora::presenter
