// The calendar window's behaviour, for both programs: the presenter drives a fake view that
// records what a window would show.
#include "presenter/calendar_presenter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendarview/reminder_marks.hpp"
#include "tests/presenter/temp_folder.hpp"

namespace qelmora {
namespace {

// What the window shows, as the presenter last told it.
class FakeCalendarView : public CalendarView {
public:
    std::string year;
    std::string month;
    MonthView month_view;
    DayDetail detail;
    std::vector<int> highlighted;
    ClockTexts clock;
    int clockInterval = 0;
    int renders = 0;
    struct Message {
        presenter::UserMessage message;
        std::string yearDuringMessage;
        std::string monthDuringMessage;
    };
    std::vector<Message> messages;

    void ShowYearAndMonth(const std::string& yearCaption, const std::string& monthCaption) override {
        year = yearCaption;
        month = monthCaption;
    }
    void RenderMonthView(const MonthView& view) override {
        month_view = view;
        notices.push_back(view.holidayNotice);
        highlighted.clear();
        for (int index = 0; index < kDayCellCount; ++index) {
            if (view.cells[static_cast<std::size_t>(index)].highlighted) highlighted.push_back(index);
        }
        ++renders;
    }
    void RenderDayDetail(const DayDetail& shown) override {
        detail = shown;
        ++renders;
    }
    void HighlightDayCell(int cell) override {
        highlighted = {cell};
        ++renders;
    }
    void SetClockTexts(const ClockTexts& texts) override { clock = texts; }
    void ShowMessage(const presenter::UserMessage& message) override { messages.push_back({message, year, month}); }
    void StartClockTimer(int intervalMilliseconds) override { clockInterval = intervalMilliseconds; }
    std::vector<std::string> notices;

    [[nodiscard]] const DayCellView& Cell(int index) const { return month_view.cells[static_cast<std::size_t>(index)]; }
    // Year-month-day of the shown month and the selected day, as the panels and the detail show it.
    [[nodiscard]] std::string Shown() const { return year + "-" + month + "-" + detail.dayNumber; }
    [[nodiscard]] std::vector<int> Framed() const {
        std::vector<int> cells;
        for (int index = 0; index < kDayCellCount; ++index) {
            if (Cell(index).today) cells.push_back(index);
        }
        return cells;
    }
};

std::string DateText(const SolarDate& date) {
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

// The calendar started on 8 March 2012 at 09:05:07.
class CalendarPresenterTest : public ::testing::Test {
protected:
    LocalDateTime now{2012, 3, 8, 9, 5, 7};
    std::vector<std::string> calls;
    FakeCalendarView view;
    CalendarPresenter calendar{view, Hooks()};

    CalendarPresenter::Hooks Hooks() {
        return {[this] { return now; },
                [this](const SolarDate& day) { calls.push_back("open " + DateText(day)); },
                [this] { calls.push_back("hide"); }, nullptr};
    }

    void SetUp() override { calendar.Start(); }

    void Select(int year, int month, int day) {
        calendar.ApplyQuery(std::to_string(year), std::to_string(month));
        calendar.DayCellClick(FirstDayCell(year, month) + day - 1);
    }
    [[nodiscard]] std::string Selected() const {
        return std::to_string(calendar.Shown().year) + "-" + std::to_string(calendar.Shown().month) + "-" +
               std::to_string(calendar.SelectedDay());
    }
};

TEST_F(CalendarPresenterTest, StartsOnTodaysMonthWithTodaySelectedAndTheClockRunning) {
    struct Row {
        std::string actual;
        const char* expected;
    };
    const std::vector<Row> rows{
        {view.year, "2012"},
        {view.month, "3"},
        {view.month_view.yearName, "壬辰龙年"},
        {view.detail.dateLine, "2012年3月 星期四"},
        {view.detail.dayNumber, "8"},
        {view.detail.lunarDateLine, "壬辰龙年 二月 十六"},
        {view.detail.termLine, " 九九第五天"},
        {view.detail.monthStemBranch, "癸卯月"},
        {view.detail.dayStemBranch, "戊辰日"},
        {view.month_view.dogDaysAnnouncement, "7月18日入伏，30天伏"},
        {view.month_view.nineNinesAnnouncement, "12月22日，开始数九"},
        {view.Cell(3).caption, ""},
        {view.Cell(4).caption, "1\n初九"},
        {view.Cell(11).caption, "8\n妇女节"},
        {view.Cell(kLeapYearCell).caption, " 闰 \n4月"},
        {DayCellTooltip(view.Cell(11)), "妇女节\n九九第五天"},
        {view.clock.clock, ""},  // the clock's first texts come with its first tick
    };
    for (std::size_t row = 0; row < rows.size(); ++row) EXPECT_EQ(rows[row].actual, rows[row].expected) << "row " << row;
    EXPECT_EQ(view.highlighted, std::vector<int>{11});  // 1 March 2012 is a Thursday
    EXPECT_EQ(calendar.SelectedDay(), 8);
    EXPECT_EQ(calendar.SelectedSolarKey(), "03月08日");
    EXPECT_EQ(calendar.SelectedLunarKey(), "二月十六");
    EXPECT_EQ(view.clockInterval, 999);
}

TEST_F(CalendarPresenterTest, ClockTickWritesDateTimeAndSecondsAndTakesUpANewDate) {
    calendar.ClockTick();
    EXPECT_EQ(view.clock.clock, "2012-03-08 09:05: ");
    EXPECT_EQ(view.clock.seconds, "07");
    now = {2012, 12, 31, 23, 59, 9};
    calendar.ClockTick();
    EXPECT_EQ(view.clock.clock, "2012-12-31 23:59: ");
    EXPECT_EQ(view.clock.seconds, "09");
    EXPECT_EQ(calendar.Today(), (SolarDate{2012, 12, 31}));
}

TEST_F(CalendarPresenterTest, ClickSelectsTheDayAndFillsTheDetailPanel) {
    struct Row {
        int cell;
        int day;
        const char* dateLine;
        const char* lunarKey;
    };
    const std::vector<Row> rows{{28, 25, "2012年3月 星期日", nullptr}, {18, 15, "2012年3月 星期四", "二月廿三"}};
    for (const Row& row : rows) {
        const int rendersBefore = view.renders;
        calendar.DayCellClick(row.cell);
        EXPECT_EQ(view.highlighted, std::vector<int>{row.cell});
        EXPECT_EQ(calendar.SelectedDay(), row.day);
        const DayDetail expected = ComputeDayDetail(ShownMonth::Of(2012, 3), row.day);
        EXPECT_EQ(view.detail.dateLine, row.dateLine);
        EXPECT_EQ(view.detail.dayNumber, std::to_string(row.day));
        EXPECT_EQ(view.detail.lunarDateLine, expected.lunarDateLine);
        EXPECT_EQ(view.detail.termLine, expected.termLine);
        EXPECT_EQ(view.detail.officerAdvice, expected.officerAdvice);
        EXPECT_EQ(calendar.SelectedSolarKey(), "03月" + std::to_string(row.day) + "日");
        EXPECT_EQ(calendar.SelectedLunarKey(), row.lunarKey != nullptr ? row.lunarKey : expected.lunarKey);
        EXPECT_EQ(view.renders, rendersBefore + 2) << "the highlight, then the detail panel; the grid stays";
    }
}

TEST_F(CalendarPresenterTest, ClickOrDoubleClickOnACellWithoutADayChangesNothing) {
    const int renders = view.renders;
    for (int cell : {0, 3, 35, 40, kLeapYearCell}) {  // March 2012 fills cells 4 to 34
        calendar.DayCellClick(cell);
        calendar.DayCellDoubleClick(cell);
        EXPECT_EQ(view.renders, renders) << "cell " << cell;
        EXPECT_EQ(calendar.SelectedDay(), 8) << "cell " << cell;
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(CalendarPresenterTest, DoubleClickOpensTheEditorOnTheClickedDay) {
    calendar.DayCellClick(11 + 14);  // the press of a double-click selects first: 22 March
    calendar.DayCellDoubleClick(11 + 14);
    EXPECT_EQ(calls, std::vector<std::string>{"open 2012-3-22"});
    EXPECT_EQ(calendar.SelectedSolarKey(), "03月22日");
    EXPECT_EQ(calendar.SelectedLunarKey(), "三月初一");
    EXPECT_EQ(view.highlighted, std::vector<int>{25});
}

TEST_F(CalendarPresenterTest, StepsChangeTheYearAndTheMonth) {
    struct Row {
        bool year;
        StepDirection direction;
        const char* shownYear;
        const char* shownMonth;
    };
    const std::vector<Row> rows{
        {true, StepDirection::Up, "2013", "3"},    {false, StepDirection::Down, "2013", "2"},
        {true, StepDirection::Down, "2012", "2"},  {false, StepDirection::Up, "2012", "3"},
        {false, StepDirection::Up, "2012", "4"},
    };
    for (const Row& row : rows) {
        if (row.year) {
            calendar.YearStep(row.direction);
        } else {
            calendar.MonthStep(row.direction);
        }
        EXPECT_EQ(view.year, row.shownYear);
        EXPECT_EQ(view.month, row.shownMonth);
    }
}

TEST_F(CalendarPresenterTest, StepsWrapAtTheEndsOfTheRange) {
    calendar.ApplyQuery("2050", "12");
    calendar.MonthStep(StepDirection::Up);
    EXPECT_EQ(view.year, "1901");
    EXPECT_EQ(view.month, "1");
    EXPECT_EQ(view.month_view.yearName, "庚子鼠年");
    calendar.YearStep(StepDirection::Down);
    EXPECT_EQ(view.year, "2050");
    EXPECT_EQ(view.month, "1");
    calendar.YearStep(StepDirection::Up);
    EXPECT_EQ(view.year, "1901");
}

TEST_F(CalendarPresenterTest, SelectedDayIsLoweredToTheMonthAndStaysLowered) {
    Select(2012, 1, 31);
    ASSERT_EQ(calendar.SelectedDay(), 31);
    calendar.MonthStep(StepDirection::Up);
    EXPECT_EQ(calendar.SelectedDay(), 29);
    EXPECT_EQ(view.highlighted, std::vector<int>{31});
    calendar.MonthStep(StepDirection::Up);
    EXPECT_EQ(calendar.SelectedDay(), 29);
    EXPECT_EQ(view.detail.dateLine, "2012年3月 星期四");
}

TEST_F(CalendarPresenterTest, TodayReadsTheClockAfresh) {
    calendar.YearStep(StepDirection::Up);
    now = {2013, 2, 10, 0, 0, 1};
    calendar.GoToToday();
    EXPECT_EQ(view.year, "2013");
    EXPECT_EQ(view.month, "2");
    EXPECT_EQ(calendar.SelectedDay(), 10);
    EXPECT_EQ(view.highlighted, std::vector<int>{FirstDayCell(2013, 2) + 9});
}

TEST_F(CalendarPresenterTest, QueryShowsTheTypedMonthWithTheStartUpDaySelected) {
    now = {2013, 7, 20, 0, 0, 0};  // the query uses the day held as today (8) until a tick takes up the clock's
    calendar.ApplyQuery(" 2013 ", "02");
    EXPECT_EQ(view.year, "2013");
    EXPECT_EQ(view.month, "02");
    EXPECT_EQ(calendar.SelectedDay(), 8);
    EXPECT_EQ(view.detail.dateLine, "2013年02月 星期五");
    EXPECT_EQ(calendar.SelectedSolarKey(), "02月08日");
    calendar.MonthStep(StepDirection::Up);
    EXPECT_EQ(view.month, "3");
}

TEST(CalendarPresenterStartedOnThe30th, QueryLowersTheStartUpDayToTheMonthsLength) {
    FakeCalendarView view;
    CalendarPresenter calendar(view, {[] { return LocalDateTime{2012, 3, 30, 12, 0, 0}; }, nullptr, nullptr, nullptr});
    calendar.Start();
    calendar.ApplyQuery("2013", "2");
    EXPECT_EQ(calendar.SelectedDay(), 28);
    EXPECT_EQ(calendar.SelectedSolarKey(), "02月28日");
}

TEST_F(CalendarPresenterTest, BadQueryTellsTheUserThenShowsToday) {
    struct Row {
        const char* year;
        const char* month;
    };
    const std::vector<Row> rows{{"", ""},         {"abcd", "3"}, {"2051", "1"},     {"1900", "12"},
                                {"2012", "13"},   {"2012", "0"}, {"２０１２", "3"}, {"20 12", "3"}};
    now = {2013, 5, 20, 8, 0, 0};
    calendar.ClockTick();
    for (const Row& row : rows) {
        const std::string name = std::string("[") + row.year + "][" + row.month + "]";
        view.messages.clear();
        calendar.ApplyQuery(row.year, row.month);
        ASSERT_EQ(view.messages.size(), 1u) << name;
        EXPECT_EQ(view.messages[0].message,
                  (presenter::UserMessage{presenter::Tone::Plain, "Qelmora", "数据输入错误\n年份 1901–2050，月份 1–12", ""}))
            << name;
        EXPECT_EQ(view.messages[0].yearDuringMessage, row.year) << name << ": the panels show what was typed";
        EXPECT_EQ(view.messages[0].monthDuringMessage, row.month) << name;
        EXPECT_EQ(view.year, "2013") << name;
        EXPECT_EQ(view.month, "5") << name;
        EXPECT_EQ(calendar.SelectedDay(), 20) << name;
    }
}

TEST_F(CalendarPresenterTest, TodaysCellIsFramedApartFromTheSelection) {
    EXPECT_EQ(view.Framed(), std::vector<int>{11});  // 8 March 2012, also selected
    calendar.DayCellClick(12);
    EXPECT_EQ(view.Framed(), std::vector<int>{11});
    EXPECT_EQ(view.highlighted, std::vector<int>{12});
    calendar.MonthStep(StepDirection::Up);
    EXPECT_TRUE(view.Framed().empty());
    calendar.MonthStep(StepDirection::Down);
    EXPECT_EQ(view.Framed(), std::vector<int>{11});
}

TEST_F(CalendarPresenterTest, TheTraditionalLayerSwitchesTheGridAndItsTooltipsAtOnce) {
    calendar.ApplyQuery("2026", "2");
    const int eve = FirstDayCell(2026, 2) + 16 - 1;
    const int newYear = eve + 1;
    EXPECT_TRUE(calendar.TraditionalFestivals());
    EXPECT_EQ(view.Cell(eve).caption, "16\n除夕");
    EXPECT_EQ(view.Cell(newYear).caption, "17\n春节");
    EXPECT_EQ(DayCellTooltip(view.Cell(newYear)), "春节\n七九第四天");
    calendar.SetTraditionalFestivals(false);
    EXPECT_FALSE(calendar.TraditionalFestivals());
    EXPECT_EQ(view.Cell(eve).caption, "16\n廿九");
    EXPECT_EQ(view.Cell(newYear).caption, "17\n正月");
    EXPECT_EQ(DayCellTooltip(view.Cell(newYear)), "七九第四天");
    calendar.SetTraditionalFestivals(true);
    EXPECT_EQ(view.Cell(newYear).caption, "17\n春节");
}

TEST(CalendarPresenterReminders, DaysWithRemindersAreMarkedAndTheirTooltipsListThem) {
    std::vector<reminders::StoredReminder> stored{{"03月09日", "10,开会"}, {"二月十六", "00,农历的"}};
    FakeCalendarView view;
    CalendarPresenter calendar(view, {[] { return LocalDateTime{2012, 3, 8, 9, 5, 7}; }, nullptr, nullptr,
                                      [&] { return stored; }});
    calendar.Start();
    const auto marked = [&] {
        std::vector<int> cells;
        for (int index = 0; index < kDayCellCount; ++index) {
            if (view.Cell(index).reminderMark) cells.push_back(index);
        }
        return cells;
    };
    // 二月十六 is 8 March 2012 (cell 11); 9 March is cell 12.
    EXPECT_EQ(marked(), (std::vector<int>{11, 12}));
    EXPECT_NE(DayCellTooltip(view.Cell(12)).find("开会"), std::string::npos);
    EXPECT_NE(DayCellTooltip(view.Cell(11)).find("农历的"), std::string::npos);
    EXPECT_EQ(DayCellTooltip(view.Cell(13)).find("开会"), std::string::npos);
    stored.erase(stored.begin());
    calendar.RefreshReminderMarks();
    EXPECT_EQ(marked(), std::vector<int>{11}) << "a deleted reminder's mark goes";
    calendar.MonthStep(StepDirection::Up);
    EXPECT_TRUE(marked().empty()) << "二月十六 of 2012 lies in March";
}

TEST(CalendarPresenterBeforeStart, ShowsNothingUntilStarted) {
    LocalDateTime now{2012, 3, 8, 9, 5, 7};
    FakeCalendarView view;
    CalendarPresenter calendar(view, {[&] { return now; }, nullptr, nullptr, nullptr});
    calendar.SetTraditionalFestivals(false);
    calendar.RefreshReminderMarks();
    now = {2012, 3, 9, 0, 0, 1};
    calendar.ClockTick();
    EXPECT_EQ(view.renders, 0);
    EXPECT_EQ(view.clock.clock, "");
    EXPECT_EQ(calendar.Today(), (SolarDate{2012, 3, 9})) << "today still follows the clock";
    calendar.Start();
    EXPECT_EQ(view.Shown(), "2012-3-9");
    EXPECT_EQ(view.Cell(FirstDayCell(2012, 3) + 8).caption, "9\n十七");
    EXPECT_FALSE(calendar.TraditionalFestivals());
}

// Left open over midnight, the window takes the new date as today.
class CalendarPresenterOverMidnightTest : public ::testing::Test {
protected:
    LocalDateTime now{2026, 1, 31, 23, 59, 58};
    FakeCalendarView view;
    CalendarPresenter calendar{view, {[this] { return now; }, nullptr, nullptr, nullptr}};

    void SetUp() override { calendar.Start(); }
};

TEST_F(CalendarPresenterOverMidnightTest, TheSelectedTodayFollowsIntoTheNewDayAndMonth) {
    ASSERT_EQ(view.Shown(), "2026-1-31");
    now = {2026, 2, 1, 0, 0, 0};
    calendar.ClockTick();
    EXPECT_EQ(calendar.Today(), (SolarDate{2026, 2, 1}));
    EXPECT_EQ(view.Shown(), "2026-2-1");
    EXPECT_EQ(view.Framed(), std::vector<int>{FirstDayCell(2026, 2)});
    // The query box now selects the new today's day.
    calendar.ApplyQuery("2030", "5");
    EXPECT_EQ(view.Shown(), "2030-5-1");
}

TEST_F(CalendarPresenterOverMidnightTest, WhatTheUserWentToStaysAndOnlyTheFrameMoves) {
    calendar.DayCellClick(FirstDayCell(2026, 1) + 20 - 1);  // another day of today's month
    now = {2026, 1, 31, 23, 59, 59};
    calendar.ClockTick();
    EXPECT_EQ(calendar.Today(), (SolarDate{2026, 1, 31}));
    now = {2026, 2, 1, 0, 0, 1};
    calendar.ClockTick();
    EXPECT_EQ(view.Shown(), "2026-1-20");
    EXPECT_TRUE(view.Framed().empty());  // today lies in the next month now
    calendar.MonthStep(StepDirection::Up);
    EXPECT_EQ(view.Framed(), std::vector<int>{FirstDayCell(2026, 2)});
    // A clock set forward by days (a wake from sleep) is taken up the same way.
    now = {2026, 2, 9, 7, 30, 0};
    calendar.ClockTick();
    EXPECT_EQ(view.Framed(), std::vector<int>{FirstDayCell(2026, 2) + 8});
    EXPECT_EQ(view.Shown(), "2026-2-20");
}

TEST_F(CalendarPresenterTest, KeysMoveTheSelectedDayAndRedrawItsMonth) {
    now = {2013, 2, 10, 9, 5, 7};
    struct Row {
        const char* name;
        int year, month, day;
        CalendarKey key;
        int toYear, toMonth, toDay;
    };
    const std::vector<Row> rows{
        {"Right in the month", 2012, 3, 8, CalendarKey::Right, 2012, 3, 9},
        {"Left in the month", 2012, 3, 9, CalendarKey::Left, 2012, 3, 8},
        {"Right after 31 January", 2012, 1, 31, CalendarKey::Right, 2012, 2, 1},
        {"Left before 1 March", 2012, 3, 1, CalendarKey::Left, 2012, 2, 29},
        {"Right after 31 December", 2012, 12, 31, CalendarKey::Right, 2013, 1, 1},
        {"Right after 31 December 2050", 2050, 12, 31, CalendarKey::Right, 1901, 1, 1},
        {"Left before 1 January 1901", 1901, 1, 1, CalendarKey::Left, 2050, 12, 31},
        {"Down across a month's end", 2012, 3, 29, CalendarKey::Down, 2012, 4, 5},
        {"Up across a month's start", 2012, 3, 3, CalendarKey::Up, 2012, 2, 25},
        {"Down across the range's end", 2050, 12, 28, CalendarKey::Down, 1901, 1, 4},
        {"Page Down lowers the day", 2012, 1, 31, CalendarKey::PageDown, 2012, 2, 29},
        {"Page Up lowers the day", 2012, 3, 31, CalendarKey::PageUp, 2012, 2, 29},
        {"Page Down wraps the range", 2050, 12, 15, CalendarKey::PageDown, 1901, 1, 15},
        {"Home goes to today", 1901, 1, 1, CalendarKey::Home, 2013, 2, 10},
    };
    for (const Row& row : rows) {
        Select(row.year, row.month, row.day);
        ASSERT_EQ(calendar.SelectedDay(), row.day) << row.name;
        EXPECT_TRUE(calendar.KeyPress(row.key)) << row.name;
        EXPECT_EQ(Selected(), std::to_string(row.toYear) + "-" + std::to_string(row.toMonth) + "-" +
                                  std::to_string(row.toDay))
            << row.name;
        EXPECT_EQ(view.year, std::to_string(row.toYear)) << row.name;
        EXPECT_EQ(view.month, std::to_string(row.toMonth)) << row.name;
        EXPECT_EQ(view.highlighted, std::vector<int>{FirstDayCell(row.toYear, row.toMonth) + row.toDay - 1}) << row.name;
        const DayDetail expected = ComputeDayDetail(ShownMonth::Of(row.toYear, row.toMonth), row.toDay);
        EXPECT_EQ(view.detail.dateLine, expected.dateLine) << row.name;
        EXPECT_EQ(view.detail.lunarDateLine, expected.lunarDateLine) << row.name;
        EXPECT_EQ(calendar.SelectedSolarKey(), expected.solarKey) << row.name;
        EXPECT_EQ(calendar.SelectedLunarKey(), expected.lunarKey) << row.name;
    }
}

TEST_F(CalendarPresenterTest, PageStepsKeepTheLoweredDayAsTheMonthStepDoes) {
    Select(2012, 1, 31);
    calendar.KeyPress(CalendarKey::PageDown);
    calendar.KeyPress(CalendarKey::PageDown);
    EXPECT_EQ(Selected(), "2012-3-29");
    calendar.KeyPress(CalendarKey::PageUp);
    calendar.KeyPress(CalendarKey::PageUp);
    EXPECT_EQ(Selected(), "2012-1-29");
}

TEST_F(CalendarPresenterTest, EnterOpensTheEditorOnTheSelectedDay) {
    Select(2012, 3, 25);
    calendar.KeyPress(CalendarKey::Right);
    EXPECT_TRUE(calendar.KeyPress(CalendarKey::Enter));
    calendar.KeyPress(CalendarKey::PageDown);
    calendar.KeyPress(CalendarKey::Enter);
    EXPECT_EQ(calls, (std::vector<std::string>{"open 2012-3-26", "open 2012-4-26"}));
}

TEST_F(CalendarPresenterTest, EscapeAsksForTheWindowToHideAndChangesNothingElse) {
    const int renders = view.renders;
    EXPECT_TRUE(calendar.KeyPress(CalendarKey::Escape));
    EXPECT_EQ(calls, std::vector<std::string>{"hide"});
    EXPECT_EQ(view.renders, renders);
    EXPECT_EQ(Selected(), "2012-3-8");
}

}  // namespace
}  // namespace qelmora

namespace qelmora {
namespace {

// The official holiday layer, on 8 March 2012 with a shipped folder that holds 2012 and an empty
// user folder.
class CalendarPresenterHolidayTest : public ::testing::Test {
protected:
    presenter::testing::TempFolder shipped;
    presenter::testing::TempFolder user;
    LocalDateTime now{2012, 3, 8, 9, 5, 7};
    FakeCalendarView view;
    CalendarPresenter calendar{view, {[this] { return now; }, nullptr, nullptr, nullptr}};

    void SetUp() override {
        presenter::testing::WriteBytes(shipped.Path() / "2012.txt",
                                       "year 2012\n2012-03-31 work 清明节\n2012-04-02 off 清明节\n");
        calendar.SetHolidayFolders({shipped.Path(), user.Path()});
        calendar.Start();
    }
    [[nodiscard]] const DayCellView& Day(int month, int day) const {
        return view.Cell(FirstDayCell(calendar.Shown().year, month) + day - 1);
    }
    [[nodiscard]] int Badges() const {
        int badges = 0;
        for (const DayCellView& cell : view.month_view.cells) badges += cell.holidayBadge != HolidayBadge::None;
        return badges;
    }
};

TEST_F(CalendarPresenterHolidayTest, OffUntilSwitchedOnThenBadgesAndTooltipsAndOffIsTheGridWithoutTheLayer) {
    calendar.ApplyQuery("2012", "4");
    EXPECT_FALSE(calendar.HolidayLayerOn());
    EXPECT_EQ(Badges(), 0);
    const MonthView withoutLayer = view.month_view;

    calendar.SetHolidayLayer(true);
    EXPECT_EQ(Day(4, 2).holidayBadge, HolidayBadge::Off);
    EXPECT_EQ(Day(4, 2).holidayLine, "清明节 · 休");
    EXPECT_EQ(DayCellTooltip(Day(4, 2)).rfind("清明节 · 休", 0), 0U);
    EXPECT_EQ(Badges(), 1);
    calendar.MonthStep(StepDirection::Down);
    EXPECT_EQ(Day(3, 31).holidayBadge, HolidayBadge::Work);
    EXPECT_EQ(Day(3, 31).holidayLine, "清明节 · 调休上班");
    EXPECT_EQ(view.notices.back(), "");

    calendar.MonthStep(StepDirection::Up);
    calendar.SetHolidayLayer(false);
    EXPECT_EQ(view.month_view.cells, withoutLayer.cells);
    EXPECT_EQ(view.month_view.holidayNotice, "");
    EXPECT_EQ(view.notices.back(), "");
}

// The notice names a missing schedule of the current and the next year only.
TEST_F(CalendarPresenterHolidayTest, AYearWithoutScheduleShowsNoBadgesAndTheNoticeOnlyForThisYearAndTheNext) {
    struct Row {
        const char* year;
        const char* notice;
    };
    const std::vector<Row> rows{
        {"2012", ""},
        {"2013", "尚未载入2013年的节假日安排，可在托盘菜单中选择“更新节假日安排…”。"},
        {"2014", ""},
        {"2011", ""},
        {"2006", ""},
    };
    calendar.SetHolidayLayer(true);
    for (const Row& row : rows) {
        calendar.ApplyQuery(row.year, "1");
        EXPECT_EQ(view.notices.back(), row.notice) << row.year;
        EXPECT_EQ(view.month_view.holidayNotice, row.notice) << row.year;
        if (std::string(row.year) != "2012") {
            EXPECT_EQ(Badges(), 0) << row.year;
        }
    }
    std::filesystem::remove(shipped.Path() / "2012.txt");
    calendar.ReloadHolidays();
    calendar.ApplyQuery("2012", "4");
    EXPECT_EQ(view.notices.back(), "尚未载入2012年的节假日安排，可在托盘菜单中选择“更新节假日安排…”。");
    EXPECT_EQ(Badges(), 0);
}

// Schedules are read once per shown year; an installed update shows after ReloadHolidays.
TEST_F(CalendarPresenterHolidayTest, AYearInstalledInTheUserFolderShowsAfterTheReload) {
    calendar.SetHolidayLayer(true);
    calendar.ApplyQuery("2013", "2");
    ASSERT_EQ(Badges(), 0);
    presenter::testing::WriteBytes(user.Path() / "2013.txt", "year 2013\n2013-02-10 off 春节\n");
    calendar.MonthStep(StepDirection::Up);
    calendar.MonthStep(StepDirection::Down);
    EXPECT_EQ(Badges(), 0) << "read once until reloaded";
    calendar.ReloadHolidays();
    EXPECT_EQ(Day(2, 10).holidayBadge, HolidayBadge::Off);
    EXPECT_EQ(view.notices.back(), "");
}

}  // namespace
}  // namespace qelmora
