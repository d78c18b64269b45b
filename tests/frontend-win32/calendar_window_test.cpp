// The Windows calendar window, built on a real host window and driven with window messages as
// the user's clicks, keys and typing arrive: its controls, their looks, and that each event
// reaches the calendar presenter and each render reaches the controls. What the calendar does
// with the events is tested once for both programs, in tests/presenter.
#include "frontend-win32/calendar_window.hpp"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendarview/almanac_window_layout.hpp"
#include "frontend-win32/label_control.hpp"
#include "frontend-win32/look.hpp"
#include "frontend-win32/main_window.hpp"
#include "tests/frontend-win32/assembled_main_window.hpp"
#include "tests/frontend-win32/modal_answerer.hpp"
#include "tests/frontend-win32/window_pictures.hpp"

namespace qelmora::win32ui {
namespace {

using testing::ModalAnswerer;
using testing::PumpUntil;

// Makes a plain top-level window for the calendar to live in. DefWindowProcW handles its messages,
// so nothing in the host reacts to the calendar. The caller owns the window and must destroy it,
// which also destroys the calendar's child windows.
HWND MakeHost() {
    // A window class can be registered only once per process under one name, while each test makes
    // a new host. The static runs the registration on the first call and keeps its result for the
    // later ones.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"QelmoraTestHost";
        return RegisterClassExW(&windowClass) != 0;
    }();
    EXPECT_TRUE(registered);
    return CreateWindowExW(0, L"QelmoraTestHost", L"host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 600, 460, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

// The place of a child in its parent's client area.
RECT PlaceInParent(HWND child) {
    RECT place{};
    GetWindowRect(child, &place);
    // A RECT is laid out as two points, left-top and right-bottom, so one call with a count of 2
    // converts both corners from screen to parent coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// SendMessageW calls the control's window procedure directly and returns when the click has been
// handled, so a test can check the result on the next line. The point (2, 2) is in the control's
// own client area; the real pointer does not move.
void Click(HWND control) {
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

// Windows reports a double-click as down, up, double-click, up. The sequence is kept whole, so the
// control handles an ordinary click first, which selects a day, and the double-click after it.
void DoubleClick(HWND control) {
    Click(control);
    SendMessageW(control, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

// A press on the upper or the lower arrow of an up-down control, where the user presses it.
void PressArrow(HWND upDown, bool upper) {
    RECT client{};
    GetClientRect(upDown, &client);
    // Aims at the middle of the upper or lower half. In a control 17 wide and 30 high, the x is 8
    // and the y is 30 / 4 = 7 for the upper arrow or 90 / 4 = 22 for the lower.
    const LPARAM point = MAKELPARAM(client.right / 2, upper ? client.bottom / 4 : client.bottom * 3 / 4);
    SendMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, point);
    // The release must follow, since an up-down control goes on stepping for as long as its arrow
    // is held.
    SendMessageW(upDown, WM_LBUTTONUP, 0, point);
}

// The calendar window built on a host at (10, 10) on 8 March 2012 at 09:05:07, with hooks that
// record what the program would be asked: a day's editor, Escape, the reminders of the marks.
class CalendarWindowTest : public ::testing::Test {
protected:
    // The calendar's clock: the lambdas below read this field at each call, so a test moves time
    // by assigning to it. It is declared before the calendar so that it is already set when the
    // calendar is constructed.
    LocalDateTime now{2012, 3, 8, 9, 5, 7};
    HWND host = MakeHost();
    CalendarWindow calendar{[this] { return now; }};
    std::vector<std::string> calls;
    // What the reminders hook returns. Changing it does not by itself redraw anything; a test
    // calls RefreshReminderMarks afterwards.
    std::vector<reminders::StoredReminder> stored;

    void SetUp() override {
        // The hooks are set before the window is built, so they are already in place when the
        // calendar shows its first month. The order of the four matters: clock, open a day, hide,
        // reminders.
        calendar.Presenter().SetHooks({[this] { return now; },
                                       [this](const SolarDate& day) {
                                           // Numbers are written without leading zeros, so 22
                                           // March 2012 is recorded as "open 2012-3-22".
                                           calls.push_back("open " + std::to_string(day.year) + "-" +
                                                           std::to_string(day.month) + "-" + std::to_string(day.day));
                                       },
                                       [this] { calls.push_back("hide"); }, [this] { return stored; }});
        calendar.BuildCalendarWindow(host, 10, 10);
        ShowWindow(host, SW_SHOWNOACTIVATE);
    }
    // Destroying the host takes the calendar's controls with it while the calendar object still
    // exists, as members are destroyed only after TearDown.
    void TearDown() override { DestroyWindow(host); }

    HWND Cell(int index) { return calendar.CalendarCells[static_cast<std::size_t>(index)]; }
    HWND Panel(int slot) { return calendar.CalendarControls[static_cast<std::size_t>(slot)]; }
    std::wstring CaptionOf(HWND window) { return LabelCaption(window); }
    std::wstring CaptionOf(int cellIndex) { return CaptionOf(Cell(cellIndex)); }
    std::wstring Year() { return CaptionOf(Panel(control::YearPanel)); }
    std::wstring Month() { return CaptionOf(Panel(control::MonthPanel)); }
    // The selection is recognised by the cell's background colour alone, so this checks what the
    // user sees and not what the presenter holds.
    bool IsHighlighted(int cellIndex) { return LabelLookOf(Cell(cellIndex)).background == Colour(layout::kSelectedDay); }
    std::vector<int> HighlightedCells() {
        std::vector<int> cells;
        // CalendarCells also holds the labels of the detail panel, such as the clock and the date,
        // so the search stops after the day cells.
        for (int index = 0; index < kDayCellCount; ++index) {
            if (IsHighlighted(index)) cells.push_back(index);
        }
        return cells;
    }
    void Type(int edit, const wchar_t* text) { SetWindowTextW(calendar.CalendarEdits[static_cast<std::size_t>(edit)], text); }
    // Replaces the text of both boxes and presses the apply button, the way a user makes a query.
    // The texts stay in the boxes afterwards; a query that is refused opens a message box and does
    // not return until it is closed.
    void Query(const wchar_t* year, const wchar_t* month) {
        Type(YearEdit, year);
        Type(MonthEdit, month);
        Click(calendar.CalendarButtons[button::ApplyButton]);
    }
    // Goes to the calendar panel whichever control has the focus. Tests about the focus send their
    // keys to the focused window instead.
    void Key(UINT virtualKey) { SendMessageW(Panel(control::CalendarPanel), WM_KEYDOWN, virtualKey, 0); }

    // Everything a click or a step can change.
    std::vector<std::wstring> Snapshot() {
        // Two snapshots compare equal when the captions, hints, backgrounds and selected day are
        // the same. Today's frame, reminder marks and badges are not part of it, so a change in
        // those alone goes unnoticed here.
        std::vector<std::wstring> state;
        for (HWND label : calendar.CalendarCells) {
            // Some slots hold no window and are skipped. The same slots are skipped each time, so
            // the entries of two snapshots still line up.
            if (label == nullptr) continue;
            // A label without a background of its own is recorded as 0, which is also the value of
            // black.
            state.push_back(CaptionOf(label) + L"|" + LabelHint(label) + L"|" +
                            std::to_wstring(LabelLookOf(label).background.value_or(0)));
        }
        for (HWND panel : calendar.CalendarControls) {
            if (panel != nullptr) state.push_back(CaptionOf(panel));
        }
        state.push_back(std::to_wstring(calendar.Presenter().SelectedDay()));
        return state;
    }
};

// Nothing is clicked or typed before these checks: the expected texts are what BuildCalendarWindow
// alone puts on the controls for the fixture's clock. The clock and seconds labels still have
// their resting texts because no timer tick has been handled yet.
TEST_F(CalendarWindowTest, ShowsTheInitialCaptionsAndTheStartUpMonth) {
    struct Row {
        std::wstring actual;
        const wchar_t* expected;
    };
    const std::vector<Row> rows{
        {CaptionOf(cell::ClockLabel), L"现在时刻     "},
        {CaptionOf(cell::SecondsLabel), L""},
        {CaptionOf(calendar.CalendarEdits[YearEdit]), L""},
        {CaptionOf(calendar.CalendarButtons[0]), L"星期日"},
        {CaptionOf(calendar.CalendarButtons[6]), L"星期六"},
        {CaptionOf(calendar.CalendarButtons[button::TodayButton]), L"今天"},
        {CaptionOf(calendar.CalendarButtons[button::ApplyButton]), L"设定查询年月"},
        {Year(), L"2012"},
        {Month(), L"3"},
        {CaptionOf(Panel(control::YearNamePanel)), L"壬辰龙年"},
        {CaptionOf(cell::DateLabel), L"2012年3月 星期四"},
        {CaptionOf(cell::DayNumberShadowLabel), L"8"},
        {CaptionOf(cell::DayNumberLabel), L"8"},
        {CaptionOf(cell::LunarDateLabel), L"壬辰龙年 二月 十六"},
        {CaptionOf(cell::TermLabel), L" 九九第五天"},
        {CaptionOf(cell::MonthStemBranchLabel), L"癸卯月"},
        {CaptionOf(cell::DayStemBranchLabel), L"戊辰日"},
        {CaptionOf(cell::DogDaysAnnouncementLabel), L"7月18日入伏，30天伏"},
        {CaptionOf(cell::NineNinesAnnouncementLabel), L"12月22日，开始数九"},
        {CaptionOf(11), L"8\n妇女节"},
        {CaptionOf(kLeapYearCell), L" 闰 \n4月"},
        {LabelHint(Cell(11)), L"妇女节\n九九第五天"},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].actual, rows[row].expected) << "row " << row;
    }
    // The headings run from Sunday to Saturday, so a Thursday is column 4. The first of the month
    // is in cell 4 and the 8th in cell 4 + 7 = 11.
    EXPECT_EQ(HighlightedCells(), std::vector<int>{11});  // 1 March 2012 is a Thursday
    EXPECT_EQ(calendar.Presenter().SelectedDay(), 8);
    EXPECT_EQ(calendar.Presenter().SelectedSolarKey(), "03月08日");
    EXPECT_EQ(LabelLookOf(Cell(kLeapYearCell)).text, Colour(layout::kBlue));
    // The panel has the focus from the start, so the arrow keys work without a click on the grid
    // first.
    EXPECT_EQ(GetFocus(), Panel(control::CalendarPanel));
}

TEST_F(CalendarWindowTest, PlacesEveryControlAsLaidOutAndScalesItWithTheDpi) {
    struct Row {
        const char* name;
        HWND window;
        RECT place;  // left, top, right, bottom at 96 DPI
    };
    // Lets the table give width and height while RECT holds edges: box(147, 10, 50, 30) becomes
    // left 147, top 10, right 197, bottom 40.
    const auto box = [](int left, int top, int width, int height) { return RECT{left, top, left + width, top + height}; };
    // Each place is relative to the control's own parent, so the query boxes are measured from the
    // query panel and not from the calendar. Day cells are 50 apart across and 41 down: cell 9 is
    // row 1, column 2, at 10 + 2 * 50 = 110 and 80 + 41 = 121.
    const std::vector<Row> rows{
        {"CalendarPanel", Panel(control::CalendarPanel), box(10, 10, 550, 380)},
        {"YearNamePanel", Panel(control::YearNamePanel), box(10, 10, 120, 30)},
        {"YearPanel", Panel(control::YearPanel), box(147, 10, 50, 30)},
        {"MonthPanel", Panel(control::MonthPanel), box(220, 10, 27, 30)},
        {"QueryPanel", Panel(control::QueryPanel), box(370, 270, 170, 100)},
        {"YearUpDown", calendar.CalendarUpDowns[YearUpDown], box(200, 10, 17, 30)},
        {"MonthUpDown", calendar.CalendarUpDowns[MonthUpDown], box(250, 10, 17, 30)},
        {"TodayButton", calendar.CalendarButtons[button::TodayButton], box(290, 10, 70, 30)},
        {"heading 6", calendar.CalendarButtons[6], box(310, 48, 50, 30)},
        {"YearEdit", calendar.CalendarEdits[YearEdit], box(30, 20, 55, 25)},
        {"MonthEdit", calendar.CalendarEdits[MonthEdit], box(110, 20, 29, 25)},
        {"ApplyButton", calendar.CalendarButtons[button::ApplyButton], box(20, 60, 130, 25)},
        {"cell 0", Cell(0), box(10, 80, 48, 39)},
        {"cell 9", Cell(9), box(110, 121, 48, 39)},
        {"cell 41", Cell(41), box(310, 285, 48, 39)},
        {"DateLabel", Cell(cell::DateLabel), box(363, 55, 185, 20)},
        {"DayNumberShadowLabel", Cell(cell::DayNumberShadowLabel), box(363, 80, 185, 55)},
        {"DayNumberLabel", Cell(cell::DayNumberLabel), box(361, 78, 185, 55)},
        {"OfficerLabel", Cell(cell::OfficerLabel), box(30, 330, 310, 40)},
        {"ClockLabel", Cell(cell::ClockLabel), box(363, 13, 185, 25)},
        {"SecondsLabel", Cell(cell::SecondsLabel), box(519, 13, 23, 25)},
        {"DogDaysAnnouncementLabel", Cell(cell::DogDaysAnnouncementLabel), box(363, 195, 185, 20)},
    };
    ASSERT_EQ(calendar.Dpi(), 96u) << "the test display runs at 96 DPI";
    // The three values are 100, 150 and 200 percent. At 144 the panel's width of 550 becomes 825.
    // The host keeps its size, which does no harm here: a child's place in its parent does not
    // depend on how much of it is visible.
    for (const UINT dpi : {96u, 144u, 192u}) {
        calendar.ApplyDpi(dpi);
        for (const Row& row : rows) {
            ASSERT_NE(row.window, nullptr) << row.name;
            const RECT expected = Scaled(row.place, dpi);
            const RECT actual = PlaceInParent(row.window);
            EXPECT_TRUE(EqualRect(&actual, &expected)) << row.name << " at " << dpi << " DPI: " << actual.left << ","
                                                       << actual.top << "," << actual.right << "," << actual.bottom;
        }
    }
    EXPECT_EQ(GetParent(Panel(control::CalendarPanel)), host);
    EXPECT_EQ(GetParent(calendar.CalendarEdits[YearEdit]), Panel(control::QueryPanel));
    // The fonts grow with the DPI too.
    LOGFONTW font{};
    GetObjectW(LabelLookOf(Cell(cell::DateLabel)).font, sizeof(font), &font);
    // The loop leaves the calendar at 192 DPI, so the 15-point font is 15 * 192 / 72 = 40 pixels
    // high. The minus sign is the GDI convention for a height of the characters themselves,
    // without the line's internal leading.
    EXPECT_EQ(font.lfHeight, -MulDiv(15, 192, 72));
}

// Every face must draw the window's Chinese texts: the Windows face where it is installed, else
// the Chinese face that replaces it, never boxes.
TEST_F(CalendarWindowTest, FacesDrawTheChineseTexts) {
    struct Row {
        const char* name;
        HWND label;
        const wchar_t* text;
    };
    const std::vector<Row> rows{
        {"宋体 day cell", Cell(11), L"妇女节初九"},
        {"黑体 weekday heading", calendar.CalendarButtons[1], L"星期一"},
        {"黑体 date", Cell(cell::DateLabel), L"年月星期四"},
        {"隶书 year name", Panel(control::YearNamePanel), L"壬辰龙年"},
        {"隶书 today", calendar.CalendarButtons[button::TodayButton], L"今天"},
    };
    HDC dc = GetDC(host);
    for (const Row& row : rows) {
        // GetGlyphIndicesW looks in the font selected into the device context, so the label's own
        // font has to be selected first.
        HGDIOBJ old = SelectObject(dc, LabelLookOf(row.label).font);
        WORD glyphs[16] = {};
        const int count = lstrlenW(row.text);
        // With this flag a character that the font lacks is reported as 0xFFFF, which the next
        // line looks for. Without the flag it would get the font's default glyph, the box this
        // test must detect. The texts have at most five characters, well within the buffer of 16.
        ASSERT_EQ(GetGlyphIndicesW(dc, row.text, count, glyphs, GGI_MARK_NONEXISTING_GLYPHS), static_cast<DWORD>(count));
        for (int i = 0; i < count; ++i) EXPECT_NE(glyphs[i], 0xFFFF) << row.name << ": character " << i << " missing";
        // Puts the context's former font back, so the label's font is not left selected when the
        // context is released.
        SelectObject(dc, old);
    }
    ReleaseDC(host, dc);
    for (const Face face : {Face::SongTi, Face::HeiTi, Face::LiShu}) EXPECT_FALSE(InstalledFaceName(face).empty());
}

TEST_F(CalendarWindowTest, LaterLabelsLieOverEarlierOnes) {
    // The red day number lies over its shadow, the seconds over the clock.
    const auto above = [](HWND upper, HWND lower) {
        // GW_HWNDPREV steps to the sibling directly above in the stacking order. Starting from the
        // lower window, the walk meets the upper one if it lies anywhere above; reaching the top
        // without meeting it means it does not.
        for (HWND window = GetWindow(lower, GW_HWNDPREV); window != nullptr; window = GetWindow(window, GW_HWNDPREV)) {
            if (window == upper) return true;
        }
        return false;
    };
    EXPECT_TRUE(above(Cell(cell::DayNumberLabel), Cell(cell::DayNumberShadowLabel)));
    EXPECT_TRUE(above(Cell(cell::SecondsLabel), Cell(cell::ClockLabel)));
    EXPECT_FALSE(LabelLookOf(Cell(cell::DayNumberLabel)).background.has_value()) << "the shadow shows through";
}

TEST_F(CalendarWindowTest, TheClockTimerTicksTheClockLabels) {
    // The clock timer runs on the panel: its tick arrives as a timer message.
    SendMessageW(Panel(control::CalendarPanel), WM_TIMER, kClockTimerId, 0);
    // The seconds have a label of their own that lies over the right end of the clock label, so
    // the clock's text stops after the last colon.
    EXPECT_EQ(CaptionOf(cell::ClockLabel), L"2012-03-08 09:05: ");
    EXPECT_EQ(CaptionOf(cell::SecondsLabel), L"07");
    now = {2012, 3, 8, 9, 5, 8};
    // The first tick was sent by hand; this one must come from the running timer. WM_TIMER is
    // delivered only while messages are dispatched, so the test pumps until the label changes, for
    // at most five seconds.
    EXPECT_TRUE(PumpUntil([&] { return CaptionOf(cell::SecondsLabel) == L"08"; }, std::chrono::seconds(5)))
        << "the clock timer ticks by itself";
}

TEST_F(CalendarWindowTest, ClicksAndDoubleClicksOnTheCellsReachTheCalendar) {
    // One row down is seven cells on, so 11 + 7 = 18 is the 15th.
    Click(Cell(11 + 7));  // 15 March
    EXPECT_EQ(calendar.Presenter().SelectedDay(), 15);
    EXPECT_EQ(HighlightedCells(), std::vector<int>{18});
    EXPECT_EQ(CaptionOf(cell::DayNumberLabel), L"15");
    EXPECT_EQ(CaptionOf(cell::LunarDateLabel), L"壬辰龙年 二月 廿三");
    // Taken after the click on the 15th, so the comparison shows that a double-click on the
    // leap-year cell leaves that selection alone as well as opening nothing.
    const std::vector<std::wstring> before = Snapshot();
    DoubleClick(Cell(kLeapYearCell));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(calls.empty()) << "a cell without a day opens nothing";
    DoubleClick(Cell(11 + 14));  // 22 March
    EXPECT_EQ(calls, (std::vector<std::string>{"open 2012-3-22"}));
    // The first click of the double-click has already selected the 22nd, in cell 11 + 14 = 25,
    // before the editor was asked for.
    EXPECT_EQ(HighlightedCells(), std::vector<int>{25});
}

// The almanac window opens from a click on the detail panel's almanac line and from a right-click
// on a day (which the cell passes on to the panel), shows what its presenter computed in the
// layout's places, and Escape closes it.
TEST_F(CalendarWindowTest, TheAlmanacLineAndARightClickOpenTheAlmanacAndEscapeClosesIt) {
    // The almanac object exists together with the calendar, but its window does not: Handle() is
    // null until the first opening. The reference stays good for both openings in this test.
    AlmanacWindow& almanac = *calendar.Almanac;
    EXPECT_EQ(almanac.Handle(), nullptr) << "made on the first opening, not with the calendar";
    Click(Cell(cell::OfficerLabel));
    ASSERT_NE(almanac.Handle(), nullptr);
    // Waits with messages being dispatched, so the check does not depend on the window being
    // visible the moment the click returns.
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(almanac.Handle()) != FALSE; }, std::chrono::seconds(5)));
    wchar_t title[16] = {};
    GetWindowTextW(almanac.Handle(), title, 16);
    EXPECT_STREQ(title, L"黄历");
    EXPECT_EQ(CaptionOf(almanac.Labels()[layout::kAlmanacDateLabel]), L"2012年3月8日 星期四");
    EXPECT_EQ(CaptionOf(almanac.Labels()[layout::kAlmanacStemBranchLabel]), L"壬辰年 癸卯月 戊辰日");
    EXPECT_EQ(CaptionOf(almanac.Labels()[layout::AlmanacLineLabelIndex(4)]), L"冲煞");
    EXPECT_EQ(CaptionOf(almanac.Labels()[layout::AlmanacLineTextIndex(4)]), L"冲狗(壬戌) 煞南");
    // One hour cell holds four lines: the hour, its clock times, its stem and branch, and its god
    // with the verdict. Cell 0 is the 子 hour, which begins at 23 o'clock of the evening before.
    EXPECT_EQ(CaptionOf(almanac.Labels()[layout::AlmanacHourCellIndex(0)]), L"子时\n23-01\n壬子\n天牢 凶");
    EXPECT_EQ(LabelLookOf(almanac.Labels()[layout::AlmanacHourCellIndex(2)]).background, Colour(layout::kAlmanacLuckyHour));  // 甲寅 司命
    const RECT place = PlaceInParent(almanac.Labels()[layout::AlmanacLineTextIndex(4)]);
    // The expected place is taken from the layout and not written out as numbers, so this checks
    // that the window follows the layout, at the DPI the calendar has.
    const RECT designed = Scaled(layout::AlmanacLineText(4).place, calendar.Dpi());
    EXPECT_TRUE(EqualRect(&place, &designed));
    testing::SaveScreenshotIfAsked(almanac.Handle(), L"windows-almanac-window");

    SendMessageW(almanac.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(IsWindowVisible(almanac.Handle()));
    // Closing also clears the presenter's day, so a closed almanac no longer holds the day it
    // showed.
    EXPECT_FALSE(almanac.Presenter().Day().has_value());

    HWND day = Cell(11 + 14);  // 22 March
    // The coordinates (-1, -1) are the Windows convention for a context menu asked for from the
    // keyboard, without a pointer position. The day can therefore come only from the cell that
    // gets the message, not from a point.
    SendMessageW(day, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(day), MAKELPARAM(-1, -1));
    EXPECT_TRUE(IsWindowVisible(almanac.Handle()));
    EXPECT_EQ(CaptionOf(almanac.Labels()[layout::kAlmanacDateLabel]), L"2012年3月22日 星期四");
    // The right-click selects the day too, so the calendar and the almanac agree on it.
    EXPECT_EQ(calendar.Presenter().SelectedDay(), 22);
    SendMessageW(almanac.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(IsWindowVisible(almanac.Handle()));
}

TEST_F(CalendarWindowTest, UpDownArrowsStepTheYearAndTheMonth) {
    HWND years = calendar.CalendarUpDowns[YearUpDown];
    HWND months = calendar.CalendarUpDowns[MonthUpDown];
    struct Row {
        HWND upDown;
        bool upper;
        const wchar_t* year;
        const wchar_t* month;
    };
    // The rows build on each other: every press starts from the year and month the previous one
    // left, so their order must be kept. The path is 2012-3, 2013-3, 2013-2, 2012-2, 2012-3,
    // 2012-4. Each press changes one of the two values and leaves the other.
    const std::vector<Row> rows{
        {years, true, L"2013", L"3"}, {months, false, L"2013", L"2"}, {years, false, L"2012", L"2"}, {months, true, L"2012", L"3"},
        {months, true, L"2012", L"4"},
    };
    for (const Row& row : rows) {
        PressArrow(row.upDown, row.upper);
        EXPECT_EQ(Year(), row.year);
        EXPECT_EQ(Month(), row.month);
    }
}

TEST_F(CalendarWindowTest, TheTodayAndQueryButtonsReachTheCalendarAndLeaveTheEdits) {
    // Blanks round the year are accepted and dropped from the year panel, while the month is shown
    // as typed, with its leading zero. A month set by the program, as by the today button below,
    // has none.
    Query(L" 2013 ", L"02");
    EXPECT_EQ(Year(), L"2013");
    EXPECT_EQ(Month(), L"02");
    EXPECT_EQ(calendar.Presenter().SelectedDay(), 8);
    // The clock moves to another month and year before the click, so the today button must read it
    // anew and cannot reuse the day the window started with.
    now = {2013, 5, 10, 0, 0, 1};
    Click(calendar.CalendarButtons[button::TodayButton]);
    EXPECT_EQ(Year(), L"2013");
    EXPECT_EQ(Month(), L"5");
    // Day d lies d - 1 cells after the first of the month, hence + 9 for the 10th.
    EXPECT_EQ(HighlightedCells(), std::vector<int>{FirstDayCell(2013, 5) + 9});
    EXPECT_EQ(CaptionOf(calendar.CalendarEdits[YearEdit]), L" 2013 ");
    EXPECT_EQ(CaptionOf(calendar.CalendarEdits[MonthEdit]), L"02");
}

// The typed texts reach the calendar as they were typed, full-width digits included.
TEST_F(CalendarWindowTest, ABadQueryIsToldInAMessageBox) {
    for (const wchar_t* year : {L"abcd", L"２０１２"}) {
        std::wstring yearDuringMessage;
        {
            // The message box runs its own modal loop, so the click inside Query does not return
            // until the box is closed. The answerer must exist before the query; its callback runs
            // while the box is open and closes it.
            ModalAnswerer answerer([&](HWND box) {
                // Read while the box is open: at that moment the year panel still shows the
                // refused text. After the box closes it is back at 2012, while the query box keeps
                // what was typed.
                yearDuringMessage = testing::WindowText(Panel(control::YearPanel));
                ModalAnswerer::PressOk(box);
            });
            Query(year, L"3");
            const std::vector<testing::SeenModal> seen = answerer.Seen();
            // An assertion that stops the test, because the next line reads the first element.
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].text, L"数据输入错误\n年份 1901–2050，月份 1–12");
        }
        EXPECT_EQ(yearDuringMessage, year);
        EXPECT_EQ(Year(), L"2012");
        EXPECT_EQ(CaptionOf(calendar.CalendarEdits[YearEdit]), year);
    }
}

TEST_F(CalendarWindowTest, DayCellsCarryTheSeasonalHintsAsTooltips) {
    Query(L"2020", L"7");
    const int first = FirstDayCell(2020, 7);
    EXPECT_EQ(LabelHint(Cell(first + 21)), L"头伏第七天");  // 22 July 2020
    EXPECT_EQ(CaptionOf(first + 21), L"22\n大暑");
    // A new month must replace the old hints: 22 May lies outside the dog days, so its cell may
    // not keep a text from July.
    Query(L"2020", L"5");
    EXPECT_EQ(LabelHint(Cell(FirstDayCell(2020, 5) + 21)), L"");
    // The tooltip asks the panel for the text of the cell under the pointer.
    Query(L"2020", L"7");
    // Builds the request that a tooltip control sends to its owner when it needs a text. The
    // cell's window handle stands as the tool's id, and that is how the panel knows which cell is
    // meant. The answer comes back in the same structure.
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = calendar.Tooltip;
    info.hdr.idFrom = reinterpret_cast<UINT_PTR>(Cell(first + 21));
    info.hdr.code = TTN_GETDISPINFOW;
    SendMessageW(Panel(control::CalendarPanel), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_NE(info.lpszText, nullptr);
    EXPECT_STREQ(info.lpszText, L"头伏第七天");
}

TEST(CalendarKeyMap, VirtualKeysAreTheCalendarsKeys) {
    struct Row {
        UINT key;
        std::optional<CalendarKey> expected;
    };
    // The two last rows give no calendar key: neither End nor a letter has a meaning on the grid.
    // VK_PRIOR and VK_NEXT are the Windows names for Page Up and Page Down.
    const std::vector<Row> rows{
        {VK_LEFT, CalendarKey::Left},       {VK_RIGHT, CalendarKey::Right},   {VK_UP, CalendarKey::Up},
        {VK_DOWN, CalendarKey::Down},       {VK_PRIOR, CalendarKey::PageUp},  {VK_NEXT, CalendarKey::PageDown},
        {VK_HOME, CalendarKey::Home},       {VK_RETURN, CalendarKey::Enter},  {VK_ESCAPE, CalendarKey::Escape},
        {VK_END, std::nullopt},             {'A', std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(CalendarKeyOf(row.key), row.expected) << "key " << row.key;
}

TEST_F(CalendarWindowTest, KeysPressedOnTheCalendarReachIt) {
    Key(VK_RIGHT);
    EXPECT_EQ(calendar.Presenter().SelectedDay(), 9);
    EXPECT_EQ(HighlightedCells(), std::vector<int>{12});
    // Page Down goes from March to April and keeps the day, which is why Enter opens 9 April.
    Key(VK_NEXT);
    EXPECT_EQ(Month(), L"4");
    Key(VK_RETURN);
    // Taken after Enter, so it covers the two keys that follow. End has no meaning and adds no
    // call; Escape calls the hide hook but changes nothing in the calendar itself.
    const std::vector<std::wstring> before = Snapshot();
    Key(VK_END);
    Key(VK_ESCAPE);
    EXPECT_EQ(calls, (std::vector<std::string>{"open 2012-4-9", "hide"}));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(CalendarWindowTest, TabGoesRoundTheCalendarAndTheQueryEditsOnly) {
    // The panel has the focus at the start, so the round begins with the year box. The fourth
    // entry closes the circle; the buttons and day cells are not stops.
    const std::vector<HWND> expected{calendar.CalendarEdits[YearEdit], calendar.CalendarEdits[MonthEdit],
                                     Panel(control::CalendarPanel), calendar.CalendarEdits[YearEdit]};
    for (HWND next : expected) {
        // GetFocus is asked again on every pass, since each Tab has to go to the window that the
        // previous one reached.
        SendMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
        EXPECT_EQ(GetFocus(), next);
    }
    // For a real key press the message loop adds a WM_CHAR after the WM_KEYDOWN. SendMessageW
    // bypasses that loop, so the test sends the character itself to show that the box does not
    // take it in.
    SendMessageW(GetFocus(), WM_CHAR, L'\t', 0);
    EXPECT_EQ(testing::WindowText(calendar.CalendarEdits[YearEdit]), L"") << "a tab is never typed into an edit";
    EXPECT_EQ(calendar.Presenter().SelectedDay(), 8);
}

TEST_F(CalendarWindowTest, QueryEditsKeepTheirKeysUntilTheGridIsClicked) {
    HWND edit = calendar.CalendarEdits[YearEdit];
    SetFocus(edit);
    SendMessageW(edit, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(calendar.Presenter().SelectedDay(), 8) << "an arrow in an edit moves its caret, not the day";
    // The focus has to return to the panel on a click in the grid, or the arrow keys would go on
    // moving the caret in the query box.
    Click(Cell(12));
    EXPECT_EQ(GetFocus(), Panel(control::CalendarPanel));
}

TEST_F(CalendarWindowTest, EnterInAQueryBoxAppliesTheQuery) {
    for (const int edit : {YearEdit, MonthEdit}) {
        Type(YearEdit, L"2026");
        // Each pass asks for a different month, so the second cannot pass on what the first left
        // behind. The year is the same in both, and only the month tells them apart.
        Type(MonthEdit, edit == YearEdit ? L"2" : L"4");
        HWND box = calendar.CalendarEdits[static_cast<std::size_t>(edit)];
        SetFocus(box);
        SendMessageW(box, WM_KEYDOWN, VK_RETURN, 0);
        // The character that the message loop would add after the Enter key, sent by hand; the box
        // must not take it in.
        SendMessageW(box, WM_CHAR, L'\r', 0);
        EXPECT_EQ(Year(), L"2026") << edit;
        EXPECT_EQ(Month(), edit == YearEdit ? L"2" : L"4") << edit;
        EXPECT_EQ(CaptionOf(box), edit == YearEdit ? L"2026" : L"4") << "Enter is not typed into the box";
    }
}

TEST_F(CalendarWindowTest, HeadingsAndTheApplyButtonAreDrawnInTheirReadableColours) {
    // The first seven slots of CalendarButtons are the weekday headings, with Sunday at 0 and
    // Saturday at 6; the today and apply buttons have named slots.
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(LabelLookOf(calendar.CalendarButtons[static_cast<std::size_t>(column)]).text, Colour(layout::kWeekdayHeadingText)) << column;
    }
    EXPECT_EQ(LabelLookOf(calendar.CalendarButtons[button::ApplyButton]).text, Colour(layout::kApplyButtonText));
}

TEST_F(CalendarWindowTest, TodaysFrameRemindersAndTheFestivalLayerReachTheCells) {
    // Collects the cells that carry one kind of mark: today's frame when the argument is true, a
    // reminder when it is false. It reads the marks afresh at each call, so it can be used before
    // and after a refresh.
    const auto marked = [&](bool today) {
        std::vector<int> cells;
        for (int index = 0; index < kDayCellCount; ++index) {
            const DayMarks& marks = LabelMarks(Cell(index));
            if (today ? marks.today : marks.reminder) cells.push_back(index);
        }
        return cells;
    };
    EXPECT_EQ(marked(true), std::vector<int>{11});  // 8 March 2012
    EXPECT_TRUE(marked(false).empty());
    // The date part has a month and a day but no year. The 9th lies one cell after the 8th, so the
    // mark is expected in cell 12.
    stored = {{"03月09日", "10,开会"}};
    calendar.Presenter().RefreshReminderMarks();
    EXPECT_EQ(marked(false), std::vector<int>{12});
    {
        // Drawn: today's frame on the cell's left edge, the reminder's corner at its top right.
        RECT client{};
        // One cell's size serves for all three, as the day cells are equally large.
        GetClientRect(Cell(12), &client);
        EXPECT_EQ(testing::Drawn(Cell(11)).At(0, client.bottom / 2), Colour(layout::kTodayFrame));
        EXPECT_EQ(testing::Drawn(Cell(12)).At(client.right - 2, 1), Colour(layout::kReminderMark));
        // The same pixel on a cell without a reminder has the plain cell colour, which shows that
        // the mark is drawn for cell 12 only and is not part of every cell.
        EXPECT_EQ(testing::Drawn(Cell(13)).At(client.right - 2, 1), Colour(layout::kSilver));
    }
    // Only a part is searched for, since the hint may hold other lines, as the 8th has a festival
    // and a seasonal text.
    EXPECT_NE(LabelHint(Cell(12)).find(L"开会"), std::wstring::npos);
    calendar.Presenter().SetTraditionalFestivals(false);
    EXPECT_FALSE(calendar.Presenter().TraditionalFestivals());
    Query(L"2026", L"2");
    // With the layer off, 17 February 2026 shows the name of the lunar month that begins on it.
    // Switching the layer on replaces this with the festival, with no new query in between.
    EXPECT_EQ(CaptionOf(FirstDayCell(2026, 2) + 16), L"17\n正月");
    calendar.Presenter().SetTraditionalFestivals(true);
    EXPECT_EQ(CaptionOf(FirstDayCell(2026, 2) + 16), L"17\n春节");
}

using testing::Drawn;

// The red day number lies 2 pixels left of and above its shadow: along its top and left edge the
// green panel shows, not a black L.
TEST_F(CalendarWindowTest, TheDayNumbersEdgeShowsThePanel) {
    const Drawn number(Cell(cell::DayNumberLabel));
    // The distance follows the DPI. At 96 it is 2, so the points tested are (0, 0), (1, 20), (60,
    // 1) and (0, 40): the corner, two on the left strip and one on the top strip.
    const int edge = Scaled(2, calendar.Dpi());
    for (const POINT point : {POINT{0, 0}, POINT{edge - 1, 20}, POINT{60, edge - 1}, POINT{0, 40}}) {
        EXPECT_EQ(number.At(point.x, point.y), Colour(layout::kGreen)) << point.x << "," << point.y;
    }
    // Just inside the strip the number's label overlaps the shadow's label. Near its corner there
    // is no digit, so the shadow's background must show.
    EXPECT_EQ(number.At(edge + 1, edge + 1), Colour(layout::kGreen)) << "the shadow's own green";
}

// The officer line's two lines lie whole inside its label whatever the face's line height.
TEST_F(CalendarWindowTest, TheOfficerLinesTwoLinesFitTheLabel) {
    HWND officer = Cell(cell::OfficerLabel);
    // Without two lines the ink checks below would say nothing about the second one, so the test
    // stops here if the break is missing.
    ASSERT_NE(CaptionOf(officer).find(L'\n'), std::wstring::npos);
    const Drawn drawn(officer);
    RECT client{};
    GetClientRect(officer, &client);
    // Ink on the white label in its bottom quarter, none in its bottom row and its top row.
    const auto inkInRow = [&](int y) {
        for (int x = 0; x < client.right; ++x) {
            if (drawn.At(x, y) != Colour(layout::kWhite)) return true;
        }
        return false;
    };
    bool inkLow = false;
    // The label is 40 high at 96 DPI, so rows 30 to 38 are searched. The bottom row, 39, is left
    // out because it must stay empty: ink there would mean that the text runs on beyond the label.
    for (int y = client.bottom * 3 / 4; y < client.bottom - 1; ++y) inkLow = inkLow || inkInRow(y);
    EXPECT_TRUE(inkLow) << "the second line is drawn";
    EXPECT_FALSE(inkInRow(client.bottom - 1)) << "the second line is not cut at the bottom";
    EXPECT_FALSE(inkInRow(0)) << "the first line is not cut at the top";
}

// The query edits start empty, all black; what is typed into them is drawn white on that black.
TEST_F(CalendarWindowTest, TheQueryEditsStartEmptyAndShowTypedTextWhiteOnBlack) {
    for (const int slot : {YearEdit, MonthEdit}) {
        HWND edit = calendar.CalendarEdits[static_cast<std::size_t>(slot)];
        RECT client{};
        GetClientRect(edit, &client);
        // Draws the box again on each call and lists its different colours. It is called once
        // before the typing and once after, so the picture must not be kept between the calls.
        const auto colours = [&] {
            const Drawn drawn(edit);
            std::vector<COLORREF> seen;
            for (int y = 0; y < client.bottom; ++y) {
                for (int x = 0; x < client.right; ++x) {
                    if (std::find(seen.begin(), seen.end(), drawn.At(x, y)) == seen.end()) seen.push_back(drawn.At(x, y));
                }
            }
            return seen;
        };
        EXPECT_EQ(CaptionOf(edit), L"") << slot;
        // The list must hold black and nothing else: a frame, a hint text or a light strip inside
        // the client area would add a second colour.
        EXPECT_EQ(colours(), std::vector<COLORREF>{Colour(layout::kBlack)}) << slot;
        Type(slot, L"2012");
        const std::vector<COLORREF> typed = colours();
        // Looks for single colours and does not compare the whole list, because smoothed digits
        // also bring in shades between black and white.
        const auto shows = [&](COLORREF colour) { return std::find(typed.begin(), typed.end(), colour) != typed.end(); };
        EXPECT_TRUE(shows(Colour(layout::kBlack))) << slot << ": the background stays black";
        EXPECT_TRUE(shows(Colour(layout::kWhite))) << slot << ": the digits are white";
    }
}

// The hidden button of the main window, into whose caption the periodic check writes today's
// keys, lies below the client area at every DPI, scaled as the client area is.
TEST(HiddenKeysButton, LiesOutsideTheClientAreaAtEveryDpi) {
    for (const UINT dpi : {96u, 120u, 144u}) {
        const RECT client = Scaled(layout::kMainWindowClient, dpi);
        const RECT button = Scaled(layout::kHiddenKeysButton, dpi);
        RECT overlap{};
        // IntersectRect returns FALSE when the rectangles share no area. Right and bottom edges
        // are exclusive, so a button that starts exactly at the client's bottom edge counts as
        // outside.
        EXPECT_FALSE(IntersectRect(&overlap, &client, &button))
            << dpi << " DPI: client " << client.right << "x" << client.bottom << ", button at " << button.left << ","
            << button.top;
    }
}

// The same on the main window itself, as it moves to a monitor of each DPI; and the main window
// has the system menu and the close box only.
TEST(HiddenKeysButton, TheMainWindowKeepsItBelowItsClientArea) {
    LocalDateTime now{2012, 3, 8, 9, 5, 7};
    CalendarWindow calendar([&] { return now; });
    AssembledMainWindow window(calendar, ShellEnvironment{{}, [&] { return now; }, "C:\\Qelmora Test\\qelmora.exe", {}});
    // A function that does nothing, set before the window is made. Left unset, the window would
    // fall back on MainWindow::EndProgram when it ends.
    window.EndProgramNow = [] {};
    ASSERT_TRUE(window.Create());
    HWND main = window.Handle();
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(main, GWL_STYLE));
    EXPECT_EQ(style & WS_MINIMIZEBOX, 0u);
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0u);
    EXPECT_NE(style & WS_SYSMENU, 0u);
    for (const UINT dpi : {96u, 120u, 144u}) {
        // Starts from the client area wanted and lets Windows add the border and title bar for
        // this DPI, without a menu. The result is the outer rectangle to give the window.
        RECT frame = Scaled(layout::kMainWindowClient, dpi);
        AdjustWindowRectExForDpi(&frame, style, FALSE, static_cast<DWORD>(GetWindowLongPtrW(main, GWL_EXSTYLE)), dpi);
        // Windows sends this message when a window comes to a monitor with another DPI: the new
        // value is in both halves of wParam and the suggested outer rectangle in lParam. Sending
        // it by hand needs no second monitor.
        SendMessageW(main, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
        RECT client{};
        GetClientRect(main, &client);
        const RECT button = PlaceInParent(window.Button3());
        RECT overlap{};
        EXPECT_FALSE(IntersectRect(&overlap, &client, &button))
            << dpi << " DPI: client " << client.right << "x" << client.bottom << ", button at " << button.left << ","
            << button.top;
        // One pixel is allowed for rounding. The check is needed because a client area that had
        // come out too small would make the overlap test above pass for the wrong reason.
        EXPECT_GE(client.bottom, Scaled(layout::kMainWindowClient.height, dpi) - 1) << dpi << " DPI";
    }
}

// The leap-year cell's two lines (" 闰 " over "4月") stand apart at every DPI: between the rows of
// blue ink of the one and of the other lie rows without any, and neither is cut by the cell.
TEST_F(CalendarWindowTest, TheLeapYearCellsTwoLinesStandApart) {
    ASSERT_EQ(CaptionOf(kLeapYearCell), L" 闰 \n4月");
    for (const UINT dpi : {96u, 144u}) {
        calendar.ApplyDpi(dpi);
        // At 144 DPI the calendar panel reaches to 10 + 550 = 560 times 1.5, which is 840 pixels
        // and wider than the host was made. The host becomes 900 by 690 to hold it.
        const RECT outer = Scaled(RECT{0, 0, 600, 460}, dpi);
        SetWindowPos(host, nullptr, 0, 0, outer.right, outer.bottom, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        RECT client{};
        GetClientRect(Cell(kLeapYearCell), &client);
        const Drawn drawn(Cell(kLeapYearCell));
        std::vector<bool> inked;
        for (int y = 0; y < client.bottom; ++y) {
            bool any = false;
            for (int x = 0; x < client.right && !any; ++x) {
                const COLORREF pixel = drawn.At(x, y);  // blue ink, also where smoothing blends it into the grey
                // In a grey pixel red and blue are equal, so the difference is 0. The margin of 40
                // passes over slight tints and still catches most of the softened edges of the
                // letters.
                any = GetBValue(pixel) > GetRValue(pixel) + 40;
            }
            inked.push_back(any);
        }
        // Runs of inked rows: the first line's, then the second's.
        std::vector<std::pair<int, int>> runs;
        for (int y = 0; y < client.bottom; ++y) {
            if (!inked[static_cast<std::size_t>(y)]) continue;
            // Opens a new run when the row above had no ink, otherwise the next line lengthens the
            // current one. Inked rows 5 to 12 and 20 to 28 give the runs (5, 12) and (20, 28).
            if (runs.empty() || runs.back().second != y - 1) runs.emplace_back(y, y);
            runs.back().second = y;
        }
        // Lines that touch would merge into one run. The test must stop on any other count,
        // because the checks below read both runs.
        ASSERT_EQ(runs.size(), 2u) << "at " << dpi << " DPI";
        // Counts the empty rows only: with runs (5, 12) and (20, 28) it is 20 - 12 - 1 = 7.
        EXPECT_GE(runs[1].first - runs[0].second - 1, Scaled(2, dpi)) << "rows between the lines at " << dpi << " DPI";
        EXPECT_GT(runs[0].first, 0) << "the first line whole at " << dpi << " DPI";
        EXPECT_LT(runs[1].second, client.bottom - 1) << "the second line whole at " << dpi << " DPI";
        testing::SaveScreenshotIfAsked(host, dpi == 96 ? L"windows-calendar-2012-03" : L"windows-calendar-2012-03-144dpi");
    }
    calendar.ApplyDpi(96);
}

// Beside a 休/班 badge the day number is centred in the room right of the badge, so badge and
// number read as one group about the cell's middle; the name line stays centred on the cell.
TEST_F(CalendarWindowTest, BesideABadgeTheNumberIsCentredInTheRoomTheBadgeLeaves) {
    HWND cell = Cell(20);
    // Sets the caption on the label directly, past the presenter, so the test has a two-digit
    // number and a name line whatever the month shown.
    SetLabelCaption(cell, L"15\n廿八");
    const int indent = Scaled(layout::kHolidayNumberIndent, calendar.Dpi());
    // The left and right edge of the dark ink in the rows, right of fromColumn.
    const auto inkColumns = [&](bool upper, int fromColumn) {
        RECT client{};
        GetClientRect(cell, &client);
        const Drawn drawn(cell);
        // Starts with an impossible pair, the left edge at the far right and the right edge at -1,
        // so the first dark pixel replaces both. If no ink is found the -1 stays, and the
        // assertions below catch it.
        std::pair<int, int> ink{client.right, -1};
        // The upper half holds the number and the lower half the name, so each line is measured by
        // itself.
        for (int y = upper ? 0 : client.bottom / 2; y < (upper ? client.bottom / 2 : client.bottom); ++y) {
            for (int x = fromColumn; x < client.right; ++x) {
                const COLORREF pixel = drawn.At(x, y);
                // Only pixels dark in all three channels count as ink, which leaves out the cell's
                // light background and strongly coloured pixels.
                if (GetRValue(pixel) > 110 || GetGValue(pixel) > 110 || GetBValue(pixel) > 110) continue;
                ink = {std::min(ink.first, x), std::max(ink.second, x)};
            }
        }
        return ink;
    };
    RECT client{};
    GetClientRect(cell, &client);
    // Measured once before the badge is set, for comparison. The number's search starts at the
    // indent in both cases, so the badge's own area is never taken for a part of the number.
    const std::pair<int, int> plainNumber = inkColumns(true, indent);
    const std::pair<int, int> plainName = inkColumns(false, 0);
    SetLabelMarks(cell, {.badge = HolidayBadge::Off});
    const std::pair<int, int> badgedNumber = inkColumns(true, indent);
    const std::pair<int, int> badgedName = inkColumns(false, 0);
    ASSERT_GE(plainNumber.second, 0);
    ASSERT_GE(badgedNumber.second, 0);
    // Twice the ink's middle, within the glyphs' side bearings.
    const int tolerance = Scaled(2, calendar.Dpi());
    // First + last + 1 is twice the middle of the ink, which avoids halves. In a cell 48 wide, ink
    // from 17 to 30 gives 48, exactly the width, so it is centred.
    EXPECT_NEAR(plainNumber.first + plainNumber.second + 1, client.right, tolerance) << "without a badge: the cell's middle";
    // The room now runs from the indent to the right edge, and twice its middle is indent + width.
    // With an indent of 12 and a width of 48 that is 60, so the number moves right by half the
    // indent.
    EXPECT_NEAR(badgedNumber.first + badgedNumber.second + 1, indent + client.right, tolerance);
    // Compared exactly, without the tolerance: the same text in the same place must give the same
    // columns.
    EXPECT_EQ(badgedName, plainName) << "the name line does not move";
}

}  // namespace
}  // namespace qelmora::win32ui

