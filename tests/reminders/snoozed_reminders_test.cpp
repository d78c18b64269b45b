#include "reminders/snoozed_reminders.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora::reminders {
namespace {

constexpr LocalDateTime At(int hour, int minute, int second, int day = 15, int month = 3, int year = 2026) {
    return {year, month, day, hour, minute, second};
}

std::string Text(const LocalDateTime& moment) {
    return std::to_string(moment.year) + "-" + std::to_string(moment.month) + "-" + std::to_string(moment.day) + " " +
           std::to_string(moment.hour) + ":" + std::to_string(moment.minute) + ":" + std::to_string(moment.second);
}

TEST(MinutesLater, AcrossTheDayMonthAndYear) {
    EXPECT_EQ(Text(MinutesLater(At(10, 3, 7), 10)), "2026-3-15 10:13:7");
    EXPECT_EQ(Text(MinutesLater(At(10, 55, 0), 10)), "2026-3-15 11:5:0");
    EXPECT_EQ(Text(MinutesLater(At(23, 55, 30), 10)), "2026-3-16 0:5:30");
    EXPECT_EQ(Text(MinutesLater(At(23, 58, 0, 28, 2, 2024), 10)), "2024-2-29 0:8:0");
    EXPECT_EQ(Text(MinutesLater(At(23, 58, 0, 31, 12, 2026), 10)), "2027-1-1 0:8:0");
}

const ShownReminder kRent{ReminderKind::Solar, HourChoice::TenOClock, "交房租", true};
const ShownReminder kBirthday{ReminderKind::Lunar, HourChoice::SeventeenOClock, "生日", true};

TEST(SnoozedReminders, ComesUpOnceTenMinutesAfterThePress) {
    SnoozedReminders snoozed;
    snoozed.Snooze({2026, 3, 15}, kRent, At(10, 3, 0));
    EXPECT_TRUE(snoozed.TakeDue(At(10, 12, 59)).empty());
    const std::vector<SnoozedReminder> due = snoozed.TakeDue(At(10, 13, 0));
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].reminder.note, "交房租");
    EXPECT_EQ(due[0].date, (SolarDate{2026, 3, 15}));
    EXPECT_TRUE(snoozed.TakeDue(At(10, 13, 0)).empty());
    EXPECT_EQ(snoozed.Waiting(), 0u);
}

TEST(SnoozedReminders, EachPressOnceEarliestFirstAlsoAfterASleep) {
    SnoozedReminders snoozed;
    snoozed.Snooze({2026, 3, 15}, kBirthday, At(17, 5, 0));
    snoozed.Snooze({2026, 3, 15}, kRent, At(10, 3, 0));
    snoozed.Snooze({2026, 3, 15}, kRent, At(10, 14, 0));
    EXPECT_EQ(snoozed.TakeDue(At(10, 20, 0)).size(), 1u);
    const std::vector<SnoozedReminder> due = snoozed.TakeDue(At(23, 0, 0));
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].reminder.note, "交房租");
    EXPECT_EQ(due[1].reminder.note, "生日");
    EXPECT_EQ(snoozed.Waiting(), 0u);
}

TEST(SnoozedReminders, APressBeforeMidnightComesUpAfterIt) {
    SnoozedReminders snoozed;
    snoozed.Snooze({2026, 3, 15}, kRent, At(23, 55, 0));
    EXPECT_TRUE(snoozed.TakeDue(At(23, 59, 59)).empty());
    EXPECT_EQ(snoozed.TakeDue(At(0, 5, 0, 16)).size(), 1u);
}

}  // namespace
}  // namespace qelmora::reminders
