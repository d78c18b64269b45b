#include "shell/user_choices.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace qelmora {
namespace {

TEST(ReminderDelivery, StoredValuesReadBackAndAnythingElseIsTheWindow) {
    EXPECT_EQ(ReminderDeliveryValue(ReminderDelivery::Window), "window");
    EXPECT_EQ(ReminderDeliveryValue(ReminderDelivery::Notification), "notification");
    struct Row {
        std::optional<std::string_view> stored;
        ReminderDelivery expected;
    };
    const std::vector<Row> rows{
        {"window", ReminderDelivery::Window},         {"notification", ReminderDelivery::Notification},
        {"Notification", ReminderDelivery::Notification}, {" notification\r", ReminderDelivery::Notification},
        {std::nullopt, ReminderDelivery::Window},     {"", ReminderDelivery::Window},
        {"notify", ReminderDelivery::Window},         {"桌面通知", ReminderDelivery::Window},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ParseReminderDelivery(row.stored), row.expected) << (row.stored ? *row.stored : "(missing)");
    }
}

TEST(TrayShowDate, OffByDefaultAndReadAsQtReadsABoolean) {
    EXPECT_EQ(TrayShowDateValue(true), "true");
    EXPECT_EQ(TrayShowDateValue(false), "false");
    struct Row {
        std::optional<std::string_view> stored;
        bool expected;
    };
    const std::vector<Row> rows{
        {std::nullopt, false}, {"false", false}, {"FALSE", false}, {"0", false}, {"", false},
        {"true", true},        {"True", true},   {"1", true},      {" true ", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ParseTrayShowDate(row.stored), row.expected) << (row.stored ? *row.stored : "(missing)");
    }
}

}  // namespace
}  // namespace qelmora
