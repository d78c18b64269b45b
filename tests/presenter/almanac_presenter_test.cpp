// The almanac window's behaviour, for both programs: the presenter drives a fake view that
// records what a window would show; the calendar opens it from the detail panel's almanac line
// and from a day cell's right-click.
#include "presenter/almanac_presenter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendarview/month_view_model.hpp"
#include "presenter/calendar_presenter.hpp"
#include "tests/presenter/fake_views.hpp"

namespace qelmora {
namespace {

// What the almanac window shows, as the presenter last told it, and whether it is shown.
class FakeAlmanacView : public AlmanacView {
public:
    bool shown = false;
    AlmanacDetail detail;
    int shows = 0;

    void ShowAlmanac(const AlmanacDetail& told) override {
        detail = told;
        shown = true;
        ++shows;
    }
    void CloseAlmanac() override { shown = false; }

    // The text of the line with this label, or empty.
    [[nodiscard]] std::string Line(const std::string& label) const {
        for (const AlmanacLine& line : detail.lines) {
            if (line.label == label) return line.text;
        }
        return {};
    }
};

TEST(AlmanacPresenter, OpensOnTheDayAndEscapeClosesIt) {
    FakeAlmanacView view;
    AlmanacPresenter almanac(view);
    almanac.Open({2026, 12, 17});
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(view.detail.title, "黄历");
    EXPECT_EQ(view.detail.dateLine, "2026年12月17日 星期四");
    EXPECT_EQ(view.detail.stemBranchLine, "丙午年 庚子月 乙丑日");
    EXPECT_EQ(view.Line("冲煞"), "冲羊(己未) 煞东");
    EXPECT_EQ(view.Line("彭祖百忌"), "乙不栽植千株不长 丑不冠带主不还乡");
    EXPECT_EQ(view.Line("星宿"), "斗木獬 吉");
    EXPECT_EQ(view.Line("胎神"), "碓磨厕外东南");
    EXPECT_EQ(view.Line("物候"), "荔挺出");
    EXPECT_EQ(view.detail.hours[0].stemBranch, "丙子");
    EXPECT_EQ(almanac.Day(), (SolarDate{2026, 12, 17}));

    EXPECT_TRUE(almanac.KeyPress(AlmanacKey::Escape));
    EXPECT_FALSE(view.shown);
    EXPECT_FALSE(almanac.Day().has_value());
}

TEST(AlmanacPresenter, AnOpenWindowTakesTheNewDayInPlace) {
    FakeAlmanacView view;
    AlmanacPresenter almanac(view);
    almanac.Open({2026, 12, 17});
    almanac.Open({2012, 5, 1});
    EXPECT_EQ(view.shows, 2);
    EXPECT_EQ(view.detail.dateLine, "2012年5月1日 星期二");
    EXPECT_EQ(view.Line("宜忌"), "日值月破 大事不宜");
    almanac.Closed();
    EXPECT_FALSE(almanac.Day().has_value());
}

TEST(AlmanacPresenter, NoDayOfTheCalendarOpensNothing) {
    FakeAlmanacView view;
    AlmanacPresenter almanac(view);
    for (const SolarDate day : {SolarDate{1900, 12, 31}, {2051, 1, 1}, {2026, 2, 29}, {2026, 13, 1}, {2026, 1, 0}}) {
        almanac.Open(day);
        EXPECT_EQ(view.shows, 0) << day.year << "-" << day.month << "-" << day.day;
    }
    EXPECT_FALSE(almanac.Day().has_value());
}

// The calendar started on 17 December 2026, with the almanac window given.
class CalendarOpensTheAlmanac : public ::testing::Test {
protected:
    presenter::testing::FakeCalendarView calendarView;
    FakeAlmanacView almanacView;
    AlmanacPresenter almanac{almanacView};
    CalendarPresenter calendar{calendarView, {[] { return LocalDateTime{2026, 12, 17, 9, 0, 0}; }, nullptr, nullptr, nullptr}};

    void SetUp() override {
        calendar.SetAlmanac(&almanac);
        calendar.Start();
    }
};

TEST_F(CalendarOpensTheAlmanac, FromTheAlmanacLineOnTheSelectedDay) {
    calendar.AlmanacLineClick();
    EXPECT_TRUE(almanacView.shown);
    EXPECT_EQ(almanac.Day(), (SolarDate{2026, 12, 17}));
}

TEST_F(CalendarOpensTheAlmanac, FromARightClickOnTheDayClicked) {
    const int cell = FirstDayCell(2026, 12) + 24;  // the 25th
    calendar.DayCellRightClick(cell);
    EXPECT_EQ(calendar.SelectedDay(), 25) << "the day is selected as by a click";
    EXPECT_TRUE(almanacView.shown);
    EXPECT_EQ(almanac.Day(), (SolarDate{2026, 12, 25}));
    EXPECT_EQ(almanacView.detail.dateLine, "2026年12月25日 星期五");
}

TEST_F(CalendarOpensTheAlmanac, NotFromACellWithoutADay) {
    calendar.DayCellRightClick(FirstDayCell(2026, 12) - 1);
    calendar.DayCellRightClick(41);
    EXPECT_FALSE(almanacView.shown);
    EXPECT_EQ(calendar.SelectedDay(), 17);
}

}  // namespace
}  // namespace qelmora
