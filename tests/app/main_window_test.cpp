/*
 * Drives the assembled main window through its menu, timers, keys and close box, and checks what
 * the window, calendar, reminder editor, month's list, export and about box then show. The
 * fixtures join a calendar, an about box and the window on a fixed clock and a temporary home
 * folder, and replace the callbacks that end the program or show a message. Dialogs open modally
 * from the menu or calendar, so a ModalDialogCloser is set up first and checks them from within.
 * Timers are awaited with Eventually or fired by hand through the presenter; the Hide timer is
 * stopped where the window has to stay.
 */
#include "app/main_window.hpp"
#include "tests/app/assembled_main_window.hpp"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/about_box.hpp"
#include "app/export_layers_dialog.hpp"
#include "app/desktop_program.hpp"
#include "app/calendar_window.hpp"
#include "app/day_cell_label.hpp"
#include "calendarview/about_box_layout.hpp"
#include "presenter/tray_menu.hpp"
#include "qtsupport/design_look.hpp"
#include "qtsupport/qt_text.hpp"
#include "app/month_reminders_dialog.hpp"
#include "app/reminder_editor.hpp"
#include "reminders/reminder_keys.hpp"
#include "shell/about_text.hpp"
#include "tests/reminders/temp_folder.hpp"
#include "tests/support/contrast.hpp"
#include "tests/support/modal_dialog_closer.hpp"
#include "tests/support/qt_literal.hpp"
#include "tests/support/screenshot.hpp"
#include "tests/support/temp_home.hpp"

namespace qelmora {
namespace {

using testing::Q;
using presenter::MenuCommand;
using presenter::ProgramTimer;

// Waits for a condition by running the event loop, for at most two seconds.
template <typename Condition>
bool Eventually(Condition condition) {
    // 200 waits of 10 ms. The condition is asked before each wait, so one that already holds costs
    // no time.
    for (int attempt = 0; attempt < 200 && !condition(); ++attempt) QTest::qWait(10);
    // Asked again for a condition that came true during the last wait; it is called many times and
    // must bear that.
    return condition();
}

// The main window on 8 March 2012 at 09:05:07, with a home folder of its own: its reminder file
// and start-at-login entry live there, and its message boxes are only counted.
class MainWindowTest : public ::testing::TestWithParam<Residency> {
protected:
    // Members are built in this order and destroyed in reverse, so the folder and the clock are
    // there before the calendar and the form that use them, and outlast both.
    testing::TempHome home;
    // The clock lambdas read this member at each call, so assigning to it moves the time for
    // calendar and form alike.
    LocalDateTime now{2012, 3, 8, 9, 5, 7};
    xDate calendar{[this] { return now; }};
    TForm2 aboutBox;
    // The about box is reached through a function that returns the fixture's own, so a test can
    // look at the same object the form shows.
    AssembledMainWindow form{calendar, [this]() -> TForm2& { return aboutBox; }, GetParam(),
                ShellEnvironment{home.Path() / "UserInfo.ini", [this] { return now; }, "/opt/qelmora/bin/qelmora", {}}};
    // Counts the calls instead of ending the test's own process.
    int programEnds = 0;
    int messages = 0;

    void SetUp() override {
        // Set before any test shows the form, since showing it starts the start-up work. A real
        // message box would wait for a click that nobody makes.
        form.EndProgramNow = [this] { ++programEnds; };
        form.ShowMessage = [this](const UserMessage&) { ++messages; };
    }

    // Shown and active, as a person opens it, and kept up after the start.
    void ShowActive() {
        form.show();
        // In the tray residency the first show starts this timer, which would hide the window in
        // the middle of a test.
        form.Timer(ProgramTimer::Hide)->stop();
        form.activateWindow();
        // A failed ASSERT leaves this helper only, so callers ask HasFatalFailure() before they
        // send keys.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

INSTANTIATE_TEST_SUITE_P(BothResidencies, MainWindowTest, ::testing::Values(Residency::Tray, Residency::Window),
                         [](const auto& info) { return info.param == Residency::Tray ? "Tray" : "Window"; });

// The menu built from the menu model (presenter/tray_menu, whose test states its captions): each
// of its items in the model's order, a submenu's items under one entry.
TEST_P(MainWindowTest, MenuHoldsTheItemsInOrder) {
    std::vector<presenter::MenuItem> expected;
    const presenter::TrayMenu model;
    // Folds the model's flat list into the menu's top level. Neighbouring items of one submenu
    // become a single entry that has the submenu's caption and the first item's command: the two
    // delivery items give one entry, 提醒方式, which is found again through DeliveryWindow.
    for (const presenter::MenuItem& item : model.Items()) {
        if (item.submenu.empty()) {
            expected.push_back(item);
        } else if (expected.empty() || expected.back().caption != item.submenu) {
            presenter::MenuItem entry;
            entry.command = item.command;
            entry.caption = item.submenu;
            expected.push_back(entry);
        }
    }
    const QList<QAction*> actions = form.PopupMenu1->actions();
    // Each entry the model's item, or the submenu that holds it, or a separator.
    std::vector<QAction*> named;
    for (const presenter::MenuItem& entry : expected) {
        // A separator has no command to look it up by, so it is taken from the menu by position.
        // That position is named.size(), which is right because each earlier entry added exactly
        // one element, a null one included.
        QAction* item = entry.IsSeparator() ? actions.value(static_cast<qsizetype>(named.size())) : form.Action(entry.command);
        // An action whose parent is not the popup menu sits in a submenu; the submenu's own entry
        // stands for it at the top level.
        if (!entry.IsSeparator() && item != nullptr && item->parent() != form.PopupMenu1) item = SubmenuOf(item);
        named.push_back(item);
    }
    // Settled before the loop, which indexes both lists with the same number.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size()));
    ASSERT_EQ(named.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        QAction* item = named[index];
        ASSERT_NE(item, nullptr) << index;
        EXPECT_EQ(actions[static_cast<qsizetype>(index)], item) << index;
        EXPECT_EQ(item->isSeparator(), expected[index].IsSeparator()) << index;
        if (!expected[index].IsSeparator()) EXPECT_EQ(item->text(), Text(expected[index].caption)) << index;
        EXPECT_TRUE(item->isVisible()) << index;
    }
    EXPECT_FALSE(form.Action(MenuCommand::Quit)->icon().isNull());
    EXPECT_FALSE(form.TrayIcon1->icon().isNull());
    EXPECT_TRUE(form.Action(MenuCommand::TraditionalFestivals)->isCheckable());
    EXPECT_TRUE(form.Action(MenuCommand::TraditionalFestivals)->isChecked());  // the layer is on by default
}

// 提醒方式 is a submenu of two radio items, one checked; 托盘图标显示日期 switches the tray icon to
// today's number and back.
TEST_P(MainWindowTest, DeliveryAndTrayDateItems) {
    // The submenu's entry is reached through one of its items, as it has no command of its own.
    QAction* deliveryMenu = SubmenuOf(form.Action(MenuCommand::DeliveryWindow));
    EXPECT_EQ(deliveryMenu->text(), Q("提醒方式"));
    ASSERT_NE(deliveryMenu->menu(), nullptr);
    // Compares the order as well, and would show a third item.
    EXPECT_EQ(deliveryMenu->menu()->actions(),
              (QList<QAction*>{form.Action(MenuCommand::DeliveryWindow), form.Action(MenuCommand::DeliveryNotification)}));
    EXPECT_EQ(form.Action(MenuCommand::DeliveryWindow)->text(), Q("弹出窗口"));
    EXPECT_EQ(form.Action(MenuCommand::DeliveryNotification)->text(), Q("桌面通知"));
    ASSERT_NE(form.Action(MenuCommand::DeliveryWindow)->actionGroup(), nullptr);
    EXPECT_TRUE(form.Action(MenuCommand::DeliveryWindow)->actionGroup()->isExclusive());
    EXPECT_TRUE(form.Action(MenuCommand::DeliveryWindow)->isChecked());
    // The exclusive group unchecks the other item; the presenter's delivery must change with the
    // marks in the menu.
    form.Action(MenuCommand::DeliveryNotification)->trigger();
    EXPECT_TRUE(form.Action(MenuCommand::DeliveryNotification)->isChecked());
    EXPECT_FALSE(form.Action(MenuCommand::DeliveryWindow)->isChecked());
    EXPECT_EQ(form.Presenter().CurrentDelivery(), ReminderDelivery::Notification);

    EXPECT_TRUE(form.Action(MenuCommand::TrayShowDate)->isCheckable());
    EXPECT_FALSE(form.Action(MenuCommand::TrayShowDate)->isChecked());
    // Copies of one icon share a cache key. After the second trigger the same key shows that the
    // program's icon itself is back, not a new picture that looks like it.
    const qint64 programIcon = form.TrayIcon1->icon().cacheKey();
    form.Action(MenuCommand::TrayShowDate)->trigger();
    EXPECT_TRUE(form.Action(MenuCommand::TrayShowDate)->isChecked());
    EXPECT_NE(form.TrayIcon1->icon().cacheKey(), programIcon);
    form.Action(MenuCommand::TrayShowDate)->trigger();
    EXPECT_EQ(form.TrayIcon1->icon().cacheKey(), programIcon);
    EXPECT_NE(form.TrayIcon1->toolTip().indexOf(Q("2012年3月8日")), -1) << form.TrayIcon1->toolTip().toStdString();
}

// A double-click on the tray icon leaves the menu open: its second click does not close the
// menu its first click opened.
TEST_P(MainWindowTest, ADoubleClickOnTheTrayIconLeavesTheMenuOpen) {
    // The signal is emitted by hand, so no real tray is needed.
    emit form.TrayIcon1->activated(QSystemTrayIcon::Trigger);
    ASSERT_TRUE(Eventually([&] { return form.PopupMenu1->isVisible(); }));
    emit form.TrayIcon1->activated(QSystemTrayIcon::DoubleClick);
    // Leaves time for a close that would come a little later; checked at once, the menu would
    // still be open either way.
    QTest::qWait(50);
    EXPECT_TRUE(form.PopupMenu1->isVisible());
    form.PopupMenu1->close();
    EXPECT_TRUE(Eventually([&] { return !form.PopupMenu1->isVisible(); }));
    emit form.TrayIcon1->activated(QSystemTrayIcon::DoubleClick);  // a menu closed meanwhile opens
    EXPECT_TRUE(Eventually([&] { return form.PopupMenu1->isVisible(); }));
    form.PopupMenu1->close();
}

TEST_P(MainWindowTest, AutoStartItemTogglesItsCaption) {
    // The caption names what the next click does. The program starts with the entry on, so the
    // first trigger turns it off and the item then offers to restore it; the second brings back
    // the offer to cancel.
    form.Action(MenuCommand::AutoStart)->trigger();
    EXPECT_EQ(form.Action(MenuCommand::AutoStart)->text(), Q("恢复自动启动"));
    form.Action(MenuCommand::AutoStart)->trigger();
    EXPECT_EQ(form.Action(MenuCommand::AutoStart)->text(), Q("取消自动启动"));
}

TEST_P(MainWindowTest, FirstShowBuildsTheCalendarOnceAndStartsTheTimers) {
    EXPECT_TRUE(form.windowTitle().contains(Q("Qelmora")));
    EXPECT_TRUE(form.windowTitle().contains(Q("v2.1")));
    EXPECT_TRUE(form.windowTitle().contains(Q("2012.03.08")));
    EXPECT_EQ(form.size(), QSize(572, 412));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The calendar is looked up after this line because the first showing builds it into the form.
    form.show();
    QLabel* panel = calendar.CalendarControls[control::CalendarPanel];
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentWidget(), &form);
    EXPECT_EQ(panel->geometry().topLeft(), QPoint(10, 10));
    EXPECT_EQ(form.Presenter().StartupDone, 1);
    EXPECT_TRUE(form.Timer(ProgramTimer::PeriodicCheck)->isActive());
    EXPECT_EQ(form.Timer(ProgramTimer::PeriodicCheck)->interval(), 300);
    // A window with no tray to go to must not hide itself after the start.
    EXPECT_EQ(form.Timer(ProgramTimer::Hide)->isActive(), GetParam() == Residency::Tray);

    // A second showing must build nothing. The panel's pointer would reveal a replaced panel, and
    // the number of children would reveal controls added beside the old ones.
    const qsizetype children = form.children().size();
    form.hide();
    form.show();
    EXPECT_EQ(calendar.CalendarControls[control::CalendarPanel], panel);
    EXPECT_EQ(form.children().size(), children);
}

TEST_P(MainWindowTest, AfterStartTheWindowHidesOnlyWhenATrayHoldsTheProgram) {
    form.show();
    if (GetParam() == Residency::Tray) {
        EXPECT_TRUE(Eventually([&] { return !form.isVisible(); }));
    } else {
        // Here nothing visible happens, so the test waits for the start-up check to be over;
        // otherwise the window would count as visible merely because nothing had run yet.
        EXPECT_TRUE(Eventually([&] { return !form.Timer(ProgramTimer::StartUpCheck)->isActive(); }));  // the start-up check has run
        EXPECT_TRUE(form.isVisible());
    }
}

// Started before the panel, as at login: the window stays shown while there is no tray, and when
// the tray comes, the icon shows and the window goes to it; the close box then hides.
TEST_P(MainWindowTest, ATrayThatComesLaterTakesTheProgram) {
    // TrayAvailable reads this variable at each call, which lets the test bring a tray into being
    // halfway through.
    bool trayThere = false;
    form.TrayAvailable = [&trayThere] { return trayThere; };
    form.show();
    if (GetParam() == Residency::Tray) {
        EXPECT_FALSE(form.Timer(ProgramTimer::TrayWatch)->isActive()) << "a tray holds the program from the start";
        return;
    }
    EXPECT_TRUE(form.Timer(ProgramTimer::TrayWatch)->isActive());
    EXPECT_TRUE(Eventually([&] { return !form.Timer(ProgramTimer::StartUpCheck)->isActive(); }));
    // Fired by hand, so the test decides when the program looks for a tray: once without one and
    // once with one.
    form.Presenter().TimerFired(presenter::ProgramTimer::TrayWatch);
    EXPECT_TRUE(form.isVisible()) << "no tray yet";
    EXPECT_EQ(form.Presenter().CurrentResidency(), Residency::Window);

    trayThere = true;
    form.Presenter().TimerFired(presenter::ProgramTimer::TrayWatch);
    EXPECT_EQ(form.Presenter().CurrentResidency(), Residency::Tray);
    EXPECT_FALSE(form.Timer(ProgramTimer::TrayWatch)->isActive());
    EXPECT_TRUE(form.TrayIcon1->isVisible());
    EXPECT_FALSE(form.isVisible());

    form.Action(MenuCommand::ShowCalendar)->trigger();
    EXPECT_TRUE(form.isVisible());
    // The close box now does what it does in the tray residency: the window is hidden and not
    // minimised.
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isMinimized());
    EXPECT_EQ(programEnds, 0);
}

// What the close box does depends on the residency: with a tray the window hides, without one it
// is minimised and stays reachable. In neither case may programEnds rise.
TEST_P(MainWindowTest, CloseBoxNeverEndsTheProgram) {
    form.show();
    form.close();
    EXPECT_EQ(programEnds, 0);
    if (GetParam() == Residency::Tray) {
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Presenter().ExitRequested, 1);
        form.Action(MenuCommand::ShowCalendar)->trigger();  // shown again from the menu: the close box hides again
        EXPECT_TRUE(form.isVisible());
        // Showing the window takes back the request that the close box left, so the next close
        // starts afresh.
        EXPECT_EQ(form.Presenter().ExitRequested, 0);
        form.close();
        EXPECT_FALSE(form.isVisible());
    } else {
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isMinimized());
        // Closing a window that is already minimised must not make it vanish, since there is no
        // tray to bring it back from.
        form.close();
        EXPECT_TRUE(form.isVisible());
    }
    EXPECT_EQ(programEnds, 0);
}

TEST_P(MainWindowTest, ExitItemEndsTheProgramAlsoWhileHidden) {
    form.show();
    // Hidden first, so the item is shown to work without going through a visible window.
    form.hide();
    form.Action(MenuCommand::Quit)->trigger();
    EXPECT_EQ(programEnds, 1);
}

TEST_P(MainWindowTest, SessionEndClosesWithoutAsking) {
    form.show();
    // Ends the program in both residencies, where the close box would only hide or minimise the
    // window.
    form.Presenter().EndSession();
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST_P(MainWindowTest, DoubleClickOnADayOpensTheEditorOnItsKeysWithThePeriodicCheckPaused) {
    form.show();
    // FirstDayCell gives the cell of the 1st, so 14 cells further on is the 15th.
    const int cell = FirstDayCell(2012, 3) + 14;
    // Starts as true, so the check after the dialog fails if the closer's function never ran.
    bool checkRunning = true;
    testing::ModalDialogCloser<TForm4> closer([&](TForm4& editor) {
        checkRunning = form.Timer(ProgramTimer::PeriodicCheck)->isActive();
        EXPECT_EQ(form.Presenter().Editor().FromCalendar(), 1);
        EXPECT_EQ(editor.Label1->text(), Q("03月15日"));
        EXPECT_EQ(editor.Label2->text(), Q("03月15日"));
        EXPECT_EQ(editor.Label3->text(), QString::fromStdString(calendar.Presenter().SelectedLunarKey()));
        EXPECT_EQ(editor.Label4->text(), QString::fromStdString(calendar.Presenter().SelectedLunarKey()));
        editor.close();
    });
    // The platform delivers the first press as a click before the double-click.
    QTest::mouseClick(calendar.CalendarCells[static_cast<std::size_t>(cell)], Qt::LeftButton);
    // The click before has already selected the 15th; this opens the editor on it and returns when
    // the editor is closed.
    QTest::mouseDClick(calendar.CalendarCells[static_cast<std::size_t>(cell)], Qt::LeftButton);
    EXPECT_EQ(closer.Handled(), 1);
    EXPECT_FALSE(checkRunning);
    // Two empty strings would have passed the comparisons of Label3 and Label4, so the key must
    // hold something.
    EXPECT_FALSE(calendar.Presenter().SelectedLunarKey().empty());
    EXPECT_TRUE(form.Timer(ProgramTimer::PeriodicCheck)->isActive());  // the close box resumed it
}

// The keys reach the calendar in the real main window (its hidden button takes no focus), and
// the calendar has them again after the editor that Enter opened has closed.
TEST_P(MainWindowTest, EnterOnTheCalendarOpensTheEditorOnTheSelectedDayWithThePeriodicCheckPaused) {
    ShowActive();
    ASSERT_FALSE(HasFatalFailure());
    QWidget* const calendarPanel = calendar.CalendarControls[control::CalendarPanel];
    // Without an active window focusWidget() is null, and the key clicks below would have no
    // receiver.
    ASSERT_EQ(QApplication::focusWidget(), calendarPanel);
    // Computed from the date and not read from the presenter, so the editor's label is held
    // against a value of separate origin.
    const std::string lunarKey = ComputeDayDetail(ShownMonth::Of(2012, 3), 15).lunarKey;
    bool checkRunning = true;
    testing::ModalDialogCloser<TForm4> closer([&](TForm4& editor) {
        checkRunning = form.Timer(ProgramTimer::PeriodicCheck)->isActive();
        EXPECT_EQ(form.Presenter().Editor().FromCalendar(), 1);
        EXPECT_EQ(editor.Label1->text(), Q("03月15日"));
        EXPECT_EQ(editor.Label3->text().toStdString(), lunarKey);
        editor.close();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // 8 March, a week on
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(closer.Handled(), 1);
    EXPECT_FALSE(checkRunning);
    EXPECT_TRUE(form.Timer(ProgramTimer::PeriodicCheck)->isActive());

    // The window keeps the calendar as its focus for when it is active again.
    EXPECT_EQ(form.focusWidget(), calendarPanel);
    // The editor had the activation; the window has to be active again before a key can go to the
    // application's focus.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // One day on from the 15th, where Down had left the selection.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(calendar.Presenter().SelectedDay(), 16);
}

TEST_P(MainWindowTest, EscapeOnTheCalendarDoesWhatTheCloseBoxDoes) {
    ShowActive();
    ASSERT_FALSE(HasFatalFailure());
    // Sent to whatever holds the focus, as a keyboard would send it, not to the window itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(programEnds, 0);
    if (GetParam() == Residency::Tray) {
        EXPECT_FALSE(form.isVisible());
    } else {
        EXPECT_TRUE(form.isMinimized());
    }
}

// Every showing from the tray menu gives the keyboard to the calendar, as the first one does,
// wherever the focus was when the window went: a key sent to the focus, without a click, moves
// the calendar.
TEST_P(MainWindowTest, ShowingTheWindowFromTheMenuGivesTheKeysToTheCalendar) {
    ShowActive();
    ASSERT_FALSE(HasFatalFailure());
    // The second round starts from the window as the first one left it, so a focus that is set for
    // one showing alone would fail.
    for (const int showing : {1, 2}) {
        // Gives the application a focus widget before the Tab key is sent to it.
        QApplication::setActiveWindow(&form);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // into the year's query edit
        // The focus must really have left the calendar, or finding it there afterwards would prove
        // nothing.
        ASSERT_NE(form.focusWidget(), calendar.CalendarControls[control::CalendarPanel]);
        form.hide();
        form.Presenter().MenuChosen(presenter::MenuCommand::ShowCalendar);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << showing;
        ASSERT_EQ(form.focusWidget(), calendar.CalendarControls[control::CalendarPanel]) << showing;
        // The offscreen platform does not hand the activation of a window shown again back to the
        // application, as a window manager does; the test does it in its place.
        QApplication::setActiveWindow(&form);
        ASSERT_EQ(QApplication::focusWidget(), calendar.CalendarControls[control::CalendarPanel]) << showing;
        // Read anew in each round, as the keys of the first have moved on: the first goes from 8
        // March to 9 April, the second from 9 April to 10 May. PageDown keeps the day of the
        // month, and Right then adds one.
        const int month = calendar.Presenter().Shown().month;
        const int day = calendar.Presenter().SelectedDay();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        EXPECT_EQ(calendar.Presenter().Shown().month, month + 1) << showing;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(calendar.Presenter().SelectedDay(), day + 1) << showing;
    }
}

TEST_P(MainWindowTest, TabGoesRoundTheCalendarAndTheQueryEditsOnly) {
    ShowActive();
    ASSERT_FALSE(HasFatalFailure());
    // The order from the calendar on, which has the focus first. Three steps lead back to it, so
    // there is no fourth stop on the way, such as a button.
    const std::vector<QWidget*> expected{calendar.CalendarEdits[YearEdit], calendar.CalendarEdits[MonthEdit],
                                         calendar.CalendarControls[control::CalendarPanel]};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
}

// The traditional-festival item on 16 February 2026, 除夕: the grid changes at once, and the
// choice lasts into the next start through the settings file.
class TraditionalFestivalsItemTest : public ::testing::Test {
protected:
    // Belongs to the fixture and not to Start, so the files one start leaves are there for the
    // next.
    testing::TempHome home;
    LocalDateTime now{2026, 2, 16, 9, 0, 0};
    std::filesystem::path settings = home.ConfigHome() / "Qelmora" / "Qelmora.conf";
    std::vector<UserMessage> messages;

    // A main window as a start of the program makes it, on the same files.
    struct Start {
        // Declared before form, which refers to the calendar and to the about box and must be
        // destroyed first.
        xDate calendar;
        TForm2 aboutBox;
        AssembledMainWindow form;
        // The lambdas keep a reference to the fixture, so a Start must not outlive it. The path is
        // an argument of its own, which lets several starts share one settings file.
        Start(TraditionalFestivalsItemTest& test, const std::filesystem::path& settingsFile)
            : calendar([&test] { return test.now; }),
              form(calendar, [this]() -> TForm2& { return aboutBox; }, Residency::Window,
                   ShellEnvironment{test.home.Path() / "UserInfo.ini", [&test] { return test.now; },
                                    "/opt/qelmora/bin/qelmora", settingsFile}) {
            form.EndProgramNow = [] {};
            form.ShowMessage = [&test](const UserMessage& message) { test.messages.push_back(message); };
            form.show();
        }
        // The cell of the 1st plus 15 is the 16th, the day whose caption the festival changes.
        QString EveCaption() const {
            return calendar.CalendarCells[static_cast<std::size_t>(FirstDayCell(2026, 2) + 15)]->text();
        }
    };
};

TEST_F(TraditionalFestivalsItemTest, SwitchesTheGridAtOnceAndTheChoiceLasts) {
    {
        // The block destroys the first window before the second reads the settings, as two runs of
        // the program would follow each other.
        Start first(*this, settings);
        EXPECT_TRUE(first.form.Action(MenuCommand::TraditionalFestivals)->isChecked());
        EXPECT_EQ(first.EveCaption(), Q("16\n除夕"));
        first.form.Action(MenuCommand::TraditionalFestivals)->trigger();
        EXPECT_FALSE(first.form.Action(MenuCommand::TraditionalFestivals)->isChecked());
        // With the layer off, the cell falls back to the plain lunar day in its second line.
        EXPECT_EQ(first.EveCaption(), Q("16\n廿九"));
    }
    ASSERT_TRUE(std::filesystem::exists(settings));
    {
        Start second(*this, settings);
        EXPECT_FALSE(second.form.Action(MenuCommand::TraditionalFestivals)->isChecked());
        EXPECT_EQ(second.EveCaption(), Q("16\n廿九"));
        // Switches the layer on again, so the third start shows that the choice is kept both ways.
        second.form.Action(MenuCommand::TraditionalFestivals)->trigger();
        EXPECT_EQ(second.EveCaption(), Q("16\n除夕"));
    }
    Start third(*this, settings);
    EXPECT_TRUE(third.form.Action(MenuCommand::TraditionalFestivals)->isChecked());
    EXPECT_EQ(third.EveCaption(), Q("16\n除夕"));
    EXPECT_TRUE(messages.size() <= 1U);  // at most the start-at-login message of the first start
}

TEST_F(TraditionalFestivalsItemTest, AChoiceThatCannotBeSavedIsReportedAndStillShown) {
    // An ofstream makes no folders, so the parent has to exist first.
    std::filesystem::create_directories(home.ConfigHome());
    // A temporary stream, closed at the end of this statement: the file is in place before the
    // program starts.
    std::ofstream(home.ConfigHome() / "Qelmora") << "a file where the settings folder should be";
    Start start(*this, settings);
    // Drops what the start itself may have reported, so the one message counted below comes from
    // the trigger.
    messages.clear();
    start.form.Action(MenuCommand::TraditionalFestivals)->trigger();
    // The grid follows the choice although it could not be stored.
    EXPECT_EQ(start.EveCaption(), Q("16\n廿九"));
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(messages[0].detail.contains(QString::fromStdString(settings.string())));
}

// Under a dark desktop palette the main window, its calendar, the reminder editor and the about
// box keep their designed colours: read from the effective palettes, and saved as pictures for
// a person to look at when QELMORA_TEST_SCREENSHOTS names a folder.
TEST_F(TraditionalFestivalsItemTest, EveryWindowKeepsItsColoursUnderADarkDesktop) {
    // Made before the windows, so they are built under the dark palette, and kept until the test
    // ends.
    const testing::DarkDesktop dark;
    Start start(*this, settings);
    start.form.Timer(ProgramTimer::Hide)->stop();
    start.form.showNormal();
    EXPECT_EQ(start.form.palette().color(QPalette::Window), QColor(212, 208, 200));
    QLabel* eve = start.calendar.CalendarCells[static_cast<std::size_t>(FirstDayCell(2026, 2) + 15)];
    // Both colours come from the label's effective palette, so a text colour taken over from the
    // desktop while the background stays light would show up as too little contrast.
    EXPECT_GE(testing::ContrastRatio(eve->palette().color(QPalette::WindowText), eve->palette().color(QPalette::Window)),
              4.5);
    testing::SaveScreenshotIfAsked(start.form, QStringLiteral("main-window-dark"));

    // Shown with show() and not through the presenter, so it does not block and needs no closer.
    TForm4& editor = start.form.Form4();
    editor.ShowDateKeys(reminders::ReminderKeysOf(2026, 2, 16), true);
    editor.show();
    // The text is held against a background stated here, not against the widgets' own Window role.
    for (QWidget* text : std::initializer_list<QWidget*>{editor.HourButtons[0], editor.GroupBox1}) {
        EXPECT_GE(testing::ContrastRatio(text->palette().color(QPalette::WindowText), QColor(192, 220, 192)), 4.5);
    }
    testing::SaveScreenshotIfAsked(editor, QStringLiteral("reminder-editor-dark"));
    editor.hide();

    start.aboutBox.show();
    EXPECT_GE(testing::ContrastRatio(start.aboutBox.Button1->palette().color(QPalette::ButtonText),
                                     start.aboutBox.Button1->palette().color(QPalette::Button)),
              4.5);
    testing::SaveScreenshotIfAsked(start.aboutBox, QStringLiteral("about-box-dark"));
    start.aboutBox.hide();
}

TEST(QtTranslations, QtsOwnTextsSpeakChineseUnderAChineseLocale) {
    // A default-constructed QLocale is the default of this moment; it is kept to be put back at
    // the end.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Under an English locale there is nothing to install, and the return value says so.
    EXPECT_FALSE(InstallQtTranslations(*QCoreApplication::instance()));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    ASSERT_TRUE(InstallQtTranslations(*QCoreApplication::instance()));
    // Never shown: the button's text can be asked for without opening the box.
    QMessageBox box(QMessageBox::NoIcon, Q("Qelmora"), Q("数据输入错误"), QMessageBox::Ok);
    // The ampersand marks the shortcut letter and is not part of the wording.
    EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), Q("确定"));
    QLineEdit edit;
    // Qt hands this menu over to its caller, so the pointer has to delete it.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    // Undo has two common spellings in Chinese, and either shows that Qt's own text was
    // translated.
    EXPECT_TRUE(menu->actions().front()->text().startsWith(Q("撤消")) ||
                menu->actions().front()->text().startsWith(Q("撤销")))
        << menu->actions().front()->text().toStdString();
    // The translators are children of the application and would change the texts in later tests of
    // this process. findChildren returns a list of its own, so deleting during the loop does not
    // disturb it.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(saved);
}

TEST(AboutBox, ShowsTheFixedTextAndClosesWithItsButton) {
    TForm2 about;
    EXPECT_EQ(about.windowTitle(), Q("关于  Qelmora"));
    EXPECT_EQ(about.Button1->text(), Q("返   回"));
    const QStringList lines = about.Memo1->toPlainText().split(QLatin1Char('\n'));
    // The checks below index lines up to number 15, which needs at least 16 of them.
    ASSERT_GE(lines.size(), 16);
    EXPECT_EQ(lines[0], Q("2012.03.08   v2.1  增加了日期提醒功能，只需要在日期"));
    EXPECT_EQ(lines[1], Q("                   上面双击鼠标，就可以出现提醒内容"));
    EXPECT_EQ(lines[6], Q(""));
    EXPECT_EQ(lines[7], Q("说明："));
    for (int line = 13; line <= 15; ++line) {
        EXPECT_TRUE(lines[line].trimmed().endsWith(Q("@example.com"))) << line;
        // The first character that is not white space stands at column 13, so the three lines are
        // aligned by exactly thirteen blanks.
        EXPECT_EQ(lines[line].indexOf(QRegularExpression(Q("\\S"))), 13) << line;
    }
    EXPECT_EQ(about.Memo1->geometry(), QRect(8, 8, 449, 321));
    EXPECT_EQ(about.Button1->geometry(), QRect(184, 336, 129, 41));
    EXPECT_EQ(about.palette().color(QPalette::Window), look::Colour(layout::kAboutBackground.fallback))
        << "no system colour of an active title bar here: the table's fallback";

    about.show();
    about.Memo1->appendPlainText(Q("用户的修改"));
    QTest::mouseClick(about.Button1, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    about.show();
    // Closing only hid the box: the same object is shown again with its text, and nothing loads
    // the fixed text anew.
    EXPECT_TRUE(about.Memo1->toPlainText().contains(Q("用户的修改")));  // kept for the run
}

// The reminders' marks in the grid of March 2012, the month's list and the export, on a store in
// the test's home folder.
class ReminderViewsTest : public MainWindowTest {
protected:
    // The path the base fixture gave the form, so what a test writes here is what the program
    // reads.
    std::filesystem::path file = home.Path() / "UserInfo.ini";

    DayCellLabel* CellOfDay(int day) {
        // The array holds QLabel pointers while the marks belong to DayCellLabel, hence the cast.
        // Day 8 is seven cells after the 1st.
        return static_cast<DayCellLabel*>(calendar.CalendarCells[static_cast<std::size_t>(FirstDayCell(2012, 3) + day - 1)]);
    }
    // Goes through the 31 days of March and gives the marked ones in ascending order, so tests can
    // compare the whole month with one list.
    std::vector<int> MarkedDays() {
        std::vector<int> days;
        for (int day = 1; day <= 31; ++day) {
            if (CellOfDay(day)->Marks().reminder) days.push_back(day);
        }
        return days;
    }
};

// A derived fixture is a test suite of its own to GoogleTest and needs its own instantiation; that
// of MainWindowTest does not reach it.
INSTANTIATE_TEST_SUITE_P(Tray, ReminderViewsTest, ::testing::Values(Residency::Tray));

TEST_P(ReminderViewsTest, MarksShowStoredDaysAndFollowTheEditorAndTheFile) {
    // 8 March 2012 is lunar 二月十六; 15 March is 二月廿三.
    reminders::ReminderStore(file).WriteReminder("二月十六", "10,农历的提醒");
    // The reminder was stored before this first showing, so the marks have to come from the file
    // without any edit.
    ShowActive();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(MarkedDays(), std::vector<int>{8});
    EXPECT_TRUE(CellOfDay(8)->toolTip().contains(Q("提醒：农历的提醒")));
    // The mark is drawn: the cell's top right corner is in the mark's colour, an unmarked one's not.
    const QImage marked = CellOfDay(8)->grab().toImage();
    const QImage plain = CellOfDay(9)->grab().toImage();
    // One pixel in from the right edge and one down from the top, which is within the mark.
    EXPECT_EQ(marked.pixelColor(marked.width() - 2, 1), look::Colour(layout::kReminderMark));
    EXPECT_NE(plain.pixelColor(plain.width() - 2, 1), look::Colour(layout::kReminderMark));

    // A save in the editor marks the day at once.
    {
        // Lives in a block of its own, so it is gone before the next closer for the same dialog
        // type is made.
        testing::ModalDialogCloser<TForm4> save([](TForm4& editor) {
            // Until Timer1 has stopped, the load may still put its values over what the test
            // enters.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !editor.Timer1->isActive(); }, 2000));
            editor.RadioButton1->setChecked(true);
            editor.HourButtons[1]->setChecked(true);
            editor.Memo1->setPlainText(Q("阳历"));
            QTest::mouseClick(editor.SpeedButton1, Qt::LeftButton);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // 15 March
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(save.Handled(), 1);
        EXPECT_EQ(MarkedDays(), (std::vector<int>{8, 15}));
    }

    // A delete in the editor unmarks it.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    {
        testing::ModalDialogCloser<TForm4> remove([](TForm4& editor) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !editor.Timer1->isActive(); }, 2000));
            QTest::mouseClick(editor.SpeedButton3, Qt::LeftButton);
        });
        // The selection is still on the 15th, so Enter alone opens the editor on the reminder just
        // saved.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(remove.Handled(), 1);
        EXPECT_EQ(MarkedDays(), std::vector<int>{8});
    }

    // Another program changes the file: the next check shows it.
    reminders::testing::WriteBytes(file, "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n03\xD4\xC2" "01\xC8\xD5=10,x\r\n");
    // Fired by hand, without waiting for the timer. The file was replaced whole, so the mark of
    // the 8th must go as well as that of the 1st come.
    form.Presenter().TimerFired(presenter::ProgramTimer::PeriodicCheck);
    EXPECT_EQ(MarkedDays(), std::vector<int>{1});
    EXPECT_FALSE(CellOfDay(8)->toolTip().contains(Q("提醒")));
}

// A notification service that shows at once and keeps the ids it gave.
class ShowingNotifier : public platform::DesktopNotifier {
public:
    // The ids count up from 1, so a test finds the first notification's id at index 0.
    std::vector<platform::NotificationId> shown;
    // Answers before Show returns, with the id already recorded; a test needs no event loop to see
    // the notification as shown.
    void Show(const platform::DesktopNotification&, platform::ShownCallback answer) override {
        shown.push_back(static_cast<platform::NotificationId>(shown.size() + 1));
        answer(shown.back());
    }
    void Close(platform::NotificationId) override {}
};

// A notification that goes unanswered: the tray's tip names its note and the icon changes to the
// marked one, until the month's list is opened.
TEST(MissedNotification, LeavesATraceInTheTrayUntilTheListIsOpened) {
    testing::TempHome home;
    LocalDateTime now{2012, 3, 8, 10, 0, 0};
    xDate calendar{[&now] { return now; }};
    TForm2 aboutBox;
    // Shared with the form: the test keeps its own handle in order to play the service's part
    // later.
    auto notifier = std::make_shared<ShowingNotifier>();
    // Stored for the clock's own day and hour, 8 March at 10, so the next periodic check finds it
    // due.
    reminders::ReminderStore(home.Path() / "UserInfo.ini").WriteReminder("03月08日", "10,交房租");
    AssembledMainWindow form{calendar, [&aboutBox]() -> TForm2& { return aboutBox; }, Residency::Tray,
                ShellEnvironment{home.Path() / "UserInfo.ini", [&now] { return now; }, "/opt/qelmora/bin/qelmora", {}, {},
                                 notifier}};
    form.EndProgramNow = [] {};
    form.ShowMessage = [](const UserMessage&) {};
    // Must come before the check, as the default delivery is the window and would leave the
    // notifier unused.
    form.Action(MenuCommand::DeliveryNotification)->trigger();
    form.Presenter().TimerFired(presenter::ProgramTimer::PeriodicCheck);
    ASSERT_EQ(notifier->shown.size(), 1U);
    // Taken while the notification is still up, so the changes below come from its closing alone.
    const QString tipBefore = form.TrayIcon1->toolTip();
    const qint64 iconBefore = form.TrayIcon1->icon().cacheKey();
    // The service reports the notification as closed, with no sign that anyone answered it.
    notifier->onClosed(notifier->shown[0]);
    EXPECT_TRUE(form.TrayIcon1->toolTip().endsWith(Q("未查看的提醒：交房租"))) << form.TrayIcon1->toolTip().toStdString();
    EXPECT_NE(form.TrayIcon1->icon().cacheKey(), iconBefore);
    // Waits for the list that the menu item opens; without it the trigger would not return.
    testing::ModalDialogCloser<MonthRemindersDialog> listCloser([](MonthRemindersDialog& list) { list.close(); });
    form.Action(MenuCommand::MonthReminders)->trigger();
    EXPECT_EQ(form.TrayIcon1->toolTip(), tipBefore);
}

TEST_P(ReminderViewsTest, TheMonthsListShowsTheShownMonthAndOpensTheEditorOnARow) {
    reminders::ReminderStore(file).WriteReminder("03月20日", "17,买花");
    form.show();
    std::vector<QString> seen;
    // Two closers stand at once, since the editor opens from within the list. They differ in
    // dialog type, so each handles its own.
    testing::ModalDialogCloser<TForm4> editorCloser([&](TForm4& editor) {
        seen.push_back(editor.Label1->text());
        EXPECT_FALSE(form.Timer(ProgramTimer::PeriodicCheck)->isActive());
        editor.close();
    });
    int lists = 0;
    testing::ModalDialogCloser<MonthRemindersDialog> listCloser([&](MonthRemindersDialog& list) {
        ++lists;
        // The first list is March's with its one reminder, the second April's, which is empty.
        if (lists == 1) {
            EXPECT_EQ(list.windowTitle(), Q("2012年3月的提醒"));
            ASSERT_EQ(list.Rows->topLevelItemCount(), 1);
            EXPECT_EQ(list.Rows->topLevelItem(0)->text(3), Q("买花"));
            // Opens the editor on the row. This call returns after the editor has closed, and the
            // list is then closed in turn.
            QTest::keyClick(list.Rows, Qt::Key_Return);
        } else {
            EXPECT_EQ(list.windowTitle(), Q("2012年4月的提醒"));
            EXPECT_TRUE(list.EmptyLabel->isVisible());
        }
        list.reject();
    });
    form.Action(MenuCommand::MonthReminders)->trigger();
    EXPECT_EQ(seen, std::vector<QString>{Q("03月20日")});
    // Editor and list are both closed by now, and the check paused for them must run again.
    EXPECT_TRUE(form.Timer(ProgramTimer::PeriodicCheck)->isActive());
    // One month on, from March to April: the list follows the month shown and not the clock.
    calendar.Presenter().MonthStep(StepDirection::Up);
    form.Action(MenuCommand::MonthReminders)->trigger();
    EXPECT_EQ(lists, 2);
}

TEST_P(ReminderViewsTest, TheExportWritesTheChosenFileAndSaysSo) {
    reminders::ReminderStore(file).WriteReminder("八月十五", "10,中秋");
    std::vector<UserMessage> shown;
    // Takes the place of the fixture's counter, as this test looks at what the messages say.
    form.ShowMessage = [&](const UserMessage& message) { shown.push_back(message); };
    QString proposed;
    std::vector<CalendarLayers> proposedLayers;
    form.ChooseExportLayersWith = [&](const CalendarLayers& layers) -> std::optional<CalendarLayers> {
        proposedLayers.push_back(layers);
        // A default CalendarLayers has the three optional layers off.
        return CalendarLayers{};  // the reminders alone
    };
    const QString target = QString::fromStdString((home.Path() / "export.ics").string());
    form.ChooseExportFileNamed = [&](const QString& path) {
        proposed = path;
        // Stands for the file dialog: the returned path is written, not the proposed one.
        return target;
    };
    form.Action(MenuCommand::ExportReminders)->trigger();
    EXPECT_TRUE(proposed.endsWith(Q("/Qelmora-reminders.ics"))) << proposed.toStdString();
    const std::string calendarText = reminders::testing::ReadBytes(home.Path() / "export.ics");
    // 8 March 2012 is the clock's today: 2012 to 2021, ten mid-autumn days.
    EXPECT_NE(calendarText.find("UID:20120930-lunar-0815@qelmora"), std::string::npos);
    EXPECT_NE(calendarText.find("UID:20210921-lunar-0815@qelmora"), std::string::npos);
    // The tenth year is the last: no event may carry a date in 2022.
    EXPECT_EQ(calendarText.find("UID:2022"), std::string::npos);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, QMessageBox::Information);
    EXPECT_EQ(shown[0].detail, Q("共 10 个日程，2012 年至 2021 年。"));

    // Below a file, where no folder can be made: the failure is reported.
    form.ChooseExportFileNamed = [&](const QString&) { return QString::fromStdString((file / "x.ics").string()); };
    // The target lies below UserInfo.ini, which is a plain file.
    form.Action(MenuCommand::ExportReminders)->trigger();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(shown[1].text.startsWith(Q("Unable to write to")));
    // Cancelled: nothing happens.
    form.ChooseExportFileNamed = [](const QString&) { return QString(); };
    form.Action(MenuCommand::ExportReminders)->trigger();
    // An empty path means the choice was cancelled: neither a success nor a failure is reported.
    EXPECT_EQ(shown.size(), 2u);
    // The layers' choice comes first, proposing the grid's layers until a choice was made.
    ASSERT_EQ(proposedLayers.size(), 3u);
    // The first proposal is made before any choice and shows the traditional festivals as on, as
    // the grid does by default. The third comes after choices with everything off.
    EXPECT_TRUE(proposedLayers[0].festivals);
    EXPECT_FALSE(proposedLayers[0].terms);
    EXPECT_FALSE(proposedLayers[2].Any()) << "the last choice is proposed again";
}

// The choice's dialog: 提醒 always, the other three as proposed and as the user sets them.
TEST(ExportLayersDialog, ShowsTheProposedLayersAndGivesTheChosenOnes) {
    // The values stand for holidays, festivals and terms in this order, as the checks below show.
    ExportLayersDialog dialog(nullptr, CalendarLayers{true, false, true});
    EXPECT_EQ(dialog.windowTitle(), Q("导出提醒到日历")) << "a title, not the menu item's caption with its ellipsis";
    EXPECT_TRUE(dialog.Reminders->isChecked());
    // Ticked and locked: reminders are always exported, and the user can see it but not change it.
    EXPECT_FALSE(dialog.Reminders->isEnabled());
    EXPECT_EQ(dialog.Holidays->text(), Q("节假日安排"));
    EXPECT_EQ(dialog.Festivals->text(), Q("传统节日"));
    EXPECT_EQ(dialog.Terms->text(), Q("二十四节气"));
    EXPECT_TRUE(dialog.Holidays->isChecked());
    EXPECT_FALSE(dialog.Festivals->isChecked());
    // The clicks flip one layer on and one off while holidays stays as proposed, so a result that
    // merely repeats the proposal would fail.
    dialog.Festivals->click();
    dialog.Terms->click();
    const CalendarLayers chosen = dialog.Chosen();
    EXPECT_TRUE(chosen.holidays);
    EXPECT_TRUE(chosen.festivals);
    EXPECT_FALSE(chosen.terms);
}

}  // namespace
}  // namespace qelmora
