/*
 * Checks how user choices turn into stored text and back, first through the separate parse and
 * value functions and then through KeptChoices on top of a settings store. The store is a map in
 * memory that the test shares with KeptChoices, so it can look at what was written and make writes
 * fail. Reading is lenient and falls back to a default, while writing reports whether the value
 * was kept.
 */
#include "shell/user_choices.hpp"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qelmora {
namespace {

// Case and surrounding white space, a carriage return included, do not matter, but the whole word
// must match: "notify" is not enough. Unknown text falls back to the window instead of failing.
TEST(ReminderDelivery, StoredValuesReadBackAndAnythingElseIsTheWindow) {
    EXPECT_EQ(ReminderDeliveryValue(ReminderDelivery::Window), "window");
    EXPECT_EQ(ReminderDeliveryValue(ReminderDelivery::Notification), "notification");
    struct Row {
        // Optional, so that a key that is missing can be told from one that is stored but empty.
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
        // The missing case is tested before the value is printed, because an empty optional must
        // not be dereferenced.
        EXPECT_EQ(ParseReminderDelivery(row.stored), row.expected) << (row.stored ? *row.stored : "(missing)");
    }
}

// A missing value counts as off, and spaces around the word are ignored.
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

// A store that keeps its values in memory, by group, key and kind, and can refuse every write.
class MemorySettings : public platform::SettingsStore {
public:
    // The kind is part of the key, so a value written as one kind is not found when read as
    // another. The strings are owned copies, because the views passed in may not outlive the call.
    std::map<std::tuple<std::string, std::string, platform::SettingKind>, std::string> values;
    bool writable = true;

    [[nodiscard]] std::optional<std::string> Read(std::string_view group, std::string_view key,
                                                  platform::SettingKind kind) const override {
        const auto found = values.find({std::string(group), std::string(key), kind});
        // Hands out a copy, so a later write does not change a result already returned.
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    [[nodiscard]] bool Write(std::string_view group, std::string_view key, platform::SettingKind kind,
                             std::string_view value) override {
        // A refused write leaves the earlier value in place and returns false.
        if (writable) values[{std::string(group), std::string(key), kind}] = std::string(value);
        return writable;
    }
    [[nodiscard]] std::string Place() const override { return "memory"; }
};

// The rule lists what is off and takes the rest as on, which is why even "2" and the word "off"
// read as on.
TEST(ReadsAsOn, OffOnlyForFalseZeroAndNothing) {
    for (std::string_view off : {"false", "FALSE", " False ", "0", "", "  "}) EXPECT_FALSE(ReadsAsOn(off)) << off;
    for (std::string_view on : {"true", "1", "2", "yes", "off"}) EXPECT_TRUE(ReadsAsOn(on)) << on;
}

// Every row reads as its default until something is kept, then as what was kept; without a store
// nothing is written.
TEST(KeptChoices, EachRowReadsAsItsDefaultUntilKept) {
    struct Row {
        const ChoiceRow* row;
        // Written out here instead of taken from the ChoiceRow, so that a changed default makes
        // the test fail.
        bool byDefault;
    };
    const Row switches[] = {{&kTraditionalFestivalsChoice, true}, {&kHolidayLayerChoice, true},
                            {&kTrayShowDateChoice, false}, {&kMachineEntryNoticeChoice, false}};
    // The test keeps its own share of the store, to inspect and change it behind the back of
    // KeptChoices.
    auto store = std::make_shared<MemorySettings>();
    const KeptChoices choices(store);
    // Built without a store: reads give the defaults and SetOn returns false.
    const KeptChoices none;
    for (const Row& row : switches) {
        EXPECT_EQ(choices.IsOn(*row.row), row.byDefault) << row.row->key;
        EXPECT_EQ(none.IsOn(*row.row), row.byDefault) << row.row->key;
        EXPECT_FALSE(none.SetOn(*row.row, !row.byDefault)) << row.row->key;
        // Sets the opposite of the default, because a read that ignored the store would otherwise
        // go unnoticed.
        ASSERT_TRUE(choices.SetOn(*row.row, !row.byDefault)) << row.row->key;
        EXPECT_EQ(choices.IsOn(*row.row), !row.byDefault) << row.row->key;
        // Looks under the row's own group, key and kind. A value kept elsewhere makes at() throw,
        // which fails the test.
        EXPECT_EQ(store->values.at({std::string(row.row->group), std::string(row.row->key), row.row->kind}),
                  row.byDefault ? "false" : "true");
    }
    EXPECT_EQ(choices.Delivery(), ReminderDelivery::Window);
    ASSERT_TRUE(choices.SetDelivery(ReminderDelivery::Notification));
    EXPECT_EQ(choices.Delivery(), ReminderDelivery::Notification);
    EXPECT_EQ(choices.Text(kHolidaySourceChoice), kHolidaySourceChoice.byDefault);
    store->values[{"Calendar", "HolidaySource", platform::SettingKind::Text}] = "";
    EXPECT_EQ(choices.Text(kHolidaySourceChoice), kHolidaySourceChoice.byDefault) << "an empty source is the default";
    store->writable = false;
    // The loop above left this choice off, the reverse of its default, so turning it on would be a
    // real change and the read below can show that it did not happen.
    EXPECT_FALSE(choices.SetOn(kHolidayLayerChoice, true));
    EXPECT_FALSE(choices.IsOn(kHolidayLayerChoice)) << "a refused write changes nothing";
}

}  // namespace
}  // namespace qelmora
