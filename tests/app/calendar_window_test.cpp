/*
 * Drives the calendar window through its real widgets and checks what a user would see. Mouse and
 * key events go to the labels, buttons, edits and arrows; the results are read back from captions,
 * palettes, geometry and the presenter's selection. The first fixture builds the window on a plain
 * host widget with a clock the tests set, and records requests to open a day or hide. The second
 * fixture adds an active window, which keyboard focus depends on. Expected cell numbers follow
 * from the weekday on which the month begins.
 */
#include "app/calendar_window.hpp"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/day_cell_label.hpp"
#include "qtsupport/design_look.hpp"
#include "tests/support/contrast.hpp"
#include "tests/support/modal_dialog_closer.hpp"
#include "tests/support/qt_literal.hpp"

namespace qelmora {
namespace {

using testing::Q;

// The calendar window built on a host at (10, 10) on 8 March 2012 at 09:05:07, with hooks that
// record what the program would be asked: a day's editor, Escape, the reminders of the marks.
class CalendarWindowTest : public ::testing::Test {
protected:
    // The window's only source of time: the lambdas below read this field at each call, so a test
    // moves the clock by assigning it.
    LocalDateTime now{2012, 3, 8, 9, 5, 7};
    QWidget host;
    xDate calendar{[this] { return now; }};
    // Requests in the order they arrive, as "open 2012-3-8" for a day's editor and "hide" for
    // Escape.
    std::vector<std::string> calls;
    // Handed out afresh through the last hook. After changing it a test calls RefreshReminderMarks
    // to bring the marks up to date.
    std::vector<reminders::StoredReminder> stored;

    void SetUp() override {
        calendar.Presenter().SetHooks({[this] { return now; },
                                       [this](const SolarDate& day) {
                                           calls.push_back("open " + std::to_string(day.year) + "-" +
                                                           std::to_string(day.month) + "-" + std::to_string(day.day));
                                       },
                                       [this] { calls.push_back("hide"); }, [this] { return stored; }});
        host.resize(572, 412);
        // Built before host is shown, so that the child widgets appear together with it; Qt leaves
        // children added to a visible parent hidden until they are shown themselves.
        calendar.BuildCalendarWindow(&host, 10, 10);
        host.show();
    }

    QLabel* Cell(int index) { return calendar.CalendarCells[static_cast<std::size_t>(index)]; }
    QLabel* Panel(int slot) { return calendar.CalendarControls[static_cast<std::size_t>(slot)]; }
    QString CaptionOf(int cellIndex) { return Cell(cellIndex)->text(); }
    // Recognises the selected day by its background colour alone, independently of what the
    // presenter believes is selected.
    bool IsHighlighted(int cellIndex) {
        return Cell(cellIndex)->palette().color(QPalette::Window) == look::Colour(layout::kSelectedDay);
    }
    // Gives the highlighted cells in ascending order. Comparing the result with a one-element
    // vector therefore also proves that no second cell kept the highlight.
    std::vector<int> HighlightedCells() {
        std::vector<int> cells;
        for (int index = 0; index < kDayCellCount; ++index) {
            if (IsHighlighted(index)) cells.push_back(index);
        }
        return cells;
    }
    void Click(int cellIndex) { QTest::mouseClick(Cell(cellIndex), Qt::LeftButton); }
    // Types into both edits and presses the apply button, so the texts pass through the same
    // parsing as a user's input. Spaces, leading zeros and bad values can be given as they are.
    void Query(const char* year, const char* month) {
        calendar.CalendarEdits[YearEdit]->setText(Q(year));
        calendar.CalendarEdits[MonthEdit]->setText(Q(month));
        QTest::mouseClick(calendar.CalendarButtons[button::ApplyButton], Qt::LeftButton);
    }

    // Everything a click or a step can change.
    std::vector<QString> Snapshot() {
        // Two equal snapshots mean that captions, tips, cell backgrounds, panel texts and the
        // selection all stayed the same. The cells' text colours and marks, and the contents of
        // the edits, are not part of it.
        std::vector<QString> state;
        for (QLabel* label : calendar.CalendarCells) {
            // The arrays have slots without a widget, which are skipped here and for the panels
            // below.
            if (label == nullptr) continue;
            state.push_back(label->text() + label->toolTip() + label->palette().color(QPalette::Window).name());
        }
        for (QLabel* panel : calendar.CalendarControls) {
            if (panel != nullptr) state.push_back(panel->text());
        }
        const CalendarPresenter& presenter = calendar.Presenter();
        // The selection is taken from the presenter as well, so that a change not yet drawn on the
        // labels would still show up.
        state.push_back(QString::number(presenter.SelectedDay()) + QString::fromStdString(presenter.SelectedSolarKey()) +
                        QString::fromStdString(presenter.SelectedLunarKey()));
        return state;
    }
};

// The table's first captions and the presenter's start-up month reach the controls.
TEST_F(CalendarWindowTest, ShowsTheInitialCaptionsAndTheStartUpMonth) {
    struct Row {
        QString actual;
        const char* expected;
    };
    // All expected texts belong to 8 March 2012, the date of the fixture's clock; the row number
    // in a failure counts from 0 in this table.
    const std::vector<Row> rows{
        {CaptionOf(cell::ClockLabel), "现在时刻     "},
        {CaptionOf(cell::SecondsLabel), ""},
        {calendar.CalendarEdits[YearEdit]->text(), ""},
        {calendar.CalendarButtons[0]->text(), "星期日"},
        {calendar.CalendarButtons[6]->text(), "星期六"},
        {calendar.CalendarButtons[button::TodayButton]->text(), "今天"},
        {calendar.CalendarButtons[button::ApplyButton]->text(), "设定查询年月"},
        {Panel(control::YearPanel)->text(), "2012"},
        {Panel(control::MonthPanel)->text(), "3"},
        {Panel(control::YearNamePanel)->text(), "壬辰龙年"},
        {CaptionOf(cell::DateLabel), "2012年3月 星期四"},
        {CaptionOf(cell::DayNumberShadowLabel), "8"},
        {CaptionOf(cell::DayNumberLabel), "8"},
        {CaptionOf(cell::LunarDateLabel), "壬辰龙年 二月 十六"},
        {CaptionOf(cell::TermLabel), " 九九第五天"},
        {CaptionOf(cell::MonthStemBranchLabel), "癸卯月"},
        {CaptionOf(cell::DayStemBranchLabel), "戊辰日"},
        {CaptionOf(cell::DogDaysAnnouncementLabel), "7月18日入伏，30天伏"},
        {CaptionOf(cell::NineNinesAnnouncementLabel), "12月22日，开始数九"},
        {CaptionOf(11), "8\n妇女节"},
        {CaptionOf(kLeapYearCell), " 闰 \n4月"},
        {Cell(11)->toolTip(), "妇女节\n九九第五天"},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].actual, Q(rows[row].expected)) << "row " << row;
    }
    // The grid starts its weeks on Sunday and 1 March 2012 is a Thursday, so day 1 stands in cell
    // 4 and day 8 in cell 4 + 7 = 11.
    EXPECT_EQ(HighlightedCells(), std::vector<int>{11});
    EXPECT_EQ(calendar.Presenter().SelectedDay(), 8);
    EXPECT_EQ(calendar.Presenter().SelectedSolarKey(), "03月08日");
}

TEST_F(CalendarWindowTest, PlacesEveryControlAsLaidOut) {
    struct Row {
        const char* name;
        QWidget* widget;
        QRect geometry;
    };
    // Positions are relative to each widget's parent: the calendar panel's to host, the two edits'
    // and the apply button's to the query panel. Day cells lie 50 pixels apart across and 41 down,
    // so cell 9, in row 1 and column 2, starts at 10 + 2 * 50 = 110 and 80 + 41 = 121. The day
    // number sits 2 pixels up and left of its shadow.
    const std::vector<Row> rows{
        {"CalendarPanel", Panel(control::CalendarPanel), {10, 10, 550, 380}},
        {"YearNamePanel", Panel(control::YearNamePanel), {10, 10, 120, 30}},
        {"YearPanel", Panel(control::YearPanel), {147, 10, 50, 30}},
        {"MonthPanel", Panel(control::MonthPanel), {220, 10, 27, 30}},
        {"QueryPanel", Panel(control::QueryPanel), {370, 270, 170, 100}},
        {"YearUpDown", calendar.CalendarUpDowns[YearUpDown], {200, 10, 17, 30}},
        {"MonthUpDown", calendar.CalendarUpDowns[MonthUpDown], {250, 10, 17, 30}},
        {"TodayButton", calendar.CalendarButtons[button::TodayButton], {290, 10, 70, 30}},
        {"heading 6", calendar.CalendarButtons[6], {310, 48, 50, 30}},
        {"YearEdit", calendar.CalendarEdits[YearEdit], {30, 20, 55, 25}},
        {"MonthEdit", calendar.CalendarEdits[MonthEdit], {110, 20, 29, 25}},
        {"ApplyButton", calendar.CalendarButtons[button::ApplyButton], {20, 60, 130, 25}},
        {"cell 0", Cell(0), {10, 80, 48, 39}},
        {"cell 9", Cell(9), {110, 121, 48, 39}},
        {"cell 41", Cell(41), {310, 285, 48, 39}},
        {"DateLabel", Cell(cell::DateLabel), {363, 55, 185, 20}},
        {"DayNumberShadowLabel", Cell(cell::DayNumberShadowLabel), {363, 80, 185, 55}},
        {"DayNumberLabel", Cell(cell::DayNumberLabel), {361, 78, 185, 55}},
        {"LunarDateLabel", Cell(cell::LunarDateLabel), {363, 135, 185, 25}},
        {"TermLabel", Cell(cell::TermLabel), {363, 160, 185, 25}},
        {"DayStemBranchLabel", Cell(cell::DayStemBranchLabel), {485, 105, 50, 25}},
        {"MonthStemBranchLabel", Cell(cell::MonthStemBranchLabel), {375, 105, 50, 25}},
        {"OfficerLabel", Cell(cell::OfficerLabel), {30, 330, 310, 40}},
        {"NineNinesAnnouncementLabel", Cell(cell::NineNinesAnnouncementLabel), {363, 225, 185, 20}},
        {"ClockLabel", Cell(cell::ClockLabel), {363, 13, 185, 25}},
        {"SecondsLabel", Cell(cell::SecondsLabel), {519, 13, 23, 25}},
        {"DogDaysAnnouncementLabel", Cell(cell::DogDaysAnnouncementLabel), {363, 195, 185, 20}},
    };
    for (const Row& row : rows) {
        ASSERT_NE(row.widget, nullptr) << row.name;
        EXPECT_EQ(row.widget->geometry(), row.geometry) << row.name;
    }
    // The same numbers under another parent would put a widget elsewhere on the screen, so the
    // parents are checked too.
    EXPECT_EQ(Panel(control::CalendarPanel)->parentWidget(), &host);
    EXPECT_EQ(calendar.CalendarEdits[YearEdit]->parentWidget(), Panel(control::QueryPanel));
}

TEST_F(CalendarWindowTest, FacesMapToInstalledChineseFonts) {
    struct Row {
        const char* name;
        QWidget* widget;
        QString face;
        int points;
        QStringList installed;
    };
    // Fonts that may stand in for each requested face on the machine running the tests. Without
    // one of them installed, the check below fails and names the font used instead.
    const QStringList songTi{Q("AR PL UMing CN")};
    const QStringList heiTi{Q("WenQuanYi Zen Hei"), Q("Noto Sans CJK SC")};
    const QStringList liShu{Q("AR PL UKai CN")};
    const std::vector<Row> rows{
        {"cell 0", Cell(0), look::kSongTi, 10, songTi},
        // 15 points lowered until the two lines fit the 39-pixel cell: 10 in WenQuanYi Zen Hei.
        {"leap-year cell", Cell(kLeapYearCell), look::kHeiTi, 10, heiTi},
        {"DayNumberLabel", Cell(cell::DayNumberLabel), look::kHeiTi, 45, heiTi},
        {"YearNamePanel", Panel(control::YearNamePanel), look::kLiShu, 18, liShu},
        {"ClockLabel", Cell(cell::ClockLabel), look::kLiShu, 12, liShu},
        {"ApplyButton", calendar.CalendarButtons[button::ApplyButton], look::kSongTi, 11, songTi},
    };
    for (const Row& row : rows) {
        // font() gives back the face that was asked for, while QFontInfo tells which font Qt
        // really draws with. Both are checked, since a wrong substitute would leave the first one
        // unchanged.
        EXPECT_EQ(row.widget->font().family(), row.face) << row.name;
        EXPECT_EQ(row.widget->font().pointSize(), row.points) << row.name;
        EXPECT_TRUE(row.installed.contains(QFontInfo(row.widget->font()).family()))
            << row.name << " renders in " << QFontInfo(row.widget->font()).family().toStdString();
    }
    EXPECT_EQ(Cell(kLeapYearCell)->palette().color(QPalette::WindowText), look::Colour(layout::kBlue));
}

TEST_F(CalendarWindowTest, LaterLabelsAreDrawnOverEarlierOnes) {
    // Siblings stack in creation order; the red day number lies over its black shadow.
    const QObjectList children = Panel(control::CalendarPanel)->children();
    const auto position = [&](QWidget* widget) { return children.indexOf(widget); };
    EXPECT_LT(position(Panel(control::YearNamePanel)), position(calendar.CalendarUpDowns[YearUpDown]));
    EXPECT_LT(position(calendar.CalendarUpDowns[MonthUpDown]), position(Panel(control::YearPanel)));
    EXPECT_LT(position(calendar.CalendarButtons[button::TodayButton]), position(Cell(0)));
    EXPECT_LT(position(Cell(41)), position(Cell(cell::DateLabel)));
    // Indexes into CalendarCells in the expected creation order, which is not the numeric order:
    // 55 comes between 45 and 46. Each neighbouring pair is compared, so a label created out of
    // turn is reported by its index.
    const std::vector<int> labelOrder{44, 45, 55, 46, 47, 48, 49, 95, 96, 97, 98, 99};
    for (std::size_t i = 1; i < labelOrder.size(); ++i) {
        EXPECT_LT(position(Cell(labelOrder[i - 1])), position(Cell(labelOrder[i]))) << labelOrder[i];
    }
    EXPECT_LT(position(Cell(cell::DogDaysAnnouncementLabel)), position(Panel(control::QueryPanel)));
    EXPECT_FALSE(Cell(cell::DayNumberLabel)->autoFillBackground());  // transparent over the shadow
}

TEST_F(CalendarWindowTest, TheClockTimerTicksTheClockLabels) {
    QTimer* clockTimer = calendar.CalendarTimers[ClockTimer];
    // Slightly under a second between ticks.
    EXPECT_EQ(clockTimer->interval(), 999);
    EXPECT_TRUE(clockTimer->isActive());
    // Only the clock's source changes here; the labels have to pick it up from a later tick of the
    // real timer.
    now = {2012, 3, 8, 9, 6, 9};
    // qWaitFor runs the event loop, without which the timer would never fire. Five seconds leave
    // room for several ticks on a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return CaptionOf(cell::SecondsLabel) == Q("09"); }, 5000));
    // The clock text ends after the second colon, because the seconds have a label of their own
    // laid over its right end.
    EXPECT_EQ(CaptionOf(cell::ClockLabel), Q("2012-03-08 09:06: "));
}

TEST_F(CalendarWindowTest, ClicksAndDoubleClicksOnTheCellsReachTheCalendar) {
    // 25 March is 24 days after the first in cell 4, hence cell 28.
    Click(28);  // 25 March 2012
    EXPECT_EQ(HighlightedCells(), std::vector<int>{28});
    EXPECT_EQ(calendar.Presenter().SelectedDay(), 25);
    EXPECT_EQ(CaptionOf(cell::DateLabel), Q("2012年3月 星期日"));
    EXPECT_EQ(CaptionOf(cell::DayNumberLabel), Q("25"));
    // March 2012 begins in cell 4, so cell 0 holds no day.
    QTest::mouseDClick(Cell(0), Qt::LeftButton);
    EXPECT_TRUE(calls.empty()) << "a cell without a day opens nothing";
    Click(11);
    QTest::mouseDClick(Cell(11), Qt::LeftButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"open 2012-3-8"}));
}

TEST_F(CalendarWindowTest, ArrowButtonsStepTheYearAndTheMonth) {
    // An up-down's up arrow over its down arrow, each half of its height.
    const auto arrow = [&](int upDown, bool up) {
        // The first button found must be the up arrow, at the top, and the second the down arrow;
        // the geometry checks hold the helper to this order before a test relies on it.
        const QList<QToolButton*> arrows = calendar.CalendarUpDowns[static_cast<std::size_t>(upDown)]->findChildren<QToolButton*>();
        EXPECT_EQ(arrows.size(), 2);
        EXPECT_EQ(arrows[0]->geometry(), QRect(0, 0, 17, 15));
        EXPECT_EQ(arrows[1]->geometry(), QRect(0, 15, 17, 15));
        return arrows[up ? 0 : 1];
    };
    struct Row {
        QToolButton* arrow;
        const char* year;
        const char* month;
    };
    // The rows build on one another: 2012-3 goes to 2013-3, 2013-2, 2012-2 and back to 2012-3. The
    // order therefore matters, and a row cannot be moved or dropped without changing the ones
    // after it.
    const std::vector<Row> rows{
        {arrow(YearUpDown, true), "2013", "3"},   {arrow(MonthUpDown, false), "2013", "2"},
        {arrow(YearUpDown, false), "2012", "2"}, {arrow(MonthUpDown, true), "2012", "3"},
    };
    for (const Row& row : rows) {
        QTest::mouseClick(row.arrow, Qt::LeftButton);
        EXPECT_EQ(Panel(control::YearPanel)->text(), Q(row.year));
        EXPECT_EQ(Panel(control::MonthPanel)->text(), Q(row.month));
    }
}

TEST_F(CalendarWindowTest, TheTodayAndQueryButtonsReachTheCalendarAndLeaveTheEdits) {
    // The spaces around the year disappear in the panel, but the month keeps its leading zero as
    // typed.
    Query(" 2013 ", "02");
    EXPECT_EQ(Panel(control::YearPanel)->text(), Q("2013"));
    EXPECT_EQ(Panel(control::MonthPanel)->text(), Q("02"));
    // A query changes the year and month and keeps the selected day of the month, here the 8th.
    EXPECT_EQ(calendar.Presenter().SelectedDay(), 8);
    // Moved away from the start-up date, so the Today button must read the clock anew to arrive at
    // the right month.
    now = {2013, 5, 10, 0, 0, 1};
    QTest::mouseClick(calendar.CalendarButtons[button::TodayButton], Qt::LeftButton);
    EXPECT_EQ(Panel(control::YearPanel)->text(), Q("2013"));
    EXPECT_EQ(Panel(control::MonthPanel)->text(), Q("5"));
    // 1 May 2013 is a Wednesday, in cell 3, which puts the 10th in cell 3 + 9 = 12.
    EXPECT_EQ(HighlightedCells(), std::vector<int>{FirstDayCell(2013, 5) + 9});
    EXPECT_EQ(calendar.CalendarEdits[YearEdit]->text(), Q(" 2013 "));
    EXPECT_EQ(calendar.CalendarEdits[MonthEdit]->text(), Q("02"));
}

TEST_F(CalendarWindowTest, ABadQueryIsToldInAMessageBox) {
    QString message;
    QString yearDuringMessage;
    // Set up before the query, because the message box keeps control inside the button click until
    // the handler accepts it.
    testing::ModalDialogCloser<QMessageBox> closer([&](QMessageBox& box) {
        message = box.text();
        // Read while the box is still open: the year panel shows the rejected text during the
        // message and returns to 2012 once the box is closed. The edit keeps what was typed.
        yearDuringMessage = Panel(control::YearPanel)->text();
        box.accept();
    });
    Query("abcd", "3");
    ASSERT_EQ(closer.Handled(), 1);
    EXPECT_EQ(message, Q("数据输入错误\n年份 1901–2050，月份 1–12"));
    EXPECT_EQ(yearDuringMessage, Q("abcd"));
    EXPECT_EQ(Panel(control::YearPanel)->text(), Q("2012"));
    EXPECT_EQ(calendar.CalendarEdits[YearEdit]->text(), Q("abcd"));
}

TEST_F(CalendarWindowTest, EnterInAQueryBoxAppliesTheQuery) {
    for (const int edit : {YearEdit, MonthEdit}) {
        calendar.CalendarEdits[YearEdit]->setText(Q("2026"));
        // The two rounds ask for different months, so the second cannot pass on what the first
        // left behind.
        calendar.CalendarEdits[MonthEdit]->setText(Q(edit == YearEdit ? "2" : "4"));
        QTest::keyClick(calendar.CalendarEdits[static_cast<std::size_t>(edit)], Qt::Key_Return);
        EXPECT_EQ(Panel(control::YearPanel)->text(), Q("2026")) << edit;
        EXPECT_EQ(Panel(control::MonthPanel)->text(), Q(edit == YearEdit ? "2" : "4")) << edit;
    }
}

TEST_F(CalendarWindowTest, TheLeapYearCellShowsBothLinesWhole) {
    QLabel* leapYear = Cell(kLeapYearCell);
    ASSERT_EQ(leapYear->text(), Q(" 闰 \n4月"));
    // The space left for text inside the label's margins. Both lines together are measured against
    // it, since a text that is too large would be cut off rather than reported.
    const QRect room = leapYear->contentsRect();
    const QRect needed = QFontMetrics(leapYear->font()).boundingRect(room, Qt::AlignCenter, leapYear->text());
    EXPECT_LE(needed.height(), room.height());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_GE(leapYear->font().pointSize(), 9);  // still the cell's largest text
    EXPECT_EQ(leapYear->palette().color(QPalette::WindowText), look::Colour(layout::kBlue));
}

// The weekday headings and 设定查询年月 reach 3:1 against their backgrounds, and keep their
// colours (as the day cells keep theirs) under a dark desktop palette.
TEST_F(CalendarWindowTest, HeadingsAndTheApplyButtonAreReadableOnAnyDesktop) {
    // Reads the palettes anew at each call, so the same demands are made before and after the
    // desktop palette changes. The when text tells the two runs apart in a failure.
    const auto check = [&](const char* when) {
        const QColor green = Panel(control::CalendarPanel)->palette().color(QPalette::Window);
        const QColor grey = Panel(control::QueryPanel)->palette().color(QPalette::Window);
        EXPECT_EQ(green, look::Colour(layout::kGreen)) << when;
        for (int column = 0; column < 7; ++column) {
            const QColor text = calendar.CalendarButtons[static_cast<std::size_t>(column)]->palette().color(QPalette::ButtonText);
            EXPECT_GE(testing::ContrastRatio(text, green), 3.0) << when << " heading " << column;
        }
        const QColor apply = calendar.CalendarButtons[button::ApplyButton]->palette().color(QPalette::ButtonText);
        EXPECT_GE(testing::ContrastRatio(apply, grey), 3.0) << when;
        // March 2012 fills cells 4 to 34: cell 0 lies before the month, 11 is the selected day and
        // 40 lies after the month. Their small text is held to the stricter 4.5:1.
        for (const int index : {0, 11, 40}) {
            const QPalette palette = Cell(index)->palette();
            EXPECT_GE(testing::ContrastRatio(palette.color(QPalette::WindowText), palette.color(QPalette::Window)), 4.5)
                << when << " cell " << index;
        }
    };
    check("default palette");
    // A named object, so that it lives until the end of the test and is still there during the
    // second check.
    const testing::DarkDesktop dark;
    check("dark palette");
}

TEST_F(CalendarWindowTest, TodaysFrameRemindersAndTheFestivalLayerReachTheCells) {
    // Collects the cells with one kind of mark: today's frame for true, a reminder for false. The
    // cast relies on the labels below kDayCellCount being DayCellLabel objects.
    const auto marked = [&](bool today) {
        std::vector<int> cells;
        for (int index = 0; index < kDayCellCount; ++index) {
            auto* label = static_cast<DayCellLabel*>(Cell(index));
            if (today ? label->Marks().today : label->Marks().reminder) cells.push_back(index);
        }
        return cells;
    };
    EXPECT_EQ(marked(true), std::vector<int>{11});  // 8 March 2012
    EXPECT_TRUE(marked(false).empty());
    // The key names a month and day without a year. 9 March stands one cell after the 8th, in cell
    // 12.
    stored = {{"03月09日", "10,开会"}};
    calendar.Presenter().RefreshReminderMarks();
    EXPECT_EQ(marked(false), std::vector<int>{12});
    EXPECT_TRUE(Cell(12)->toolTip().contains(Q("开会")));
    calendar.Presenter().SetTraditionalFestivals(false);
    EXPECT_FALSE(calendar.Presenter().TraditionalFestivals());
    Query("2026", "2");
    // 1 February 2026 is a Sunday, in cell 0, so the 17th is in cell 16. With the layer off the
    // day shows the lunar month's name; switching it on below replaces that with the festival,
    // without a new query.
    EXPECT_EQ(CaptionOf(FirstDayCell(2026, 2) + 16), Q("17\n正月"));
    calendar.Presenter().SetTraditionalFestivals(true);
    EXPECT_EQ(CaptionOf(FirstDayCell(2026, 2) + 16), Q("17\n春节"));
}

// The calendar window in the active window, as a person meets it: the calendar panel has the
// keyboard focus, and keys go to whichever widget has it.
class CalendarKeysTest : public CalendarWindowTest {
protected:
    // The base must run first, as it builds and shows the host that is activated here.
    // QApplication::focusWidget() is null while no window of the program is active, so a failure
    // to activate ends the test before its body.
    void SetUp() override {
        CalendarWindowTest::SetUp();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    // Sends the key to whatever has the focus, not to a fixed widget, so the tests also cover
    // where keys are routed. The assertion leaves only this helper; the calling test goes on.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }
    void Select(int year, int month, int day) {
        Query(std::to_string(year).c_str(), std::to_string(month).c_str());
        Click(FirstDayCell(year, month) + day - 1);
    }
    // Joins the texts of the year and month panels with the presenter's day, for example
    // "2012-3-9". The month appears as the panel writes it, without padding.
    std::string SelectedDate() {
        return Panel(control::YearPanel)->text().toStdString() + "-" + Panel(control::MonthPanel)->text().toStdString() +
               "-" + std::to_string(calendar.Presenter().SelectedDay());
    }
};

TEST_F(CalendarKeysTest, TheCalendarPanelHasTheFocusWhenTheWindowOpens) {
    EXPECT_EQ(QApplication::focusWidget(), Panel(control::CalendarPanel));
}

TEST(CalendarKeyMap, QtKeysAreTheCalendarsKeysOnlyWithoutModifiers) {
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<CalendarKey> expected;
    };
    // The keypad modifier is tolerated, because Qt sets it for keys on the number pad; Shift,
    // Control, Alt and Meta each turn a calendar key into none. The last two rows are keys the
    // calendar has no use for.
    const std::vector<Row> rows{
        {Qt::Key_Left, Qt::NoModifier, CalendarKey::Left},
        {Qt::Key_Right, Qt::NoModifier, CalendarKey::Right},
        {Qt::Key_Up, Qt::NoModifier, CalendarKey::Up},
        {Qt::Key_Down, Qt::NoModifier, CalendarKey::Down},
        {Qt::Key_PageUp, Qt::NoModifier, CalendarKey::PageUp},
        {Qt::Key_PageDown, Qt::NoModifier, CalendarKey::PageDown},
        {Qt::Key_Home, Qt::NoModifier, CalendarKey::Home},
        {Qt::Key_Return, Qt::NoModifier, CalendarKey::Enter},
        {Qt::Key_Enter, Qt::KeypadModifier, CalendarKey::Enter},
        {Qt::Key_Left, Qt::KeypadModifier, CalendarKey::Left},
        {Qt::Key_Escape, Qt::NoModifier, CalendarKey::Escape},
        {Qt::Key_Right, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_Right, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Escape, Qt::AltModifier, std::nullopt},
        {Qt::Key_Home, Qt::MetaModifier, std::nullopt},
        {Qt::Key_End, Qt::NoModifier, std::nullopt},
        {Qt::Key_A, Qt::NoModifier, std::nullopt},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const QKeyEvent event(QEvent::KeyPress, rows[row].key, rows[row].modifiers);
        EXPECT_EQ(CalendarKeyOf(event), rows[row].expected) << "row " << row;
    }
}

TEST_F(CalendarKeysTest, KeysPressedOnTheCalendarReachIt) {
    // The 8th is selected at the start, so Right leads to the 9th, in cell 12. Page Down then
    // keeps the day and moves to April.
    Press(Qt::Key_Right);
    EXPECT_EQ(SelectedDate(), "2012-3-9");
    EXPECT_EQ(HighlightedCells(), std::vector<int>{12});
    Press(Qt::Key_PageDown);
    EXPECT_EQ(SelectedDate(), "2012-4-9");
    Press(Qt::Key_Return);
    // Taken after Return, so that it covers just the two keys below: Shift+Right has no effect at
    // all, and Escape only asks to hide.
    const std::vector<QString> before = Snapshot();
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Escape);
    EXPECT_EQ(calls, (std::vector<std::string>{"open 2012-4-9", "hide"}));
    EXPECT_EQ(Snapshot(), before);
}

// A query edit with the focus keeps every key, also those it passes on to its parents (Up,
// Down, Page Up, Page Down, Escape); a click on the grid gives the keys back to the calendar.
TEST_F(CalendarKeysTest, QueryEditsKeepTheirKeysUntilTheGridIsClicked) {
    QLineEdit* yearEdit = calendar.CalendarEdits[YearEdit];
    QTest::mouseClick(yearEdit, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), yearEdit);
    // Taken once the edit has the focus, so the typing and the keys that follow must leave the
    // calendar as it is. The typed 2013 has no effect there until the query is applied.
    const std::vector<QString> before = Snapshot();
    QTest::keyClicks(yearEdit, QStringLiteral("2013"));
    // Return is the edit's too: it applies the query (EnterInAQueryBoxAppliesTheQuery).
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                        Qt::Key_Escape}) {
        Press(key);
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(calls.empty()) << "Escape in an edit hides nothing";
    EXPECT_EQ(yearEdit->text(), Q("2013"));
    EXPECT_EQ(yearEdit->cursorPosition(), 0);  // Left, then Home, moved the edit's cursor

    // Cell 4 + 19 = 23 is 20 March. Right then moves the day to the 21st instead of the edit's
    // cursor, which shows that the click brought the focus back.
    Click(FirstDayCell(2012, 3) + 19);
    EXPECT_EQ(QApplication::focusWidget(), Panel(control::CalendarPanel));
    Press(Qt::Key_Right);
    EXPECT_EQ(SelectedDate(), "2012-3-21");
}

TEST_F(CalendarKeysTest, TabMovesTheFocusFromTheCalendarToTheQueryEdits) {
    // The focus goes round three stops only: calendar panel, year edit, month edit and back to the
    // panel. The buttons and arrows are not among them.
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), calendar.CalendarEdits[YearEdit]);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), calendar.CalendarEdits[MonthEdit]);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Panel(control::CalendarPanel));
}

}  // namespace
}  // namespace qelmora
