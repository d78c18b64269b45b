/*
 * Drives the almanac window through the calendar window with simulated mouse, context-menu and key
 * events, then reads the labels back. Every test gets a fresh calendar with a fixed clock, so the
 * expected dates and almanac texts are the same on whatever day the tests run.
 */
#include "app/almanac_dialog.hpp"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "app/calendar_window.hpp"
#include "calendarview/almanac_window_layout.hpp"
#include "calendarview/month_view_model.hpp"
#include "qtsupport/design_look.hpp"
#include "tests/support/qt_literal.hpp"
#include "tests/support/screenshot.hpp"

namespace qelmora {
namespace {

using testing::Q;

// The calendar window built on a host on 17 December 2026, with its almanac window.
class AlmanacDialogTest : public ::testing::Test {
protected:
    QWidget host;
    // Declared after the host, so it is destroyed before the widget it was built on.
    xDate calendar{[] { return LocalDateTime{2026, 12, 17, 9, 0, 0}; }};

    void SetUp() override {
        host.resize(572, 412);
        calendar.BuildCalendarWindow(&host, 10, 10);
        host.show();
    }
    // A failed assertion can leave a test early with the almanac still open, so it is hidden here.
    void TearDown() override { calendar.Almanac().hide(); }

    AlmanacDialog& Almanac() { return calendar.Almanac(); }
    // Waits, boundedly, for the window to be shown or hidden.
    bool BecomesVisible(bool visible) {
        // Qt's events are processed while waiting; after 5000 ms without the change the result is
        // false and the test fails instead of hanging.
        return QTest::qWaitFor([&] { return Almanac().isVisible() == visible; }, 5000);
    }
};

TEST_F(AlmanacDialogTest, AClickOnTheAlmanacLineOpensItAndEscapeClosesIt) {
    // Starting hidden shows that the click is what opens the window.
    ASSERT_FALSE(Almanac().isVisible());
    QTest::mouseClick(calendar.CalendarCells[cell::OfficerLabel], Qt::LeftButton);
    ASSERT_TRUE(BecomesVisible(true));
    EXPECT_EQ(Almanac().windowTitle(), Q("黄历"));
    EXPECT_EQ(Almanac().Labels[layout::kAlmanacDateLabel]->text(), Q("2026年12月17日 星期四"));
    EXPECT_EQ(Almanac().Labels[layout::kAlmanacStemBranchLabel]->text(), Q("丙午年 庚子月 乙丑日"));
    EXPECT_EQ(Almanac().Labels[layout::AlmanacLineLabelIndex(4)]->text(), Q("冲煞"));
    EXPECT_EQ(Almanac().Labels[layout::AlmanacLineTextIndex(4)]->text(), Q("冲羊(己未) 煞东"));
    EXPECT_EQ(Almanac().Labels[layout::AlmanacHourCellIndex(0)]->text(), Q("子时\n23-01\n丙子\n天刑 凶"));
    EXPECT_EQ(Almanac().Labels[layout::AlmanacHourCellIndex(2)]->palette().color(QPalette::Window), look::Colour(layout::kAlmanacLuckyHour));
    EXPECT_EQ(Almanac().size(), QSize(layout::kAlmanacClient.width, layout::kAlmanacClient.height));
    const layout::Box place = layout::AlmanacLineText(4).place;
    EXPECT_EQ(Almanac().Labels[layout::AlmanacLineTextIndex(4)]->geometry(), QRect(place.left, place.top, place.width, place.height));
    testing::SaveScreenshotIfAsked(Almanac(), QStringLiteral("almanac-window"));

    QTest::keyClick(&Almanac(), Qt::Key_Escape);
    EXPECT_TRUE(BecomesVisible(false));
    // Closing must also clear the presenter's day, not just hide the window.
    EXPECT_FALSE(Almanac().Presenter().Day().has_value());
}

TEST_F(AlmanacDialogTest, ARightClickOnADayOpensItOnThatDay) {
    // Day 1 sits in the first day cell, so an offset of 24 is day 25. That is eight days after
    // Thursday the 17th, hence the Friday expected below.
    QLabel* cell = calendar.CalendarCells[static_cast<std::size_t>(FirstDayCell(2026, 12) + 24)];
    // The event carries both the position inside the cell and the matching global one, and is sent
    // straight to the cell so that its acceptance can be checked afterwards.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(10, 10), cell->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(cell, &rightClick);
    ASSERT_TRUE(BecomesVisible(true));
    EXPECT_TRUE(rightClick.isAccepted()) << "the window's own menu stays away";
    EXPECT_EQ(Almanac().Labels[layout::kAlmanacDateLabel]->text(), Q("2026年12月25日 星期五"));
    // The right click has to move the calendar's selection as well, from the clock's 17th to the
    // 25th.
    EXPECT_EQ(calendar.Presenter().SelectedDay(), 25);
}

}  // namespace
}  // namespace qelmora
