#include "reminders/reminder_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora::reminders {
namespace {

const DateReminderKeys kDate{"03月08日", "二月十六"};

TEST(HourCodes, MapToTheFourChoicesAndBack) {
    struct Row {
        const char* code;
        HourChoice choice;
    };
    for (const Row& row : std::vector<Row>{{"00", HourChoice::EveryFullHour},
                                           {"10", HourChoice::TenOClock},
                                           {"12", HourChoice::NoonTwelve},
                                           {"17", HourChoice::SeventeenOClock}}) {
        EXPECT_EQ(HourChoiceOfCode(row.code), row.choice) << row.code;
        EXPECT_EQ(HourCodeOf(row.choice), row.code) << row.code;
    }
    EXPECT_EQ(HourCodeOf(HourChoice::None), "");
}

TEST(HourCodes, AnyOtherCodeSelectsNoHour) {
    for (const char* code : {"", "0", "1", "9", "01", "11", "24", "1O", " 1", "10,", "早上"}) {
        EXPECT_EQ(HourChoiceOfCode(code), HourChoice::None) << code;
    }
}

TEST(DueRule, OnlyTheExactSecondOfTheCodesHour) {
    struct Row {
        const char* code;
        TimeOfDay time;
        bool due;
    };
    const std::vector<Row> rows{
        {"10", {10, 0, 0}, true},   {"10", {10, 0, 1}, false},  {"10", {9, 59, 59}, false},
        {"10", {10, 1, 0}, false},  {"10", {22, 0, 0}, false},  {"12", {12, 0, 0}, true},
        {"12", {10, 0, 0}, false},  {"17", {17, 0, 0}, true},   {"17", {17, 0, 59}, false},
        {"00", {0, 0, 0}, true},    {"00", {1, 0, 0}, true},    {"00", {13, 0, 0}, true},
        {"00", {23, 0, 0}, true},   {"00", {23, 0, 1}, false},  {"00", {23, 59, 0}, false},
        {"99", {10, 0, 0}, false},  {"", {0, 0, 0}, false},     {"1", {1, 0, 0}, false},
        {"09", {9, 0, 0}, false},   {"无提", {10, 0, 0}, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsReminderDue(row.code, row.time), row.due)
            << row.code << " at " << row.time.hour << ':' << row.time.minute << ':' << row.time.second;
    }
}

TEST(Load, ShowsTheLunarReminderWhenBothExist) {
    const ShownReminder shown = ChooseReminderToLoad("10,阳历生日", "17,阴历生日");
    EXPECT_EQ(shown.kind, ReminderKind::Lunar);
    EXPECT_EQ(shown.hour, HourChoice::SeventeenOClock);
    EXPECT_EQ(shown.note, "阴历生日");
    EXPECT_TRUE(shown.deletable);
}

TEST(Load, ShowsWhatTheDateHolds) {
    struct Row {
        const char* solar;
        const char* lunar;
        ReminderKind kind;
        HourChoice hour;
        const char* note;
        bool deletable;
    };
    const std::vector<Row> rows{
        {"无提醒", "无提醒", ReminderKind::None, HourChoice::None, "", false},
        {"12,午饭", "无提醒", ReminderKind::Solar, HourChoice::NoonTwelve, "午饭", true},
        {"无提醒", "00,每个整点", ReminderKind::Lunar, HourChoice::EveryFullHour, "每个整点", true},
        // An unknown code is shown with no hour checked, so a save asks for one.
        {"99,手写的", "无提醒", ReminderKind::Solar, HourChoice::None, "手写的", true},
        {"10", "无提醒", ReminderKind::Solar, HourChoice::TenOClock, "", true},
        {"无提醒", "12,a\nb", ReminderKind::Lunar, HourChoice::NoonTwelve, "a\nb", true},
    };
    for (const Row& row : rows) {
        const ShownReminder shown = ChooseReminderToLoad(row.solar, row.lunar);
        EXPECT_EQ(shown.kind, row.kind) << row.solar << " / " << row.lunar;
        EXPECT_EQ(shown.hour, row.hour) << row.solar << " / " << row.lunar;
        EXPECT_EQ(shown.note, row.note) << row.solar << " / " << row.lunar;
        EXPECT_EQ(shown.deletable, row.deletable) << row.solar << " / " << row.lunar;
    }
}

EditorEntries Entries(ReminderKind kind, HourChoice hour, std::string note) { return {kind, hour, std::move(note)}; }

TEST(Save, RefusesTheFirstMissingEntryInOrder) {
    struct Row {
        EditorEntries entries;
        DateReminderKeys date;
        SaveRefusal refusal;
        const char* message;
    };
    const Row rows[] = {
        {Entries(ReminderKind::None, HourChoice::None, ""), kDate, SaveRefusal::NoKind, "请选择阴阳历！"},
        {Entries(ReminderKind::None, HourChoice::TenOClock, "记得"), kDate, SaveRefusal::NoKind, "请选择阴阳历！"},
        {Entries(ReminderKind::Solar, HourChoice::None, ""), kDate, SaveRefusal::NoHour, "请选择提醒时段！"},
        {Entries(ReminderKind::Lunar, HourChoice::None, "记得"), kDate, SaveRefusal::NoHour, "请选择提醒时段！"},
        {Entries(ReminderKind::Solar, HourChoice::TenOClock, ""), kDate, SaveRefusal::NoNote, "请填写提醒语！"},
        // Outside the calendar's years a date has no lunar key: the lunar kind is no kind.
        {Entries(ReminderKind::Lunar, HourChoice::TenOClock, "记得"), {"03月08日", ""}, SaveRefusal::NoKind,
         "请选择阴阳历！"},
    };
    for (const Row& row : rows) {
        const SaveDecision decision = DecideSave(row.date, row.entries);
        ASSERT_TRUE(decision.refusal.has_value()) << row.message;
        EXPECT_EQ(*decision.refusal, row.refusal) << row.message;
        EXPECT_EQ(RefusalMessage(*decision.refusal), row.message);
    }
}

TEST(Save, WritesTheCheckedKindsKeyWithCodeCommaAndNote) {
    struct Row {
        EditorEntries entries;
        const char* key;
        const char* value;
    };
    const std::vector<Row> rows{
        {{ReminderKind::Solar, HourChoice::TenOClock, "生日"}, "03月08日", "10,生日"},
        {{ReminderKind::Lunar, HourChoice::EveryFullHour, "喝水"}, "二月十六", "00,喝水"},
        {{ReminderKind::Solar, HourChoice::NoonTwelve, " 两行\n第二行 "}, "03月08日", "12, 两行\n第二行 "},
        {{ReminderKind::Lunar, HourChoice::SeventeenOClock, "无提醒"}, "二月十六", "17,无提醒"},
    };
    for (const Row& row : rows) {
        const SaveDecision decision = DecideSave(kDate, row.entries);
        ASSERT_FALSE(decision.refusal.has_value()) << row.value;
        EXPECT_EQ(decision.plan.key, row.key);
        EXPECT_EQ(decision.plan.value, row.value);
    }
}

TEST(Delete, RemovesOnlyTheCheckedKindsKey) {
    EXPECT_EQ(KeyToDelete(kDate, ReminderKind::Solar), "03月08日");
    EXPECT_EQ(KeyToDelete(kDate, ReminderKind::Lunar), "二月十六");
    EXPECT_EQ(KeyToDelete(kDate, ReminderKind::None), "");
}

TEST(Checks, PeriodicShowsOnlyDueRemindersSolarFirst) {
    struct Row {
        const char* solar;
        const char* lunar;
        TimeOfDay time;
        std::vector<ReminderKind> shown;
    };
    const std::vector<Row> rows{
        {"10,阳", "17,阴", {10, 0, 0}, {ReminderKind::Solar}},
        {"10,阳", "17,阴", {17, 0, 0}, {ReminderKind::Lunar}},
        {"10,阳", "17,阴", {10, 0, 1}, {}},
        {"10,阳", "10,阴", {10, 0, 0}, {ReminderKind::Solar, ReminderKind::Lunar}},
        {"00,阳", "12,阴", {12, 0, 0}, {ReminderKind::Solar, ReminderKind::Lunar}},
        {"无提醒", "00,阴", {3, 0, 0}, {ReminderKind::Lunar}},
        {"99,阳", "无提醒", {10, 0, 0}, {}},
        {"无提醒", "无提醒", {10, 0, 0}, {}},
    };
    for (const Row& row : rows) {
        std::vector<ReminderKind> kinds;
        for (const ShownReminder& shown : RemindersToShow(CheckKind::Periodic, row.solar, row.lunar, row.time)) {
            kinds.push_back(shown.kind);
        }
        EXPECT_EQ(kinds, row.shown) << row.solar << " / " << row.lunar << " at " << row.time.hour << ':'
                                    << row.time.minute << ':' << row.time.second;
    }
}

TEST(Checks, StartUpShowsEveryReminderOfTodayWhateverItsCode) {
    const std::vector<ShownReminder> shown =
        RemindersToShow(CheckKind::StartUp, "99,阳历的", "17,阴历的", TimeOfDay{8, 13, 27});
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].kind, ReminderKind::Solar);
    EXPECT_EQ(shown[0].hour, HourChoice::None);
    EXPECT_EQ(shown[0].note, "阳历的");
    EXPECT_EQ(shown[1].kind, ReminderKind::Lunar);
    EXPECT_EQ(shown[1].hour, HourChoice::SeventeenOClock);
    EXPECT_EQ(shown[1].note, "阴历的");
    EXPECT_TRUE(RemindersToShow(CheckKind::StartUp, "无提醒", "无提醒", TimeOfDay{10, 0, 0}).empty());
}

}  // namespace
}  // namespace qelmora::reminders
