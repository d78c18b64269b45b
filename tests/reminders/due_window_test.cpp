#include "reminders/due_window.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qelmora::reminders {
namespace {

constexpr LocalDateTime At(int hour, int minute, int second, int day = 15) { return {2026, 3, day, hour, minute, second}; }

std::string Describe(const std::optional<DueMoment>& moment) {
    if (!moment) return "none";
    const TimeOfDay& time = moment->second.time;
    return std::to_string(moment->second.day) + " " + std::to_string(time.hour) + ":" + std::to_string(time.minute) + ":" +
           std::to_string(time.second) + (moment->late ? " late" : " on time");
}

TEST(DueMomentOfCheck, BringsUpTheLatestMomentOfTodaySinceThePreviousRun) {
    struct Row {
        const char* what;
        std::optional<LocalDateTime> previous;
        LocalDateTime now;
        const char* code;
        const char* expected;
    };
    const std::vector<Row> rows{
        {"the due second itself", At(9, 59, 59), At(10, 0, 0), "10", "15 10:0:0 on time"},
        {"a second run in the due second", At(10, 0, 0), At(10, 0, 0), "10", "15 10:0:0 on time"},
        {"the run after the due second", At(10, 0, 0), At(10, 0, 1), "10", "none"},
        {"a run that took long over the due second", At(9, 59, 59), At(10, 0, 1), "10", "15 10:0:0 late"},
        {"a jump over the due second", At(9, 59, 58), At(10, 3, 0), "10", "15 10:0:0 late"},
        {"a sleep over noon", At(9, 0, 0), At(17, 30, 0), "12", "15 12:0:0 late"},
        {"a sleep over 17 o'clock", At(9, 0, 0), At(17, 30, 0), "17", "15 17:0:0 late"},
        {"a five-hour jump, every hour", At(10, 30, 0), At(15, 45, 0), "00", "15 15:0:0 late"},
        {"a jump onto a full hour, every hour", At(10, 30, 0), At(15, 0, 0), "00", "15 15:0:0 on time"},
        {"no due moment in the span", At(10, 0, 1), At(11, 59, 59), "12", "none"},
        {"a code that is never due", At(0, 0, 0), At(23, 59, 59), "99", "none"},
        {"the clock went backwards", At(10, 3, 0), At(9, 59, 59), "10", "none"},
        {"the clock went backwards onto the due second", At(10, 3, 0), At(10, 0, 0), "10", "15 10:0:0 on time"},
        {"yesterday's moment is not caught up", At(9, 59, 59, 14), At(9, 59, 59), "10", "none"},
        {"a sleep across midnight, every hour", At(23, 30, 0, 14), At(0, 30, 0), "00", "15 0:0:0 late"},
        {"a sleep across midnight into the due hour", At(9, 0, 0, 14), At(11, 0, 0), "10", "15 10:0:0 late"},
        {"a clock set back a day", At(10, 30, 0, 16), At(10, 30, 0), "10", "none"},
        {"the first run after start, past the due second", std::nullopt, At(10, 0, 1), "10", "none"},
        {"the first run after start, in the due second", std::nullopt, At(10, 0, 0), "10", "15 10:0:0 on time"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Describe(DueMomentOfCheck(row.previous, row.now, row.code)), row.expected) << row.what;
    }
}

TEST(LateMark, NamesTheDueTime) {
    EXPECT_EQ(LateMark({2026, 3, 15, {10, 0, 0}}), "10:00 的提醒");
    EXPECT_EQ(LateMark({2026, 3, 15, {9, 0, 0}}), "09:00 的提醒");
    EXPECT_EQ(LateMark({2026, 3, 15, {0, 0, 0}}), "00:00 的提醒");
}

TEST(DueRemindersOfCheck, TheSolarReminderFirstEachWithItsOwnMoment) {
    const std::vector<DueReminder> due = DueRemindersOfCheck(At(9, 0, 0), At(18, 0, 0), "10,阳历生日", "17,阴历生日");
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].reminder.kind, ReminderKind::Solar);
    EXPECT_EQ(due[0].reminder.note, "阳历生日");
    EXPECT_EQ(due[0].due, (DueMoment{{2026, 3, 15, {10, 0, 0}}, true}));
    EXPECT_EQ(due[1].reminder.kind, ReminderKind::Lunar);
    EXPECT_EQ(due[1].due, (DueMoment{{2026, 3, 15, {17, 0, 0}}, true}));
}

TEST(DueRemindersOfCheck, AbsentAndUnknownCodesBringNothing) {
    EXPECT_TRUE(DueRemindersOfCheck(At(0, 0, 0), At(23, 0, 0), "无提醒", "无提醒").empty());
    EXPECT_TRUE(DueRemindersOfCheck(At(0, 0, 0), At(23, 0, 0), "99,笔记", "无提醒").empty());
}

// The periodic check as the program runs it: a clock read every run, DueWindow for the span and
// DueOccurrences for one showing per due moment.
class PeriodicRuns : public ::testing::Test {
protected:
    // The reminders that come up over these runs, as "kind@hh late|on time".
    std::vector<std::string> Run(const std::vector<LocalDateTime>& clock, std::string_view solar,
                                 std::string_view lunar = "无提醒") {
        std::vector<std::string> shown;
        for (const LocalDateTime& now : clock) {
            for (const DueReminder& due : window_.Check(now, solar, lunar)) {
                if (!occurrences_.FirstTime(due.due.second, due.reminder.kind)) continue;
                shown.push_back(std::string(KindCaption(due.reminder.kind)) + "@" + std::to_string(due.due.second.time.hour) +
                                (due.due.late ? " late" : " on time"));
            }
        }
        return shown;
    }

    DueWindow window_;
    DueOccurrences occurrences_;
};

TEST_F(PeriodicRuns, ADueSecondWithSeveralRunsComesUpOnce) {
    EXPECT_EQ(Run({At(9, 59, 59), At(10, 0, 0), At(10, 0, 0), At(10, 0, 0), At(10, 0, 1)}, "10,开会"),
              (std::vector<std::string>{"阳历@10 on time"}));
}

TEST_F(PeriodicRuns, AMissedSecondComesUpOnceLate) {
    EXPECT_EQ(Run({At(9, 59, 58), At(10, 3, 0), At(10, 3, 0), At(10, 3, 1)}, "10,开会"),
              (std::vector<std::string>{"阳历@10 late"}));
}

TEST_F(PeriodicRuns, EveryHourAfterALongSleepCatchesUpTheLatestHourOnly) {
    EXPECT_EQ(Run({At(10, 30, 0), At(15, 45, 0), At(15, 45, 1), At(16, 0, 0)}, "00,喝水"),
              (std::vector<std::string>{"阳历@15 late", "阳历@16 on time"}));
}

TEST_F(PeriodicRuns, AClockSetBackRepeatsNothing) {
    EXPECT_EQ(Run({At(9, 59, 59), At(10, 0, 0), At(10, 59, 59), At(11, 0, 0), At(9, 59, 59), At(10, 0, 0), At(10, 30, 0),
                   At(11, 0, 0), At(11, 0, 1), At(12, 0, 0)},
                  "00,喝水"),
              (std::vector<std::string>{"阳历@10 on time", "阳历@11 on time", "阳历@12 on time"}));
}

TEST_F(PeriodicRuns, TheNextDayShowsItsOwnMomentsAgain) {
    EXPECT_EQ(Run({At(9, 59, 59), At(10, 0, 0), At(9, 59, 59, 16), At(10, 0, 0, 16)}, "10,开会"),
              (std::vector<std::string>{"阳历@10 on time", "阳历@10 on time"}));
}

TEST_F(PeriodicRuns, BothKindsCaughtUpInOneRun) {
    EXPECT_EQ(Run({At(9, 0, 0), At(18, 0, 0)}, "10,阳历生日", "17,阴历生日"),
              (std::vector<std::string>{"阳历@10 late", "阴历@17 late"}));
}

}  // namespace
}  // namespace qelmora::reminders
