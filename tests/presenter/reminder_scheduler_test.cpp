#include "presenter/reminder_scheduler.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/presenter/temp_folder.hpp"

// The two reminder checks over a real reminder file and a clock the test sets: what each check
// brings up, once, in which order, with which late mark, and where it stops.
namespace qelmora::presenter {
namespace {

using reminders::HourChoice;
using reminders::ReminderKind;

constexpr char kSolarKey[] = "03月08日";  // 2012-03-08
constexpr char kLunarKey[] = "二月十六";  // the same day

class ReminderSchedulerTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    reminders::ReminderStore store{folder.Path() / "UserInfo.ini"};
    LocalDateTime now{2012, 3, 8, 9, 59, 59};
    std::string todayKeys;
    std::vector<DueDelivery> delivered;
    bool keepGoing = true;
    ReminderScheduler scheduler{store,
                                {[this] { return now; }, [this](const std::string& keys) { todayKeys = keys; },
                                 [this](const DueDelivery& due) {
                                     delivered.push_back(due);
                                     return keepGoing;
                                 }}};

    void At(int hour, int minute, int second) { now = {2012, 3, 8, hour, minute, second}; }
};

TEST_F(ReminderSchedulerTest, TheStartUpCheckBringsUpTodaysRemindersSolarFirst) {
    store.WriteReminder(kSolarKey, "17,阳历的");
    store.WriteReminder(kLunarKey, "10,阴历的");
    scheduler.StartUpCheck();
    EXPECT_EQ(todayKeys, std::string(kSolarKey) + kLunarKey);
    ASSERT_EQ(delivered.size(), 2U);
    EXPECT_EQ(delivered[0].reminder.kind, ReminderKind::Solar);
    EXPECT_EQ(delivered[0].reminder.note, "阳历的");
    EXPECT_EQ(delivered[1].reminder.kind, ReminderKind::Lunar);
    EXPECT_EQ(delivered[1].keys.lunar, kLunarKey);
    EXPECT_EQ(delivered[1].date, (SolarDate{2012, 3, 8}));
    EXPECT_FALSE(delivered[1].lateDue.has_value());
}

TEST_F(ReminderSchedulerTest, ACheckStopsWhenTheDeliveryAsksIt) {
    store.WriteReminder(kSolarKey, "17,阳历的");
    store.WriteReminder(kLunarKey, "10,阴历的");
    keepGoing = false;
    scheduler.StartUpCheck();
    EXPECT_EQ(delivered.size(), 1U);
}

// The periodic check brings a reminder up in the run that reaches its second, once, and late
// (with its due second) when no run fell on it.
TEST_F(ReminderSchedulerTest, ThePeriodicCheckBringsEachDueMomentUpOnce) {
    store.WriteReminder(kSolarKey, "10,准时的");
    struct Step {
        int hour, minute, second;
        std::size_t deliveredAfter;
    };
    for (const Step& step : {Step{9, 59, 59, 0}, Step{10, 0, 0, 1}, Step{10, 0, 0, 1}, Step{10, 0, 1, 1}}) {
        At(step.hour, step.minute, step.second);
        scheduler.PeriodicCheck();
        EXPECT_EQ(delivered.size(), step.deliveredAfter) << step.hour << ":" << step.minute << ":" << step.second;
    }
    ASSERT_EQ(delivered.size(), 1U);
    EXPECT_FALSE(delivered[0].lateDue.has_value());
    EXPECT_EQ(delivered[0].reminder.hour, HourChoice::TenOClock);
}

TEST_F(ReminderSchedulerTest, AMomentMissedBetweenRunsComesUpLate) {
    store.WriteReminder(kLunarKey, "12,睡过了");
    At(11, 59, 58);
    scheduler.PeriodicCheck();
    At(12, 0, 7);  // the computer slept over noon
    scheduler.PeriodicCheck();
    ASSERT_EQ(delivered.size(), 1U);
    ASSERT_TRUE(delivered[0].lateDue.has_value());
    EXPECT_EQ(*delivered[0].lateDue, (reminders::DueSecond{2012, 3, 8, {12, 0, 0}}));
    EXPECT_EQ(delivered[0].reminder.kind, ReminderKind::Lunar);
}

TEST_F(ReminderSchedulerTest, ASnoozedReminderComesBackAfterTenMinutesOnce) {
    const reminders::ShownReminder reminder{ReminderKind::Solar, HourChoice::TenOClock, "稍后", true};
    At(10, 0, 0);
    scheduler.Snooze({2012, 3, 8}, reminder);
    At(10, 9, 59);
    scheduler.PeriodicCheck();
    EXPECT_TRUE(delivered.empty());
    At(10, 10, 0);
    scheduler.PeriodicCheck();
    At(10, 10, 1);
    scheduler.PeriodicCheck();
    ASSERT_EQ(delivered.size(), 1U);
    EXPECT_EQ(delivered[0].reminder.note, "稍后");
    EXPECT_EQ(delivered[0].keys.solar, kSolarKey);
}

TEST_F(ReminderSchedulerTest, AnUnreadableFileIsReportedOnceWithItsName) {
    EXPECT_FALSE(scheduler.UnreadableFileReport().has_value()) << "no file reads as empty";
    testing::WriteBytes(folder.Path() / "UserInfo.ini", std::string("\xFF\xFE[\0", 4));
    const std::optional<UserMessage> report = scheduler.UnreadableFileReport();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->tone, Tone::Warning);
    EXPECT_NE(report->text.find("UserInfo.ini"), std::string::npos) << report->text;
}

}  // namespace
}  // namespace qelmora::presenter
