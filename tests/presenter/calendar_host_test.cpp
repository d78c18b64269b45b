// The calendar's hooks over the main window's callbacks.
#include "presenter/calendar_host.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendarview/month_view_model.hpp"

namespace qelmora {
namespace {

class SilentView : public CalendarView {
public:
    int messages = 0;
    void ShowYearAndMonth(const std::string&, const std::string&) override {}
    void RenderMonthView(const MonthView&) override {}
    void RenderDayDetail(const DayDetail&) override {}
    void HighlightDayCell(int) override {}
    void SetClockTexts(const ClockTexts&) override {}
    void ShowMessage(const std::string&) override { ++messages; }
    void StartClockTimer(int) override {}
    void ShowHolidayNotice(const std::string&) override {}
};

class CalendarHostTest : public ::testing::Test {
protected:
    SilentView view;
    CalendarHost host;
    CalendarPresenter calendar{view, HooksOverHost(host, [] { return LocalDateTime{2012, 3, 8, 9, 5, 7}; }, calendar)};
    std::vector<std::string> calls;

    void SetUp() override { calendar.Start(); }
};

TEST_F(CalendarHostTest, ADayToEditPausesTheCheckThenOpensTheEditorOnTheSelectedDaysKeys) {
    calendar.DayCellDoubleClick(FirstDayCell(2012, 3) + 7);  // nothing happens while the callbacks are unset
    host.PauseReminderCheck = [&] { calls.push_back("pause"); };
    host.OpenReminderEditor = [&](const std::string& solar, const std::string& lunar) { calls.push_back(solar + " " + lunar); };
    calendar.DayCellClick(FirstDayCell(2012, 3) + 14);
    calendar.DayCellDoubleClick(FirstDayCell(2012, 3) + 14);
    calendar.KeyPress(CalendarKey::Right);
    calendar.KeyPress(CalendarKey::Enter);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "03月15日 二月廿三", "pause", "03月16日 二月廿四"}));
}

TEST_F(CalendarHostTest, EscapeAsksTheHostToHide) {
    EXPECT_TRUE(calendar.KeyPress(CalendarKey::Escape));  // unset: nothing
    host.RequestHide = [&] { calls.push_back("hide"); };
    calendar.KeyPress(CalendarKey::Escape);
    EXPECT_EQ(calls, std::vector<std::string>{"hide"});
}

TEST_F(CalendarHostTest, TheGridMarksWhatTheHostReads) {
    host.ReadReminders = [&] {
        calls.push_back("read");
        return std::vector<reminders::StoredReminder>{{"03月09日", "10,开会"}};
    };
    calendar.RefreshReminderMarks();
    EXPECT_EQ(calls, std::vector<std::string>{"read"});
}

}  // namespace
}  // namespace qelmora
