#include "reminders/reminder_notification.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qelmora::reminders {
namespace {

TEST(ReminderNotificationText, TheDateTheKindTheLateMarkAndTheNote) {
    struct Row {
        SolarDate date;
        ReminderKind kind;
        const char* note;
        std::optional<DueSecond> lateDue;
        const char* title;
        const char* body;
    };
    const std::vector<Row> rows{
        {{2026, 3, 15}, ReminderKind::Solar, "交房租", std::nullopt, "2026年3月15日 阳历提醒", "交房租"},
        {{2026, 3, 15}, ReminderKind::Solar, "交房租", DueSecond{2026, 3, 15, {10, 0, 0}}, "2026年3月15日 阳历提醒",
         "10:00 的提醒\n交房租"},
        {{2026, 2, 16}, ReminderKind::Lunar, "守岁", std::nullopt, "2026年2月16日 阴历腊月廿九提醒", "守岁"},
        {{2023, 4, 1}, ReminderKind::Lunar, "生日", DueSecond{2023, 4, 1, {9, 0, 0}}, "2023年4月1日 阴历闰二月十一提醒",
         "09:00 的提醒\n生日"},
        {{2026, 3, 15}, ReminderKind::Solar, "a < b & c", std::nullopt, "2026年3月15日 阳历提醒", "a < b & c"},
        {{2051, 3, 15}, ReminderKind::Lunar, "远", std::nullopt, "2051年3月15日 阴历提醒", "远"},
    };
    for (const Row& row : rows) {
        const NotificationText text = ReminderNotificationText(row.date, row.kind, row.note, row.lateDue);
        EXPECT_EQ(text.title, row.title) << row.note;
        EXPECT_EQ(text.body, row.body) << row.note;
    }
}

}  // namespace
}  // namespace qelmora::reminders
