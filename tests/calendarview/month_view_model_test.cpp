#include "calendarview/month_view_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendarview/navigation.hpp"

namespace qelmora {
namespace {

std::string CellCaption(int year, int month, int cell, bool traditionalFestivals = true) {
    return ComputeMonthView(ShownMonth::Of(year, month), 1, traditionalFestivals).cells[static_cast<std::size_t>(cell)].caption;
}

const DayCellView& CellOfDay(const MonthView& view, int year, int month, int day) {
    return view.cells[static_cast<std::size_t>(FirstDayCell(year, month) + day - 1)];
}

TEST(MonthViewModel, February2012PlacesItsDaysFromCell3ToCell31) {
    const MonthView view = ComputeMonthView(ShownMonth::Of(2012, 2), 1);
    EXPECT_EQ(view.cells[2].caption, "");
    EXPECT_EQ(view.cells[3].caption, "1\n初十");
    EXPECT_EQ(view.cells[31].caption, "29\n初八");
    EXPECT_EQ(view.cells[32].caption, "");
    EXPECT_EQ(view.cells[41].caption, " 闰 \n4月");
    EXPECT_EQ(view.yearName, "壬辰龙年");
}

// With the traditional layer off the grid shows what it always showed, with leap months marked.
TEST(MonthViewModel, NameLineTakesFestivalOverTermOverMonthName) {
    struct Row {
        int year, month, day;
        std::string caption;
    };
    const std::vector<Row> rows{
        {2012, 4, 4, "4\n清明节"},   // 清明 and the festival on one day: the festival wins
        {2023, 4, 4, "4\n清明节"},   // the festival without the term
        {2023, 4, 5, "5\n清明"},     // the term the day after
        {2012, 1, 23, "23\n正月"},   // lunar new year: the month name
        {2012, 5, 21, "21\n闰四月"}, // first day of the leap fourth month: marked as such
        {2012, 2, 4, "4\n立春"},     // a term
        {2012, 2, 14, "14\n情人节"}, // a festival on an ordinary lunar day
        {2012, 2, 22, "22\n二月"},   // a lunar month's first day
        {2012, 3, 8, "8\n妇女节"},
        {2012, 3, 9, "9\n十七"},
        {2012, 1, 1, "1\n元旦"},
    };
    for (const Row& row : rows) {
        const int cell = FirstDayCell(row.year, row.month) + row.day - 1;
        EXPECT_EQ(CellCaption(row.year, row.month, cell, false), row.caption)
            << row.year << "-" << row.month << "-" << row.day;
    }
}

// A leap month's first day names the leap month, and the panel's lunar date line says 闰; the
// reminder key of the day stays that of the ordinary month.
TEST(MonthViewModel, LeapMonthsAreMarkedInTheGridAndThePanel) {
    struct Row {
        int year, month, day;
        std::string nameLine;
        std::string lunarDateLine;
        std::string lunarKey;
    };
    const std::vector<Row> rows{
        {2033, 11, 22, "小雪", "癸丑牛年 冬月 初一", "冬月初一"},  // the term wins in the grid
        {2033, 12, 22, "闰冬月", "癸丑牛年 闰冬月 初一", "冬月初一"},
        {2033, 12, 23, "初二", "癸丑牛年 闰冬月 初二", "冬月初二"},
        {2020, 5, 23, "闰四月", "庚子鼠年 闰四月 初一", "四月初一"},
        {2012, 5, 21, "闰四月", "壬辰龙年 闰四月 初一", "四月初一"},
        {2012, 6, 19, "五月", "壬辰龙年 五月 初一", "五月初一"},  // the month after the leap month
    };
    for (const bool traditional : {true, false}) {
        for (const Row& row : rows) {
            const MonthView view = ComputeMonthView(ShownMonth::Of(row.year, row.month), row.day, traditional);
            EXPECT_EQ(CellOfDay(view, row.year, row.month, row.day).caption, std::to_string(row.day) + "\n" + row.nameLine)
                << row.year << "-" << row.month << "-" << row.day;
            EXPECT_EQ(view.detail.lunarDateLine, row.lunarDateLine) << row.year << "-" << row.month << "-" << row.day;
            EXPECT_EQ(view.detail.lunarKey, row.lunarKey) << row.year << "-" << row.month << "-" << row.day;
        }
    }
}

// Day 20 reads 二十 wherever it is shown; only the reminder key keeps 廿十.
TEST(MonthViewModel, DayTwentyIsWrittenAsChineseWritesIt) {
    const MonthView view = ComputeMonthView(ShownMonth::Of(2012, 6), 9);  // 2012-06-09: 闰四月二十
    EXPECT_EQ(CellOfDay(view, 2012, 6, 9).caption, "9\n二十");
    EXPECT_EQ(view.detail.lunarDateLine, "壬辰龙年 闰四月 二十");
    EXPECT_EQ(view.detail.lunarKey, "四月廿十");
    // 2020-08-14, the twentieth day of a 20-day 中伏.
    const MonthView august = ComputeMonthView(ShownMonth::Of(2020, 8), 14);
    EXPECT_EQ(CellOfDay(august, 2020, 8, 14).hint, "中伏第二十天");
    EXPECT_EQ(august.detail.termLine, " 中伏第二十天");
}

// The traditional layer, on and off, against the festival dates of the observatory's tables.
TEST(MonthViewModel, TheTraditionalLayerNamesTheFestivalsFirst) {
    struct Row {
        int year, month, day;
        std::string on;
        std::string off;
    };
    const std::vector<Row> rows{
        {2026, 2, 16, "除夕", "廿九"},      // the 廿九 of a 29-day 腊月
        {2026, 2, 17, "春节", "正月"},
        {2026, 2, 14, "情人节", "情人节"},
        {2026, 2, 4, "立春", "立春"},
        {2026, 4, 4, "十七", "清明节"},     // the fixed date without the term
        {2026, 4, 5, "清明节", "清明"},     // the term's day
        {2028, 5, 28, "端午节", "初五"},
        {2028, 6, 27, "初五", "初五"},      // 闰五月初五: no festival
        {2028, 6, 23, "闰五月", "闰五月"},
        {2024, 2, 9, "除夕", "三十"},       // the 三十 of a 30-day 腊月
        {2024, 2, 8, "廿九", "廿九"},
        {1901, 1, 27, "腊八节", "初八"},    // lunar 1900
        {1901, 1, 1, "元旦", "元旦"},
        {2050, 12, 31, "十八", "十八"},
        {2050, 12, 25, "十二", "十二"},
    };
    for (const Row& row : rows) {
        const ShownMonth shown = ShownMonth::Of(row.year, row.month);
        EXPECT_EQ(CellOfDay(ComputeMonthView(shown, 1, true), row.year, row.month, row.day).caption,
                  std::to_string(row.day) + "\n" + row.on)
            << row.year << "-" << row.month << "-" << row.day;
        EXPECT_EQ(CellOfDay(ComputeMonthView(shown, 1, false), row.year, row.month, row.day).caption,
                  std::to_string(row.day) + "\n" + row.off)
            << row.year << "-" << row.month << "-" << row.day;
    }
}

TEST(MonthViewModel, TheTooltipNamesEveryFestivalWithTheHint) {
    struct Row {
        int year, month, day;
        std::string on;
        std::string off;
    };
    const std::vector<Row> rows{
        {2010, 2, 14, "春节\n情人节\n六九第九天", "六九第九天"},
        {2026, 2, 16, "除夕\n七九第三天", "七九第三天"},
        {2026, 4, 5, "清明节", ""},
        {2026, 4, 4, "", ""},
        {2026, 10, 1, "国庆节", ""},
        {2020, 7, 22, "头伏第七天", "头伏第七天"},
    };
    for (const Row& row : rows) {
        const ShownMonth shown = ShownMonth::Of(row.year, row.month);
        const DayCellView on = CellOfDay(ComputeMonthView(shown, 1, true), row.year, row.month, row.day);
        const DayCellView off = CellOfDay(ComputeMonthView(shown, 1, false), row.year, row.month, row.day);
        EXPECT_EQ(on.tooltip, row.on) << row.year << "-" << row.month << "-" << row.day;
        EXPECT_EQ(off.tooltip, row.off) << row.year << "-" << row.month << "-" << row.day;
        EXPECT_EQ(on.hint, off.hint) << row.year << "-" << row.month << "-" << row.day;
    }
}

TEST(MonthViewModel, TodaysCellIsMarkedApartFromTheSelection) {
    const MonthView view = ComputeMonthView(ShownMonth::Of(2026, 2), 3, true, CalendarDay{2026, 2, 17});
    for (int cell = 0; cell < kDayCellCount; ++cell) {
        const DayCellView& dayCell = view.cells[static_cast<std::size_t>(cell)];
        EXPECT_EQ(dayCell.today, DayAtCell(2026, 2, cell) == 17) << cell;
        EXPECT_EQ(dayCell.highlighted, DayAtCell(2026, 2, cell) == 3) << cell;
    }
    for (const MonthView& other : {ComputeMonthView(ShownMonth::Of(2026, 3), 17, true, CalendarDay{2026, 2, 17}),
                                   ComputeMonthView(ShownMonth::Of(2025, 2), 17, true, CalendarDay{2026, 2, 17}),
                                   ComputeMonthView(ShownMonth::Of(2026, 2), 17)}) {
        for (const DayCellView& cell : other.cells) EXPECT_FALSE(cell.today);
    }
}

TEST(MonthViewModel, LeapYearCellLooksAtTheLunarLeapMonthOnlyInGregorianLeapYears) {
    struct Row {
        int year;
        std::string caption;
    };
    const std::vector<Row> rows{
        {2012, " 闰 \n4月"},  // leap year, lunar leap month 4
        {2020, " 闰 \n4月"},
        {2000, "闰年"},        // leap by the 400 rule, no lunar leap month
        {2023, "平年"},        // common year although lunar 2023 has a leap second month
        {2001, "平年"},        // common year although lunar 2001 has a leap fourth month
        {1901, "平年"},
        {2050, "平年"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LeapYearCaption(row.year), row.caption) << row.year;
        EXPECT_EQ(CellCaption(row.year, 6, kLeapYearCell), row.caption) << row.year;
    }
}

TEST(MonthViewModel, YearNameOfJanuaryIsTheLunarYearOfTheDecemberBefore) {
    struct Row {
        int year, month;
        std::string yearName;
    };
    const std::vector<Row> rows{
        {2012, 1, "辛卯兔年"},  // lunar 2012 begins on 23 January, January still names 2011
        {2012, 2, "壬辰龙年"},
        {2012, 12, "壬辰龙年"},
        {1901, 1, "庚子鼠年"},  // the lunar year of 1 December 1900
        {1901, 2, "辛丑牛年"},
        {2050, 12, "庚午马年"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ComputeMonthView(ShownMonth::Of(row.year, row.month), 1).yearName, row.yearName)
            << row.year << "-" << row.month;
    }
}

TEST(MonthViewModel, HintPassIsChosenByTheMonthNumberNotItsCaption) {
    // A month typed as "07" is July: its days carry the dog-days texts.
    const MonthView view = ComputeMonthView(ShownMonth{2020, 7, "2020", "07"}, 22);
    const auto cell = static_cast<std::size_t>(FirstDayCell(2020, 7) + 22 - 1);
    EXPECT_EQ(view.cells[cell].hint, "头伏第七天");
    EXPECT_EQ(view.detail.termLine, "大暑 头伏第七天");
    EXPECT_EQ(view.detail.dateLine, "2020年07月 星期三");
}

TEST(MonthViewModel, HintsFollowTheNineNinesAndTheDogDays) {
    struct Row {
        int year, month, day;
        std::string hint;
    };
    const std::vector<Row> rows{
        {2013, 3, 12, "九九第九天"},  // the 81st day of the count
        {2013, 3, 13, ""},
        {2012, 12, 21, ""},           // the winter solstice itself
        {2012, 12, 22, "一九第一天"}, // the day after it opens the count
        {2012, 1, 1, "二九第一天"},
        {2012, 6, 30, ""},            // June gets no hints
        {2012, 7, 18, "头伏第一天"},
        {2012, 8, 7, "末伏第一天"},   // the start of autumn is itself a 庚 day
        {2012, 9, 1, ""},
    };
    for (const Row& row : rows) {
        const MonthView view = ComputeMonthView(ShownMonth::Of(row.year, row.month), 1);
        const auto cell = static_cast<std::size_t>(FirstDayCell(row.year, row.month) + row.day - 1);
        EXPECT_EQ(view.cells[cell].hint, row.hint) << row.year << "-" << row.month << "-" << row.day;
    }
}

TEST(MonthViewModel, AnnouncementsAreWrittenForEveryMonthOfTheYear) {
    for (int month = 1; month <= 12; ++month) {
        const MonthView view = ComputeMonthView(ShownMonth::Of(2012, month), 1);
        EXPECT_EQ(view.dogDaysAnnouncement, "7月18日入伏，30天伏") << month;
        EXPECT_EQ(view.nineNinesAnnouncement, "12月22日，开始数九") << month;
    }
}

TEST(MonthViewModel, SelectedDayIsLoweredToTheMonthLengthAndStaysLowered) {
    ShownMonth shown = ShownMonth::Of(2012, 1);
    MonthView view = ComputeMonthView(shown, 31);
    EXPECT_EQ(view.selectedDay, 31);

    shown = StepMonth(shown, StepDirection::Up);
    view = ComputeMonthView(shown, view.selectedDay);
    EXPECT_EQ(view.selectedDay, 29);
    EXPECT_TRUE(view.cells[31].highlighted);
    EXPECT_EQ(view.detail.dayNumber, "29");

    shown = StepMonth(shown, StepDirection::Up);
    view = ComputeMonthView(shown, view.selectedDay);
    EXPECT_EQ(view.selectedDay, 29);
    EXPECT_EQ(view.detail.solarKey, "03月29日");
}

TEST(MonthViewModel, DayAtCellFindsTheDayWhateverTheWeekdayOfTheFirst) {
    struct Row {
        int year, month, cell;
        std::optional<int> day;
    };
    const std::vector<Row> rows{
        {2012, 2, 3, 1},  {2012, 2, 31, 29}, {2012, 2, 2, std::nullopt}, {2012, 2, 32, std::nullopt},
        {2012, 2, 41, std::nullopt},         {2012, 12, 36, 31},  // 1 December 2012 is a Saturday
        {2012, 12, 37, std::nullopt},        {2012, 12, 40, std::nullopt},
        {2012, 7, 0, 1},  {2012, 7, -1, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DayAtCell(row.year, row.month, row.cell), row.day) << row.year << "-" << row.month << " cell " << row.cell;
    }
}

// Over the whole range: one highlighted cell, the one of the selected day; cells 37 to 40 never
// hold a day; the detail panel describes the selected day.
TEST(MonthViewModel, EveryMonthOfTheRangeKeepsTheGridInvariants) {
    for (int year = 1901; year <= 2050; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const MonthView view = ComputeMonthView(ShownMonth::Of(year, month), 31);
            int highlighted = 0;
            for (int cell = 0; cell < kDayCellCount; ++cell) {
                if (view.cells[static_cast<std::size_t>(cell)].highlighted) {
                    ++highlighted;
                    EXPECT_EQ(DayAtCell(year, month, cell), view.selectedDay) << year << "-" << month;
                }
            }
            EXPECT_EQ(highlighted, 1) << year << "-" << month;
            for (int cell = 37; cell < kLeapYearCell; ++cell) {
                EXPECT_EQ(view.cells[static_cast<std::size_t>(cell)], DayCellView{}) << year << "-" << month;
            }
            EXPECT_FALSE(view.cells[kLeapYearCell].caption.empty()) << year;
            EXPECT_EQ(view.detail.dayNumber, std::to_string(view.selectedDay)) << year << "-" << month;
        }
    }
}

}  // namespace
}  // namespace qelmora

namespace qelmora {
namespace {

// Part of the 2026 schedule: 春节 from 15 to 23 February, with 14 and 28 February worked.
holidays::HolidaySchedule Spring2026() {
    holidays::HolidayYear year{2026, {}, {}};
    year.days.push_back({{2026, 2, 14}, holidays::DayKind::Work, "春节"});
    for (int day = 15; day <= 23; ++day) year.days.push_back({{2026, 2, day}, holidays::DayKind::Off, "春节"});
    year.days.push_back({{2026, 2, 28}, holidays::DayKind::Work, "春节"});
    holidays::HolidaySchedule schedule;
    schedule.Add(year);
    return schedule;
}

TEST(MonthViewModelHolidays, DaysOffAndAdjustedWorkingDaysCarryTheirBadgeAndTooltipLine) {
    const holidays::HolidaySchedule schedule = Spring2026();
    const MonthView view =
        ComputeMonthView(ShownMonth::Of(2026, 2), 1, true, CalendarDay{2026, 2, 1}, HolidayLayer{true, &schedule});
    const MonthView plain = ComputeMonthView(ShownMonth::Of(2026, 2), 1, true, CalendarDay{2026, 2, 1});
    struct Row {
        int day;
        HolidayBadge badge;
        std::string line;  // the tooltip's first line, before what it showed without the layer
    };
    const std::vector<Row> rows{
        {17, HolidayBadge::Off, "春节 · 休"},         // a day off that is also a festival
        {21, HolidayBadge::Off, "春节 · 休"},         // a Saturday off
        {14, HolidayBadge::Work, "春节 · 调休上班"},  // a Saturday worked
        {28, HolidayBadge::Work, "春节 · 调休上班"},
        {7, HolidayBadge::None, ""},                 // a plain Saturday
        {8, HolidayBadge::None, ""},                 // a plain Sunday
        {24, HolidayBadge::None, ""},                // the day after the holiday
    };
    for (const Row& row : rows) {
        const DayCellView& cell = CellOfDay(view, 2026, 2, row.day);
        const std::string before = CellOfDay(plain, 2026, 2, row.day).tooltip;
        EXPECT_EQ(cell.holidayBadge, row.badge) << row.day;
        EXPECT_EQ(cell.holidayLine, row.line) << row.day;
        EXPECT_EQ(cell.tooltip, row.line.empty() ? before : row.line + "\n" + before) << row.day;
    }
    EXPECT_EQ(CellOfDay(plain, 2026, 2, 17).tooltip, "春节\n七九第四天");
    EXPECT_EQ(HolidayBadgeText(CellOfDay(view, 2026, 2, 17).holidayBadge), "休");
    EXPECT_EQ(HolidayBadgeText(CellOfDay(view, 2026, 2, 14).holidayBadge), "班");
    EXPECT_EQ(CellOfDay(view, 2026, 2, 17).caption, "17\n春节");
    EXPECT_EQ(view.holidayNotice, "");
}

// Switched off, or without data for the month, the layer leaves every cell as it was.
TEST(MonthViewModelHolidays, OffOrWithoutDataTheGridIsTheSameAsWithoutTheLayer) {
    const holidays::HolidaySchedule schedule = Spring2026();
    const holidays::HolidaySchedule empty;
    const CalendarDay today{2026, 2, 10};
    for (const auto& [month, layer] : std::vector<std::pair<int, HolidayLayer>>{
             {2, HolidayLayer{false, &schedule}}, {2, HolidayLayer{true, &empty}}, {3, HolidayLayer{true, &schedule}},
             {2, HolidayLayer{true, nullptr}}}) {
        const MonthView plain = ComputeMonthView(ShownMonth::Of(2026, month), 5, true, today);
        const MonthView layered = ComputeMonthView(ShownMonth::Of(2026, month), 5, true, today, layer);
        EXPECT_EQ(layered.cells, plain.cells) << month << " " << layer.on;
    }
}

TEST(MonthViewModelHolidays, TheNoticeNamesAMissingScheduleOfTheCurrentAndTheNextYearOnly) {
    const holidays::HolidaySchedule schedule = Spring2026();
    struct Row {
        int shownYear;
        int todayYear;
        bool notice;
    };
    const std::vector<Row> rows{
        {2026, 2026, false},  // loaded
        {2027, 2026, true},   // the next year, not loaded
        {2028, 2026, false},  // further ahead: nothing
        {2025, 2026, false},  // an earlier year: nothing
        {2006, 2026, false},  // before the schedules begin: nothing
        {2027, 2027, true},   // the current year, not loaded
    };
    for (const Row& row : rows) {
        const MonthView view = ComputeMonthView(ShownMonth::Of(row.shownYear, 5), 1, true,
                                                CalendarDay{row.todayYear, 5, 1}, HolidayLayer{true, &schedule});
        EXPECT_EQ(!view.holidayNotice.empty(), row.notice) << row.shownYear << " seen in " << row.todayYear;
        if (row.notice) {
            EXPECT_NE(view.holidayNotice.find(std::to_string(row.shownYear) + "年"), std::string::npos);
            EXPECT_EQ(view.holidayNotice, "尚未载入" + std::to_string(row.shownYear) + "年的节假日安排，可在托盘菜单中选择“更新节假日安排…”。");
        }
    }
    const MonthView off = ComputeMonthView(ShownMonth::Of(2027, 5), 1, true, CalendarDay{2026, 5, 1},
                                           HolidayLayer{false, &schedule});
    EXPECT_EQ(off.holidayNotice, "");
}

}  // namespace
}  // namespace qelmora
