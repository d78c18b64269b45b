/*
 * Drives one ProgramPresenter by hand, through timer ticks, menu commands and close requests, and
 * compares what the fake views, notifier and services recorded. Time is the fixture's now member,
 * which the program's and the calendar's clocks read, while reminders go through a real file in a
 * temporary folder. A typical test stores reminders, calls Start, installs an editor callback with
 * WhileEditorOpen and then fires a timer. That callback stands for the editor's modal loop, so
 * whatever it does happens while the editor is open. Calling Make again plays a restart: the
 * program is new, but the file, the kept choices and the recordings stay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calendarview/month_view_model.hpp"
#include "calendarview/tray_tip.hpp"
#include "presenter/program_presenter.hpp"
#include "presenter/tray_menu.hpp"
#include "reminders/reminder_keys.hpp"
#include "tests/presenter/fake_views.hpp"
#include "tests/presenter/temp_folder.hpp"

// The program's behaviour behind its main window, once for both programs: the start-up, the
// close box, the menu's commands, the reminder checks and the editor they open, with views that
// only record.
namespace qelmora::presenter {
namespace {

using reminders::HourChoice;
using reminders::ReminderKind;
using testing::FakeCalendarView;
using testing::FakeEditorView;
using testing::FakeProgramView;

// What the editor showed when it was brought up.
struct Shown {
    // The expected values are written as positional braces, so a field added in the middle shifts
    // the ones after it, and one added at the end is silently zero or empty in the existing rows.
    std::string kind;  // "solar", "lunar" or "none"
    int hourButton;    // 3..6 as RadioButton3..6, 0 for none
    std::string note;
    std::string solarKey;
    std::string lunarKey;
    // 1 when the editor was opened on a day, by a double-click, a row of the month's list or a
    // notification's view action; 0 when a check brought it up.
    int fromCalendar;
    // Taken from the periodic timer not running at the moment of recording, so a timer that was
    // not started counts as paused too.
    bool checkPaused;

    // Compares member by member, which lets a test state a whole vector of editors in one
    // EXPECT_EQ and so check their number, order and contents together.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints readable rows when a comparison
// fails, for example "solar 4 早会 03月08日 二月十六 0 1", where the last figure is checkPaused.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.kind << ' ' << shown.hourButton << ' ' << shown.note << ' ' << shown.solarKey << ' '
               << shown.lunarKey << ' ' << shown.fromCalendar << ' ' << shown.checkPaused;
}

int HourButton(HourChoice hour) {
    switch (hour) {
    case HourChoice::EveryFullHour: return 3;
    case HourChoice::TenOClock: return 4;
    case HourChoice::NoonTwelve: return 5;
    case HourChoice::SeventeenOClock: return 6;
    case HourChoice::None: return 0;
    }
    // Reached only by a value outside the enumerators, which then counts as no button. The switch
    // has no default label, so compilers that warn about unhandled enumerators can point out a new
    // hour choice here.
    return 0;
}

// The program on 8 March 2012 (lunar 二月十六) at 10:00:00, with a reminder file in a folder of
// its own, a start-at-login entry the test keeps and a calendar whose view counts its redraws.
class ProgramPresenterTest : public ::testing::Test {
protected:
    // Has to stay ahead of file and holidayFolder, whose initialisers call folder.Path(): members
    // are initialised in the order of their declaration. It is also destroyed after them and after
    // the program.
    testing::TempFolder folder;
    std::filesystem::path file = folder.Path() / "UserInfo.ini";
    // The clock lambdas read this through the fixture, so assigning it moves the time for the
    // program and the calendar at once, with nothing rebuilt.
    LocalDateTime now{2012, 3, 8, 10, 0, 0};
    FakeProgramView view;
    FakeEditorView editorView;
    FakeCalendarView calendarView;
    std::unique_ptr<CalendarPresenter> calendar;
    // Stands for the start-at-login entry. Make does not reset it, so a second program made in the
    // same test finds the entry in force and the registration tells nothing.
    bool autoStartInForce = false;
    int registrations = 0;
    // What the next program reads as its saved choice. The write hook leaves it alone, so a test
    // that plays a restart after a change sets it by hand before calling Make.
    bool festivalsKept = true;
    bool festivalsWritable = true;
    std::vector<bool> festivalsWritten;
    bool holidaysKept = true;
    bool holidaysWritable = true;
    std::vector<bool> holidaysWritten;
    std::filesystem::path holidayFolder = folder.Path() / "holidays";
    std::string holidaySource = "http://127.0.0.1:1/{year}.json";
    int fetchesAbandoned = 0;
    // The source's answer to each URL; any other URL fails as refused.
    std::map<std::string, platform::FetchResult> sourceAnswers;
    // Filled by Record through the editor callbacks. Make does not empty it, so tests that loop
    // over several programs clear it themselves.
    std::vector<Shown> shown;
    std::shared_ptr<testing::FakeNotifier> notifier = std::make_shared<testing::FakeNotifier>();
    ReminderDelivery deliveryKept = ReminderDelivery::Window;
    bool showDateKept = false;
    bool choicesWritable = true;
    std::vector<std::string> choicesWritten;
    // Declared last and therefore destroyed first, while the calendar, the views and the notifier
    // it was built on still exist.
    std::unique_ptr<ProgramPresenter> program;

    void SetUp() override { Make(Residency::Tray); }

    // Builds a program whose services read and write the fixture's members. It may run repeatedly
    // in one test: the timers and the tray icon flag are cleared, but other recordings such as
    // view.told, view.ended and trayTips carry over and need clearing where a test counts them.
    void Make(Residency residency) {
        ProgramServices services;
        services.reminderFile = file;
        services.clock = [this] { return now; };
        services.choices.registerAutoStart = [this](const TellShellMessage& tell) {
            ++registrations;
            // The message is told only while the entry is not yet in force, so a test sees it at
            // its first start and not after a second Make.
            if (!autoStartInForce) tell({MessageTone::Information, "自动启动注册", "已注册", ""});
            autoStartInForce = true;
        };
        // The argument is the state before the switch, so the opposite is stored: true coming in
        // means the entry is removed.
        services.choices.switchAutoStart = [this](bool inForce, const TellShellMessage&) { autoStartInForce = !inForce; };
        services.choices.autoStartInForce = [this] { return autoStartInForce; };
        services.choices.festivals.read = [this] { return festivalsKept; };
        services.choices.festivals.write = [this](bool on) {
            // Notes the attempt even when the write is about to report failure, so the list holds
            // what was tried and not what was saved.
            festivalsWritten.push_back(on);
            return festivalsWritable;
        };
        services.choices.settingsPlace = "settings.ini";
        services.exporting.homeFolder = folder.Path();
        // Keeps a tick of the tray watch from finding a tray; in these tests a tray turns up only
        // through TrayArrived.
        services.trayAvailable = [] { return false; };
        // 02:00 UTC is the same instant as the fixture's 10:00 in a zone eight hours ahead of UTC.
        services.exporting.utcClock = [] { return reminders::UtcTimestamp{2012, 3, 8, 2, 0, 0}; };
        services.choices.holidayLayer.read = [this] { return holidaysKept; };
        services.choices.holidayLayer.write = [this](bool on) {
            holidaysWritten.push_back(on);
            return holidaysWritable;
        };
        services.holidayUpdate.readSource = [this] { return holidaySource; };
        services.holidayFolders = holidays::HolidayFolders{folder.Path() / "shipped", holidayFolder};
        // The worker sees a copy of the answers, as a real fetch on another thread would.
        services.holidayUpdate.fetch = [answers = &sourceAnswers](const std::string& url) {
            // The lambda holds the address of the map and looks the URL up when the fetch runs, so
            // answers that a test adds after Make still count.
            const auto found = answers->find(url);
            return found != answers->end() ? found->second
                                           : platform::FetchResult{platform::FetchOutcome::Failed, 0, {}, "Connection refused"};
        };
        services.holidayUpdate.abandonFetches = [this] { ++fetchesAbandoned; };
        services.choices.delivery.read = [this] { return deliveryKept; };
        services.choices.delivery.write = [this](ReminderDelivery delivery) {
            // Shared with the tray date choice below, so the list also shows in which order the
            // two kinds of choice were written.
            choicesWritten.emplace_back(ReminderDeliveryValue(delivery));
            return choicesWritable;
        };
        services.choices.trayShowDate.read = [this] { return showDateKept; };
        services.choices.trayShowDate.write = [this](bool on) {
            choicesWritten.emplace_back(TrayShowDateValue(on));
            return choicesWritable;
        };
        services.notifier = notifier;
        // The recording view outlives the program, so the previous program's icon and timers are
        // wiped before the next one attaches; otherwise Running could answer for a timer that the
        // old program had started.
        view.trayIcon = false;
        view.timers.clear();
        // The old program was given a reference to the old calendar, so it has to go before the
        // calendar is replaced on the next line.
        program.reset();
        calendar = std::make_unique<CalendarPresenter>(calendarView, CalendarPresenter::Hooks{[this] { return now; }, {}, {}, {}});
        view.buildCalendar = [this] { calendar->Start(); };
        program = std::make_unique<ProgramPresenter>(ViewsOf(view, editorView), residency, services, *calendar);
        // Plays the window's close event: closing asks the presenter first, and the program ends
        // only when the answer is Allow. A close that is refused leaves view.ended as it was.
        view.closeMainWindow = [this] {
            if (program->CloseRequested() == ProgramPresenter::CloseAnswer::Allow) view.EndProgram();
        };
        // Comes after the view's hooks are set, so that whatever attaching calls on the view finds
        // them in place.
        program->Attach();
    }

    // Shows the main window for the first time and then drops the messages, so that the one about
    // start at login does not count in tests that check view.told. A test about that message calls
    // FormShow directly.
    void Start() {
        program->FormShow();
        view.told.clear();
    }

    // Writes through a store of its own on the same file, so a test can change reminders between
    // two checks much as an outside change would, and the running program meets the new value when
    // it next reads.
    void Store(const std::string& key, const std::string& value) { reminders::ReminderStore(file).WriteReminder(key, value); }

    // Meant to be called while the editor is up: the pause and the origin are read from live
    // state, and the periodic timer runs again once the editor has closed.
    Shown Record() {
        const reminders::ShownReminder& reminder = editorView.shown;
        const std::string kind = reminder.kind == ReminderKind::Solar   ? "solar"
                                 : reminder.kind == ReminderKind::Lunar ? "lunar"
                                                                        : "none";
        return Shown{kind,
                     HourButton(reminder.hour),
                     reminder.note,
                     editorView.keys.solar,
                     editorView.keys.lunar,
                     program->Editor().FromCalendar(),
                     !view.Running(ProgramTimer::PeriodicCheck)};
    }

    // Every editor that comes up is noted, then closed with "关 闭" or as act says.
    void WhileEditorOpen(const std::function<void()>& act = {}) {
        // Replaces any earlier callback. The function act is copied into it, but locals that act
        // captured by reference have to outlive the last editor of the test.
        editorView.whileOpen = [this, act] {
            // An editor opened on a day gets its window events played by hand here, the showing
            // and then the load timer, before its contents are recorded. One brought up by a check
            // is recorded as it stands.
            if (program->Editor().FromCalendar() == 1) {
                program->Editor().Shown();
                program->Editor().LoadTimer();
            }
            shown.push_back(Record());
            if (act) act();
            // Ends the modal run whatever act did. A callback without a close has to end the
            // editor some other way, as the tests about quitting do.
            program->Editor().Close();
        };
    }
};

// Stored code 10 becomes TenOClock and so button 4. The first check at 10:00:00 shows the editor,
// and the later times try the edges around it: one second after, one second before, another hour
// and another day.
TEST_F(ProgramPresenterTest, CodeTenComesUpAtTenOClockSharpAndNotASecondLater) {
    Store("03月08日", "10,早会");
    Start();
    WhileEditorOpen();
    program->TimerFired(ProgramTimer::PeriodicCheck);
    EXPECT_EQ(shown, (std::vector<Shown>{{"solar", 4, "早会", "03月08日", "二月十六", 0, true}}));
    EXPECT_TRUE(view.Running(ProgramTimer::PeriodicCheck));  // resumed when the editor closed
    EXPECT_EQ(view.hiddenButtonCaption, "03月08日二月十六");

    for (const LocalDateTime time : {LocalDateTime{2012, 3, 8, 10, 0, 1}, LocalDateTime{2012, 3, 8, 9, 59, 59},
                                     LocalDateTime{2012, 3, 8, 11, 0, 0}, LocalDateTime{2012, 3, 9, 10, 0, 0}}) {
        now = time;
        program->TimerFired(ProgramTimer::PeriodicCheck);
    }
    EXPECT_EQ(shown.size(), 1U);
    // The next year, on the same day, it comes up again.
    now = {2013, 3, 8, 10, 0, 0};
    program->TimerFired(ProgramTimer::PeriodicCheck);
    ASSERT_EQ(shown.size(), 2U);
    // The lunar date of 8 March differs from year to year, so the expected key is computed for
    // 2013 instead of being reused from 2012.
    EXPECT_EQ(shown[1].lunarKey, reminders::ReminderKeysOf(2013, 3, 8).lunar);
}

// Code 00 is due at 0:00, 13:00 and 23:00, which gives three editors. The jump from 0:00 to 13:00
// brings up one editor, not one for each hour passed, and 13:30:00 is no full hour and adds none.
TEST_F(ProgramPresenterTest, EveryFullHourCodeAndAnUnknownCode) {
    Store("03月08日", "00,喝水");
    Store("二月十六", "99,手写的");
    WhileEditorOpen();
    for (int hour : {0, 13, 23}) {
        now = {2012, 3, 8, hour, 0, 0};
        program->PeriodicCheck();
    }
    now = {2012, 3, 8, 13, 30, 0};
    program->PeriodicCheck();
    ASSERT_EQ(shown.size(), 3U);  // the unknown code never, the every-hour one at each full hour
    for (const Shown& one : shown) EXPECT_EQ(one.kind, "solar");
}

// The lunar reminder is written first on purpose, so the expected order can't come from the order
// in the file. Both are due at 10:00:00 and one check shows them one after the other.
TEST_F(ProgramPresenterTest, SolarBeforeLunarTheSecondAfterTheFirstCloses) {
    Store("二月十六", "10,阴历的");
    Store("03月08日", "10,阳历的");
    Start();
    WhileEditorOpen();
    program->PeriodicCheck();
    EXPECT_EQ(shown, (std::vector<Shown>{{"solar", 4, "阳历的", "03月08日", "二月十六", 0, true},
                                         {"lunar", 4, "阴历的", "03月08日", "二月十六", 0, true}}));
    EXPECT_TRUE(view.Running(ProgramTimer::PeriodicCheck));
}

TEST_F(ProgramPresenterTest, EachKindAtItsOwnHour) {
    Store("03月08日", "10,阳历的");
    Store("二月十六", "17,阴历的");
    WhileEditorOpen();
    // The first check of this program runs at 17:00, so the solar reminder's 10:00 is not brought
    // up as missed: no earlier run exists that it could have been missed since.
    now = {2012, 3, 8, 17, 0, 0};
    program->PeriodicCheck();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].kind, "lunar");
    EXPECT_EQ(shown[0].hourButton, 6);
}

// At 08:13:27 neither code is due, yet both reminders come up. The unknown code 99 leaves no hour
// chosen, hence button 0, while 17 gives button 6. The start-up timer stops after this one run,
// and the periodic one goes on once the editors have closed.
TEST_F(ProgramPresenterTest, TheStartUpCheckShowsBothWhateverTheirCodes) {
    Store("03月08日", "99,阳历的");
    Store("二月十六", "17,阴历的");
    now = {2012, 3, 8, 8, 13, 27};
    Start();
    WhileEditorOpen();
    program->TimerFired(ProgramTimer::StartUpCheck);
    EXPECT_FALSE(view.Running(ProgramTimer::StartUpCheck));
    EXPECT_EQ(shown, (std::vector<Shown>{{"solar", 0, "阳历的", "03月08日", "二月十六", 0, true},
                                         {"lunar", 6, "阴历的", "03月08日", "二月十六", 0, true}}));
    EXPECT_TRUE(view.Running(ProgramTimer::PeriodicCheck));
    EXPECT_GE(calendarView.monthRenders, 1);
}

// Timers still fire inside a modal loop, so the start-up tick can arrive while the periodic check
// has an editor open. It must then do nothing and leave its timer running for a later tick. Two
// editors come from the periodic check and two from the delayed start-up check, which makes four.
TEST_F(ProgramPresenterTest, TheStartUpCheckWaitsWhileThePeriodicCheckHasTheEditorOpen) {
    Store("03月08日", "10,阳历的");
    Store("二月十六", "00,阴历的");
    Start();
    // Goes up on entering the callback and down on leaving it, so it could reach 2 only if a
    // second editor came up inside the first.
    int editorsOpen = 0;
    int mostOpenAtOnce = 0;
    bool startUpRanInside = false;
    WhileEditorOpen([&] {
        ++editorsOpen;
        mostOpenAtOnce = std::max(mostOpenAtOnce, editorsOpen);
        // The record is already added when this runs, so a size of 1 means the first editor; the
        // tick is sent once and not again from the later ones.
        if (shown.size() == 1) {
            program->TimerFired(ProgramTimer::StartUpCheck);  // fires inside the first editor's modal loop
            // A start-up check that really ran stops its own timer, so a timer still running shows
            // that the tick was put off.
            startUpRanInside = !view.Running(ProgramTimer::StartUpCheck);
        }
        --editorsOpen;
    });
    program->TimerFired(ProgramTimer::PeriodicCheck);  // 10:00:00: both due
    EXPECT_FALSE(startUpRanInside);
    EXPECT_TRUE(view.Running(ProgramTimer::StartUpCheck));
    EXPECT_EQ(shown.size(), 2U);
    program->TimerFired(ProgramTimer::StartUpCheck);  // its next tick, with the editor closed
    EXPECT_FALSE(view.Running(ProgramTimer::StartUpCheck));
    ASSERT_EQ(shown.size(), 4U);
    EXPECT_EQ(shown[2].kind, "solar");
    EXPECT_EQ(shown[3].kind, "lunar");
    EXPECT_EQ(mostOpenAtOnce, 1);
}

TEST_F(ProgramPresenterTest, ValuesReadBeforeTheFirstEditorAreShownEvenIfItDeletesThem) {
    Store("03月08日", "10,阳历的");
    Store("二月十六", "10,阴历的");
    editorView.whileOpen = [this] {
        shown.push_back(Record());
        // The deletion follows the kind chosen in the editor's entries, so the first editor,
        // opened for the solar reminder, removes the lunar one from the file. The second editor
        // still shows its note, because both values were read before the first opened.
        if (shown.size() == 1) editorView.entries.kind = ReminderKind::Lunar;  // the user deletes the lunar one here
        program->Editor().Delete();
    };
    program->PeriodicCheck();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[1].note, "阴历的");
}

// For 1900, 2051 and 2100 there is no lunar key, so the caption is the solar key alone and the
// recorded lunar key is empty. The same day in a different year is a new occurrence, hence three
// editors.
TEST_F(ProgramPresenterTest, OutsideTheCalendarsYearsSolarRemindersStillComeUp) {
    Store("03月08日", "10,远方的");
    WhileEditorOpen();
    for (const int year : {1900, 2051, 2100}) {
        now = {year, 3, 8, 10, 0, 0};
        program->PeriodicCheck();
        EXPECT_EQ(view.hiddenButtonCaption, "03月08日") << year;  // no lunar key
    }
    ASSERT_EQ(shown.size(), 3U);
    for (const Shown& one : shown) EXPECT_EQ(one, (Shown{"solar", 4, "远方的", "03月08日", "", 0, true}));
}

TEST_F(ProgramPresenterTest, NothingStoredNothingShown) {
    Start();
    WhileEditorOpen();
    program->PeriodicCheck();
    program->StartUpCheck();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(view.Running(ProgramTimer::PeriodicCheck));
    // Looking for reminders must not create the file: it may appear only once something is
    // written.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ProgramPresenterTest, ThePeriodicCheckPausedWhileAnyEditorIsOpenAndTheEditorNeverOpensTwice) {
    Store("03月08日", "10,阳历的");
    Start();
    // Starts as true, so the expectation below fails if the callback does not run at all.
    bool secondOpened = true;
    // Tries three ways to a second editor while one is open: a due reminder, a day and a periodic
    // tick. ShowDueReminder reports the refusal by returning false, and modalRuns stays at 1.
    WhileEditorOpen([&] {
        secondOpened = program->ShowDueReminder({"01月01日", ""}, {});
        program->OpenEditorOn({2012, 1, 1});
        program->TimerFired(ProgramTimer::PeriodicCheck);
    });
    program->PeriodicCheck();
    EXPECT_EQ(shown.size(), 1U);
    EXPECT_FALSE(secondOpened);
    EXPECT_EQ(editorView.modalRuns, 1);
    EXPECT_TRUE(shown[0].checkPaused);
    EXPECT_TRUE(view.Running(ProgramTimer::PeriodicCheck));
}

// The periodic check runs several times in the due second: an editor closed within that second
// must not bring the same reminder up again, while the other kind still comes up once.
TEST_F(ProgramPresenterTest, AReminderComesUpOncePerDueOccurrence) {
    Store("03月08日", "10,早会");
    Store("二月十六", "10,农历的");
    WhileEditorOpen();
    program->PeriodicCheck();
    ASSERT_EQ(shown.size(), 2U);
    program->PeriodicCheck();  // the same second: both were closed at once
    program->PeriodicCheck();
    EXPECT_EQ(shown.size(), 2U);
    now = {2012, 3, 8, 11, 0, 0};
    // Rewriting the value counts at the next check. At 11:00:00 code 00 is due while the lunar
    // reminder's code 10 is not, so two checks add a single editor to the two from before.
    Store("03月08日", "00,每小时");
    program->PeriodicCheck();
    program->PeriodicCheck();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[2].note, "每小时");
}

// A file that cannot be read in full is named once, at start-up, with its lines: at the tray icon
// where there is one that shows messages, else in a message box. The reminders that can be read
// come up all the same, and the periodic check says nothing.
TEST_F(ProgramPresenterTest, AnUnreadableFileIsNamedOnceAtStartUp) {
    struct Row {
        const char* name;
        std::string bytes;
        std::vector<std::string> textHolds;
        std::size_t remindersShown;
    };
    const std::vector<Row> rows = {
        {"a line pasted as UTF-8",
         "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n03\xD4\xC2" "08\xC8\xD5=10,\xC2\xF2\xB2\xCB\r\n"
         "05月01日=12,劳动节\r\n",
         {"第 3 行", "UserInfo.ini"}, 1},
        {"UTF-16", std::string("\xFF\xFE[\0", 4), {"无法读取", "UserInfo.ini"}, 0},
        {"readable", "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n", {}, 0},
    };
    now = {2012, 3, 8, 9, 5, 7};  // no reminder is due: only the start-up check shows one
    for (const bool trayMessages : {false, true}) {
        view.trayShowsMessages = trayMessages;
        for (const Row& row : rows) {
            testing::WriteBytes(file, row.bytes);
            view.told.clear();
            view.toldAtTray.clear();
            shown.clear();
            WhileEditorOpen();
            // The same program goes through all the rows, so the message is expected once for each
            // start-up check; the three periodic ticks after it must add nothing.
            program->StartUpCheck();
            for (int tick = 0; tick < 3; ++tick) program->PeriodicCheck();
            EXPECT_EQ(shown.size(), row.remindersShown) << row.name;
            // With a tray that shows messages the warning belongs there, otherwise in a message
            // box. The other list must stay empty, so the user isn't told twice.
            std::vector<UserMessage>& said = trayMessages ? view.toldAtTray : view.told;
            EXPECT_TRUE((trayMessages ? view.told : view.toldAtTray).empty()) << row.name;
            if (row.textHolds.empty()) {
                EXPECT_TRUE(said.empty()) << row.name;
                // A readable file has no message, so the checks on said[0] below must not be
                // reached.
                continue;
            }
            ASSERT_EQ(said.size(), 1U) << row.name;
            EXPECT_EQ(said[0].tone, Tone::Warning) << row.name;
            EXPECT_EQ(said[0].caption, "提醒文件");
            for (const std::string& part : row.textHolds) {
                EXPECT_NE(said[0].text.find(part), std::string::npos) << row.name << ": " << said[0].text;
            }
        }
    }
}

// The captions, pictures and marks are the menu model's (tests/presenter/tray_menu_test states them
// in full); at a first start with the choices at their defaults, the view shows that model item
// for item, in its order.
TEST_F(ProgramPresenterTest, MenuIsTheModelsAtTheDefaults) {
    const std::vector<MenuItem> model = TrayMenu().Items();
    // A fatal check, since the loop below indexes the view's menu by the model's size.
    ASSERT_EQ(view.menu.size(), model.size());
    for (std::size_t index = 0; index < model.size(); ++index) {
        EXPECT_TRUE(view.menu[index] == model[index]) << "item " << index << ": " << view.menu[index].caption;
    }
}

// Calls FormShow directly because Start would drop the message that is checked here. The second
// FormShow, after the window was hidden and shown again, must neither build the calendar nor
// register again.
TEST_F(ProgramPresenterTest, FirstShowRegistersBuildsTheCalendarOnceAndStartsTheTimers) {
    program->FormShow();
    ASSERT_EQ(view.told.size(), 1U);  // the first start tells the user
    EXPECT_EQ(view.told[0].caption, "自动启动注册");
    EXPECT_EQ(view.Item(MenuCommand::AutoStart).caption, "取消自动启动");
    EXPECT_EQ(view.Item(MenuCommand::AutoStart).picture, MenuPicture::AutoStartEnabled);
    EXPECT_EQ(view.calendarBuilds, 1);
    for (ProgramTimer timer : {ProgramTimer::PeriodicCheck, ProgramTimer::StartUpCheck, ProgramTimer::Hide}) {
        EXPECT_TRUE(view.Running(timer));
    }
    program->TimerFired(ProgramTimer::Hide);
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(view.Running(ProgramTimer::Hide));
    program->MenuChosen(MenuCommand::ShowCalendar);
    program->FormShow();
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(view.calendarBuilds, 1);
    EXPECT_EQ(registrations, 1);
}

// The first start has put the entry in force, so the first press removes it and the second
// restores it. The caption names what the next press will do, not the present state.
TEST_F(ProgramPresenterTest, AutoStartItemTogglesItsCaptionAndPicture) {
    Start();
    program->MenuChosen(MenuCommand::AutoStart);
    EXPECT_FALSE(autoStartInForce);
    EXPECT_EQ(view.Item(MenuCommand::AutoStart).caption, "恢复自动启动");
    EXPECT_EQ(view.Item(MenuCommand::AutoStart).picture, MenuPicture::AutoStartDisabled);
    program->MenuChosen(MenuCommand::AutoStart);
    EXPECT_TRUE(autoStartInForce);
    EXPECT_EQ(view.Item(MenuCommand::AutoStart).caption, "取消自动启动");
}

TEST_F(ProgramPresenterTest, WithoutATrayTheWindowStaysAndATrayThatComesLaterTakesTheProgram) {
    Make(Residency::Window);
    EXPECT_FALSE(view.trayIcon);
    EXPECT_TRUE(view.Running(ProgramTimer::TrayWatch));
    Start();
    EXPECT_FALSE(view.Running(ProgramTimer::Hide));
    // Without a tray a close request minimises the window and leaves ExitRequested at 0, so
    // repeated closing does not add up to an exit as it does in the tray.
    program->CloseRequested();
    EXPECT_TRUE(view.minimised);  // the close box minimises: the window is the only way back
    EXPECT_EQ(program->ExitRequested, 0);
    // The fixture's trayAvailable answers false, so this tick changes nothing. The move to the
    // tray comes with TrayArrived, which adds the icon, hides the window and stops the watch.
    program->TimerFired(ProgramTimer::TrayWatch);
    EXPECT_EQ(program->CurrentResidency(), Residency::Window);
    program->TrayArrived();
    EXPECT_EQ(program->CurrentResidency(), Residency::Tray);
    EXPECT_TRUE(view.trayIcon);
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(view.Running(ProgramTimer::TrayWatch));
}

TEST_F(ProgramPresenterTest, CloseBoxHidesAndOnlyASecondCloseWhileHiddenEnds) {
    Start();
    EXPECT_EQ(program->CloseRequested(), ProgramPresenter::CloseAnswer::Refuse);
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(program->Ending());
    // Showing the window sets the count of close requests back to 0. The earlier close therefore
    // no longer counts, and it again takes two: one that hides the window and one more while it is
    // hidden.
    program->MenuChosen(MenuCommand::ShowCalendar);
    EXPECT_EQ(program->ExitRequested, 0);
    EXPECT_EQ(program->CloseRequested(), ProgramPresenter::CloseAnswer::Refuse);
    EXPECT_EQ(program->CloseRequested(), ProgramPresenter::CloseAnswer::Allow);
    EXPECT_TRUE(program->Ending());
}

TEST_F(ProgramPresenterTest, ExitItemAndSessionEndEndTheProgramAlsoWhileHidden) {
    for (const bool session : {false, true}) {
        Make(Residency::Tray);
        Start();
        // Hides the window first, so both ways of ending are tried on a hidden program, where the
        // close box alone would have counted differently.
        program->TimerFired(ProgramTimer::Hide);
        session ? program->EndSession() : program->MenuChosen(MenuCommand::Quit);
        EXPECT_TRUE(view.ended) << session;
        EXPECT_FALSE(view.Running(ProgramTimer::PeriodicCheck));
        // Make does not clear this flag, so without the reset the second round would pass on the
        // first round's ending.
        view.ended = false;
    }
}

// An update still waiting on its server must not hold the ending program: its fetch is abandoned
// at the end (by the menu or the session), and its late report tells nothing.
TEST_F(ProgramPresenterTest, EndingDuringAHolidayUpdateAbandonsItsFetch) {
    for (const bool session : {false, true}) {
        Make(Residency::Tray);
        Start();
        fetchesAbandoned = 0;
        program->MenuChosen(MenuCommand::UpdateHolidays);
        // The view only queues background work until RunBackgroundWork is called, which lets the
        // test end the program while the fetch is still pending.
        ASSERT_EQ(view.background.size(), 1U);
        const std::size_t told = view.told.size();
        session ? program->EndSession() : program->MenuChosen(MenuCommand::Quit);
        EXPECT_TRUE(view.ended) << session;
        EXPECT_EQ(fetchesAbandoned, 1) << session;
        // Lets the fetch come back after the program has ended; the count of messages taken before
        // the end shows that its report was dropped.
        view.RunBackgroundWork();
        EXPECT_EQ(view.told.size(), told) << session;
        view.ended = false;
    }
    Make(Residency::Tray);
    Start();
    fetchesAbandoned = 0;
    program->MenuChosen(MenuCommand::Quit);
    EXPECT_EQ(fetchesAbandoned, 0) << "no update, nothing to abandon";
}

TEST_F(ProgramPresenterTest, EscapeOnTheCalendarDoesWhatTheCloseBoxDoes) {
    Start();
    program->MenuChosen(MenuCommand::ShowCalendar);
    program->RequestHide();
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(view.ended);
}

// The program ends while an editor is open, whichever way it was opened: the editor closes, the
// program ends, and nothing runs on after it (no second editor, no redraw of the calendar, no
// timer started again).
TEST_F(ProgramPresenterTest, QuittingWhileAnEditorIsOpenEndsCleanly) {
    struct Way {
        const char* name;
        std::function<void(ProgramPresenter&)> open;
    };
    const std::vector<Way> ways{
        {"a double-click on a day", [](ProgramPresenter& program) { program.OpenEditorOn({2012, 3, 8}); }},
        {"the start-up check", [](ProgramPresenter& program) { program.TimerFired(ProgramTimer::StartUpCheck); }},
        {"the periodic check", [](ProgramPresenter& program) { program.TimerFired(ProgramTimer::PeriodicCheck); }},
    };
    for (const Way& way : ways) {
        for (const bool session : {false, true}) {
            Make(Residency::Tray);
            Store("03月08日", "10,阳历的");
            Store("二月十六", "10,阴历的");
            Start();
            shown.clear();
            editorView.modalRuns = 0;
            // Does not close the editor itself: ending the program has to end the modal run.
            // Reminders of both kinds are stored and due, so a single modal run also proves that
            // the second editor was held back.
            editorView.whileOpen = [&] {
                shown.push_back(Record());
                session ? program->EndSession() : program->MenuChosen(MenuCommand::Quit);
            };
            // Taken after Start, which may draw the calendar itself, so that only drawing caused
            // by the editor or the ending would show up.
            const int refreshedBefore = calendarView.monthRenders;
            way.open(*program);
            EXPECT_TRUE(view.ended) << way.name;
            EXPECT_TRUE(editorView.ended) << way.name;  // the editor's modal loop was ended
            EXPECT_EQ(editorView.modalRuns, 1) << way.name;
            EXPECT_EQ(calendarView.monthRenders, refreshedBefore) << way.name;
            for (ProgramTimer timer : {ProgramTimer::PeriodicCheck, ProgramTimer::StartUpCheck, ProgramTimer::Hide}) {
                EXPECT_FALSE(view.Running(timer)) << way.name;
            }
            program->TimerFired(ProgramTimer::PeriodicCheck);  // a tick already queued does nothing
            EXPECT_EQ(editorView.modalRuns, 1) << way.name;
            view.ended = false;
        }
    }
}

TEST_F(ProgramPresenterTest, ADayOpensTheEditorOnItsKeysWithThePeriodicCheckPaused) {
    Store("二月十六", "17,阴历的");
    Start();
    WhileEditorOpen();
    const int refreshedBefore = calendarView.monthRenders;
    // Only the lunar key has a reminder on this day, so the editor opens on that one, with code 17
    // as button 6, although both keys are handed to it.
    program->OpenEditorOn({2012, 3, 8});
    EXPECT_EQ(shown, (std::vector<Shown>{{"lunar", 6, "阴历的", "03月08日", "二月十六", 1, true}}));
    EXPECT_TRUE(view.Running(ProgramTimer::PeriodicCheck));
    EXPECT_EQ(calendarView.monthRenders, refreshedBefore + 1);  // the marks follow what the editor did
}

// The calendar's hooks are the program's: a day's double-click and Enter open the editor on the
// selected day with the check paused, Escape hides, and the grid marks what the store holds.
TEST_F(ProgramPresenterTest, TheCalendarOpensTheEditorOnTheSelectedDayHidesAndMarksThroughTheProgram) {
    Store("03月09日", "10,开会");
    Start();
    WhileEditorOpen();
    // The cell of the 1st plus 14 is the 15th. The double-click opens that day, then Right moves
    // the selection to the 16th and Enter opens it, which gives the two expected solar keys.
    calendar->DayCellClick(FirstDayCell(2012, 3) + 14);
    calendar->DayCellDoubleClick(FirstDayCell(2012, 3) + 14);
    calendar->KeyPress(CalendarKey::Right);
    calendar->KeyPress(CalendarKey::Enter);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0], (Shown{"none", 0, "", "03月15日", "二月廿三", 1, true}));
    EXPECT_EQ(shown[1], (Shown{"none", 0, "", "03月16日", "二月廿四", 1, true}));
    EXPECT_TRUE(view.Running(ProgramTimer::PeriodicCheck));

    // Offset 8 from the 1st is the 9th, which has a stored reminder; offset 7 is the 8th, which
    // has none. Checking the neighbour catches a mark that is off by one day.
    EXPECT_TRUE(calendarView.lastMonth.cells[static_cast<std::size_t>(FirstDayCell(2012, 3) + 8)].reminderMark);
    EXPECT_FALSE(calendarView.lastMonth.cells[static_cast<std::size_t>(FirstDayCell(2012, 3) + 7)].reminderMark);

    program->MenuChosen(MenuCommand::ShowCalendar);
    calendar->KeyPress(CalendarKey::Escape);
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(view.ended);
}

TEST_F(ProgramPresenterTest, TraditionalFestivalsItemSwitchesTheGridAtOnceAndTheChoiceLasts) {
    EXPECT_TRUE(calendar->TraditionalFestivals());
    Start();
    const int rendersBefore = calendarView.monthRenders;
    program->MenuChosen(MenuCommand::TraditionalFestivals);
    EXPECT_FALSE(view.Item(MenuCommand::TraditionalFestivals).checked);
    EXPECT_FALSE(calendar->TraditionalFestivals());
    EXPECT_EQ(calendarView.monthRenders, rendersBefore + 1);  // at once
    EXPECT_EQ(festivalsWritten, (std::vector<bool>{false}));
    EXPECT_TRUE(view.told.empty());

    // Plays a restart: the saved choice now reads false, and the new program has to take it over
    // for the menu and the grid before its window is first shown.
    festivalsKept = false;
    Make(Residency::Tray);
    EXPECT_FALSE(view.Item(MenuCommand::TraditionalFestivals).checked);
    EXPECT_FALSE(calendar->TraditionalFestivals());

    // With a failing write the choice still holds for the running program, and the one warning
    // says that the old choice returns at the next start.
    festivalsWritable = false;
    program->MenuChosen(MenuCommand::TraditionalFestivals);
    EXPECT_TRUE(calendar->TraditionalFestivals());  // shown all the same
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.told[0], (UserMessage{Tone::Warning, "设置", "无法保存设置，下次启动时恢复原来的选择：", "settings.ini"}));
}

// The holiday layer has its own saved value and write hook, so switching it must leave the
// festivals' list empty and, after the restart, their item checked.
TEST_F(ProgramPresenterTest, HolidayLayerItemSwitchesTheGridAtOnceAndTheChoiceLasts) {
    EXPECT_TRUE(view.Item(MenuCommand::HolidayLayer).checkable);
    EXPECT_TRUE(view.Item(MenuCommand::HolidayLayer).checked);
    EXPECT_TRUE(calendar->HolidayLayerOn());
    program->MenuChosen(MenuCommand::HolidayLayer);
    EXPECT_FALSE(view.Item(MenuCommand::HolidayLayer).checked);
    EXPECT_FALSE(calendar->HolidayLayerOn());
    EXPECT_EQ(holidaysWritten, (std::vector<bool>{false}));
    EXPECT_TRUE(festivalsWritten.empty()) << "the festival choice is its own";
    EXPECT_TRUE(view.told.empty());

    holidaysKept = false;
    Make(Residency::Tray);
    EXPECT_FALSE(view.Item(MenuCommand::HolidayLayer).checked);
    EXPECT_FALSE(calendar->HolidayLayerOn());
    EXPECT_TRUE(view.Item(MenuCommand::TraditionalFestivals).checked);

    holidaysWritable = false;
    program->MenuChosen(MenuCommand::HolidayLayer);
    EXPECT_TRUE(calendar->HolidayLayerOn());
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.told[0], (UserMessage{Tone::Warning, "设置", "无法保存设置，下次启动时恢复原来的选择：", "settings.ini"}));
}

platform::FetchResult Body(std::string body) { return {platform::FetchOutcome::Fetched, 200, std::move(body), {}}; }

// A schedule with a single day off, which is why the report below counts one day for 2012.
const std::string kSchedule2012 =
    R"({"year": 2012, "papers": [], "days": [{"name": "清明节", "date": "2012-04-02", "isOffDay": true}]})";

// The update runs in the background: the item is disabled meanwhile and a second press is told so;
// when it returns, the report is one message and the grid reloads the installed year.
TEST_F(ProgramPresenterTest, AHolidayUpdateInstallsTheGoodYearsInTheBackgroundAndReloadsTheGrid) {
    // The clock's year and the next one are asked for. A year whose list of days is empty counts
    // as not yet published and is left alone, so the report has one line for each outcome.
    sourceAnswers["http://127.0.0.1:1/2012.json"] = Body(kSchedule2012);
    sourceAnswers["http://127.0.0.1:1/2013.json"] = Body(R"({"year": 2013, "papers": [], "days": []})");
    // Draws the calendar without the program's FormShow, so no start-up message gets into
    // view.told and the redraw count has a fixed starting point.
    calendar->Start();
    const int redraws = calendarView.monthRenders;
    program->MenuChosen(MenuCommand::UpdateHolidays);
    // The work is queued but has not run, so the disabled item, the missing file and the refused
    // second press can be checked in between.
    ASSERT_EQ(view.background.size(), 1U);
    EXPECT_FALSE(view.Item(MenuCommand::UpdateHolidays).enabled);
    EXPECT_FALSE(std::filesystem::exists(holidayFolder / "2012.txt")) << "nothing runs on the window's thread";
    program->MenuChosen(MenuCommand::UpdateHolidays);
    EXPECT_EQ(view.background.size(), 1U);
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.told[0].text, "节假日安排正在更新，请稍候。");

    view.RunBackgroundWork();
    EXPECT_TRUE(view.Item(MenuCommand::UpdateHolidays).enabled);
    EXPECT_EQ(calendarView.monthRenders, redraws + 1) << "the grid reloads once";
    ASSERT_EQ(view.told.size(), 2U);
    EXPECT_EQ(view.told[1], (UserMessage{Tone::Information, "节假日安排", "2012年：已更新（1 天）\n2013年：尚未发布，未作改动", ""}));
    EXPECT_NE(testing::ReadBytes(holidayFolder / "2012.txt").find("2012-04-02 off 清明节"), std::string::npos);
}

TEST_F(ProgramPresenterTest, AnUpdateThatReturnsAfterTheProgramBeganToEndTellsNothing) {
    sourceAnswers["http://127.0.0.1:1/2012.json"] = Body(kSchedule2012);
    calendar->Start();
    const int redraws = calendarView.monthRenders;
    program->MenuChosen(MenuCommand::UpdateHolidays);
    program->MenuChosen(MenuCommand::Quit);
    // Drops whatever was told up to the end, so a message found later can only come from the
    // update's late return.
    view.told.clear();
    view.RunBackgroundWork();
    EXPECT_TRUE(view.told.empty());
    EXPECT_EQ(calendarView.monthRenders, redraws);
}

TEST_F(ProgramPresenterTest, TheMonthsListShowsTheShownMonthAndOpensTheEditorOnARow) {
    Store("03月08日", "10,阳历的");
    Store("04月01日", "12,四月的");
    std::vector<std::string> captions;
    std::vector<std::size_t> rowCounts;
    // Each editor deletes the solar reminder it was opened on, so the list is one row shorter when
    // it is read again.
    WhileEditorOpen([this] { editorView.entries.kind = ReminderKind::Solar; program->Editor().Delete(); });
    // The counts trace as follows: March has 1 row and 0 after its editor, April again 1 and then
    // 0, and May has 0 and opens no editor. That makes five counts and two editors.
    view.whileMonthListOpen = [&](MonthList& list) {
        captions.push_back(list.Caption());
        rowCounts.push_back(list.Rows().size());
        if (!list.Rows().empty()) {
            EXPECT_TRUE(list.OpenRow(0));
            rowCounts.push_back(list.Rows().size());  // read again after the editor closed
        }
        EXPECT_FALSE(list.OpenRow(5));
    };
    // The calendar took its today from the clock on 8 March. The list must follow the calendar's
    // month, so the first caption says March although the clock already says April.
    now = {2012, 4, 30, 10, 0, 0};  // the clock moved on, the calendar's today not yet
    program->MenuChosen(MenuCommand::MonthReminders);  // before the calendar shows a month: its today's
    now = {2012, 3, 8, 10, 0, 0};
    Start();
    calendar->MonthStep(StepDirection::Up);
    program->MenuChosen(MenuCommand::MonthReminders);
    calendar->MonthStep(StepDirection::Up);
    program->MenuChosen(MenuCommand::MonthReminders);
    EXPECT_EQ(captions, (std::vector<std::string>{"2012年3月的提醒", "2012年4月的提醒", "2012年5月的提醒"}));
    EXPECT_EQ(rowCounts, (std::vector<std::size_t>{1, 0, 1, 0, 0}));
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].solarKey, "03月08日");
    EXPECT_EQ(shown[0].fromCalendar, 1);
    EXPECT_EQ(shown[1].solarKey, "04月01日");
    EXPECT_EQ(MonthList::EmptyText(), "本月没有提醒");
}

// Turns the three switches into letters with a dash for off, so festivals alone read as "-F-" and
// a failed comparison stays legible.
std::string LayersText(const CalendarLayers& layers) {
    return std::string(layers.holidays ? "H" : "-") + (layers.festivals ? "F" : "-") + (layers.terms ? "T" : "-");
}

// Before the file, what goes beside the reminders: first the grid's layers are proposed, then the
// last choice; a cancelled choice asks for no file and writes nothing.
TEST_F(ProgramPresenterTest, TheExportAsksWhichCalendarLayersGoBesideTheRemindersAndRemembersTheChoice) {
    Store("03月08日", "10,阳历的");
    std::filesystem::create_directories(folder.Path() / "shipped");
    testing::WriteBytes(folder.Path() / "shipped" / "2012.txt", "year 2012\n2012-03-31 work 清明节\n2012-04-02 off 清明节\n");
    const std::filesystem::path target = folder.Path() / "layers.ics";
    // Under C++20 u8string returns char8_t text, which does not convert to std::string, so the
    // bytes are copied over one by one.
    const std::u8string targetText = target.u8string();
    view.exportChoice = std::string(targetText.begin(), targetText.end());

    program->MenuChosen(MenuCommand::HolidayLayer);  // the grid without holidays
    // An empty optional stands for a cancelled choice of layers.
    view.exportLayers.reset();
    program->MenuChosen(MenuCommand::ExportReminders);
    EXPECT_TRUE(view.proposedExportPath.empty()) << "no file dialog after a cancelled choice";
    EXPECT_FALSE(std::filesystem::exists(target));

    view.exportLayers = CalendarLayers{true, false, true};
    program->MenuChosen(MenuCommand::ExportReminders);
    ASSERT_EQ(view.told.size(), 1U);
    const std::string ics = testing::ReadBytes(target);
    struct Row {
        const char* text;
        bool written;
    };
    // Holidays and solar terms were chosen without the traditional festivals, so the days off, the
    // working day and 春分 must be in the file while the entry for 春节 must not.
    for (const Row& row : std::vector<Row>{{"阳历的", true}, {"清明节 · 休", true}, {"清明节 · 调休上班", true},
                                           {"春分", true}, {"SUMMARY:春节", false}}) {
        EXPECT_EQ(ics.find(row.text) != std::string::npos, row.written) << row.text;
    }
    view.exportLayers.reset();
    program->MenuChosen(MenuCommand::ExportReminders);
    std::vector<std::string> proposed;
    for (const CalendarLayers& layers : view.proposedExportLayers) proposed.push_back(LayersText(layers));
    // The first two proposals match because the cancelled choice is not remembered and the grid's
    // layers, here festivals only, are offered again. The third offers the choice that was
    // exported.
    EXPECT_EQ(proposed, (std::vector<std::string>{"-F-", "-F-", "H-T"}));
}

TEST_F(ProgramPresenterTest, AboutBoxRunsModally) {
    program->MenuChosen(MenuCommand::About);
    EXPECT_EQ(view.aboutBoxRuns, 1);
}

// Today's holiday joins the tip from the schedules the calendar reads, while the holiday layer is
// on, and only on a day off; switching the layer redraws the tip at once.
TEST_F(ProgramPresenterTest, TheTrayTipNamesTodaysHolidayWhileTheHolidayLayerIsOn) {
    std::filesystem::create_directories(holidayFolder);
    testing::WriteBytes(holidayFolder / "2012.txt",
                        "year 2012\n2012-01-21 work 春节\n2012-01-23 off 春节\n2012-01-24 off 春节\n");
    // The year's file was written after SetUp had made the program, so the folders are handed to
    // the calendar again now that it exists.
    calendar->SetHolidayFolders({folder.Path() / "shipped", holidayFolder});
    struct Row {
        SolarDate day;
        bool layerOn;
        const char* holiday;  // the name passed on to the tip
        bool tipNamesIt;      // 春节 in the tip, from the holiday or the festival
    };
    // The 24th is a day off, named with the layer on and not with it off. The 21st is a working
    // day and stays unnamed. The 23rd is both the holiday and the festival 春节, and the name must
    // still appear only once.
    for (const Row& row : {Row{{2012, 1, 24}, true, "春节", true}, Row{{2012, 1, 24}, false, "", false},
                           Row{{2012, 1, 21}, true, "", false}, Row{{2012, 1, 23}, true, "春节", true}}) {
        if (calendar->HolidayLayerOn() != row.layerOn) program->MenuChosen(MenuCommand::HolidayLayer);
        now = {row.day.year, row.day.month, row.day.day, 9, 0, 0};
        program->TimerFired(ProgramTimer::PeriodicCheck);
        const std::string tip = view.trayTips.back();
        EXPECT_EQ(tip, TrayTipText({row.day, true, row.holiday, 0})) << row.day.day << " " << row.layerOn;
        const std::size_t first = tip.find("春节");
        EXPECT_EQ(first != std::string::npos, row.tipNamesIt) << row.day.day << " " << row.layerOn;
        if (row.tipNamesIt) EXPECT_EQ(tip.find("春节", first + 1), std::string::npos) << "named once";
    }
}

}  // namespace
}  // namespace qelmora::presenter

namespace qelmora::presenter {
namespace {

// A due second that no run of the periodic check fell into (the computer slept, the clock
// jumped) comes up once at the next run, marked with its due time; a clock that goes back brings
// nothing up again.
TEST_F(ProgramPresenterTest, MissedDueMomentsComeUpOnceLateMarked) {
    struct Row {
        const char* name;
        std::string value;
        std::vector<LocalDateTime> runs;
        std::vector<std::string> lateMarks;  // one per editor that came up
    };
    // The first run in a row sets the point from which misses are counted. From 9:59:58 to
    // 10:03:00 the run passes 10:00, so one late editor follows. From 9:30 to 14:30 five full
    // hours are passed, but only the latest, 14:00, comes up. An empty mark means on time.
    const std::vector<Row> rows{
        {"asleep over 10:00:00", "10,早会",
         {{2012, 3, 8, 9, 59, 58}, {2012, 3, 8, 10, 3, 0}, {2012, 3, 8, 10, 3, 0}, {2012, 3, 8, 10, 3, 1}},
         {"10:00 的提醒"}},
        {"every hour, five hours jumped", "00,喝水",
         {{2012, 3, 8, 9, 30, 0}, {2012, 3, 8, 14, 30, 0}, {2012, 3, 8, 14, 30, 1}, {2012, 3, 8, 14, 59, 59}},
         {"14:00 的提醒"}},
        {"on time, then the clock goes back over it", "10,早会",
         {{2012, 3, 8, 10, 0, 0}, {2012, 3, 8, 9, 58, 0}, {2012, 3, 8, 10, 0, 0}, {2012, 3, 8, 10, 1, 0}},
         {""}},
        {"a sleep from the day before", "10,早会",
         {{2012, 3, 7, 23, 0, 0}, {2012, 3, 8, 10, 30, 0}},
         {"10:00 的提醒"}},
    };
    for (const Row& row : rows) {
        // Makes a new program for each row, so that neither the last check time nor the
        // occurrences already shown carry over from the row before.
        SetUp();
        std::filesystem::remove(file);
        Store("03月08日", row.value);
        std::vector<std::string> marks;
        editorView.whileOpen = [&] {
            marks.push_back(editorView.lateMark);
            program->Editor().Close();
        };
        for (const LocalDateTime& run : row.runs) {
            now = run;
            program->TimerFired(ProgramTimer::PeriodicCheck);
        }
        EXPECT_EQ(marks, row.lateMarks) << row.name;
    }
}

// Started after the due time, the start-up check shows today's reminder once, unmarked, as at
// every start; the first periodic runs do not bring it up a second time.
TEST_F(ProgramPresenterTest, StartedAfterTheDueTimeTheStartUpCheckShowsItOnce) {
    Store("03月08日", "10,早会");
    now = {2012, 3, 8, 11, 20, 0};
    Start();
    std::vector<std::string> marks;
    editorView.whileOpen = [&] {
        marks.push_back(editorView.lateMark);
        program->Editor().Close();
    };
    // The first periodic run has no earlier run to measure from, so 10:00 does not count as missed
    // at 11:20. The start-up check then shows the reminder, and the tick one second later must not
    // repeat it.
    program->TimerFired(ProgramTimer::PeriodicCheck);
    program->TimerFired(ProgramTimer::StartUpCheck);
    now.second = 1;
    program->TimerFired(ProgramTimer::PeriodicCheck);
    EXPECT_EQ(marks, (std::vector<std::string>{""}));
}

class NotificationDeliveryTest : public ProgramPresenterTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which builds the program there and then; set afterwards, the
        // program would still have started with the window as its way of delivery.
        deliveryKept = ReminderDelivery::Notification;
        ProgramPresenterTest::SetUp();
    }
};

TEST_F(NotificationDeliveryTest, ADueReminderArrivesAsANotificationWithItsNote) {
    Store("03月08日", "10,早会\n带上报告");
    Start();
    WhileEditorOpen();
    EXPECT_TRUE(view.Item(MenuCommand::DeliveryNotification).checked);
    EXPECT_FALSE(view.Item(MenuCommand::DeliveryWindow).checked);
    program->TimerFired(ProgramTimer::PeriodicCheck);
    EXPECT_TRUE(shown.empty());  // no editor
    ASSERT_EQ(notifier->shown.size(), 1U);
    const platform::DesktopNotification& notification = notifier->shown[0].notification;
    EXPECT_EQ(notification.applicationName, "Qelmora");
    EXPECT_EQ(notification.title, "2012年3月8日 阳历提醒");
    EXPECT_EQ(notification.body, "早会\n带上报告");
    ASSERT_EQ(notification.actions.size(), 2U);
    EXPECT_EQ(notification.actions[0].caption, "查看");
    EXPECT_EQ(notification.actions[1].caption, "稍后提醒");
    EXPECT_TRUE(notification.staysUntilDismissed);
    EXPECT_TRUE(view.told.empty());

    // A missed moment says when it was due.
    Store("二月十六", "17,阴历的");
    // The last check ran at 10:00, so the one at 17:04 passes 17:00. The body therefore opens with
    // the due time, ahead of the note.
    now = {2012, 3, 8, 17, 4, 0};
    program->TimerFired(ProgramTimer::PeriodicCheck);
    ASSERT_EQ(notifier->shown.size(), 2U);
    EXPECT_EQ(notifier->shown[1].notification.title, "2012年3月8日 阴历二月十六提醒");
    EXPECT_EQ(notifier->shown[1].notification.body, "17:00 的提醒\n阴历的");
}

TEST_F(NotificationDeliveryTest, ViewOpensTheEditorOnTheReminderDateAndClosesTheNotification) {
    Store("03月08日", "10,早会");
    Start();
    // Runs inside the editor, so it checks the order: the notification has to be closed before the
    // editor comes up, not after it.
    WhileEditorOpen([this] { EXPECT_EQ(notifier->closed.size(), 1U); });  // gone before the editor
    program->TimerFired(ProgramTimer::PeriodicCheck);
    ASSERT_EQ(notifier->shown.size(), 1U);
    // 查看 is the notification's default action: a click on the notification itself.
    EXPECT_EQ(notifier->shown[0].notification.actions[0].key, "default");
    // The clock has moved to the 9th, yet the editor must open on the 8th: the date comes from the
    // reminder and not from today.
    now = {2012, 3, 9, 8, 0, 0};  // picked the next morning
    notifier->onAction(notifier->shown[0].id, "default");
    EXPECT_EQ(shown, (std::vector<Shown>{{"solar", 4, "早会", "03月08日", "二月十六", 1, true}}));
    EXPECT_EQ(notifier->closed, (std::vector<platform::NotificationId>{notifier->shown[0].id}));
    EXPECT_TRUE(view.Running(ProgramTimer::PeriodicCheck));
    // Answered once: a second press reported before the service closed it does nothing.
    notifier->onAction(notifier->shown[0].id, "default");
    EXPECT_EQ(shown.size(), 1U);
}

TEST_F(NotificationDeliveryTest, SnoozeBringsItAgainTenMinutesLater) {
    Store("03月08日", "10,早会");
    Start();
    program->TimerFired(ProgramTimer::PeriodicCheck);
    ASSERT_EQ(notifier->shown.size(), 1U);
    // The ten minutes count from the answer at 10:00:20 and not from the due time, so 10:10:19 is
    // still too early and 10:10:20 brings it back. The second tick in that same second must not
    // bring it twice.
    now = {2012, 3, 8, 10, 0, 20};
    notifier->onAction(notifier->shown[0].id, "snooze");
    EXPECT_EQ(notifier->closed, (std::vector<platform::NotificationId>{notifier->shown[0].id}));
    notifier->onClosed(notifier->shown[0].id);
    for (const LocalDateTime time : {LocalDateTime{2012, 3, 8, 10, 5, 0}, LocalDateTime{2012, 3, 8, 10, 10, 19}}) {
        now = time;
        program->TimerFired(ProgramTimer::PeriodicCheck);
    }
    EXPECT_EQ(notifier->shown.size(), 1U);
    now = {2012, 3, 8, 10, 10, 20};
    program->TimerFired(ProgramTimer::PeriodicCheck);
    program->TimerFired(ProgramTimer::PeriodicCheck);
    ASSERT_EQ(notifier->shown.size(), 2U);
    EXPECT_EQ(notifier->shown[1].notification.title, notifier->shown[0].notification.title);
    EXPECT_EQ(notifier->shown[1].notification.body, "早会");
}

TEST_F(NotificationDeliveryTest, WithoutAServiceTheWindowComesUpAndTheUserIsToldOnceAfterIt) {
    notifier->available = false;
    Store("03月08日", "00,喝水");
    Start();
    // Nothing stands before the first reminder.
    WhileEditorOpen([this] {
        // The explanation may not come before the first reminder it concerns. By the second editor
        // it has already been told, so only the first is checked.
        if (shown.size() == 1U) EXPECT_TRUE(view.told.empty());
    });
    program->TimerFired(ProgramTimer::PeriodicCheck);
    now = {2012, 3, 8, 11, 0, 0};
    program->TimerFired(ProgramTimer::PeriodicCheck);
    // Both the 10:00 and the 11:00 occurrence fall back to the window, but the explanation is
    // given once.
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0], (Shown{"solar", 3, "喝水", "03月08日", "二月十六", 0, true}));
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.told[0].caption, "桌面通知");
    EXPECT_EQ(program->CurrentDelivery(), ReminderDelivery::Notification);  // the choice stays
    EXPECT_TRUE(view.Running(ProgramTimer::PeriodicCheck));
}

// A notification that goes unanswered leaves its note in the tip and a mark on the icon until the
// user opens the month's list or an editor; one answered leaves nothing.
TEST_F(NotificationDeliveryTest, AMissedNotificationIsTracedInTheTrayUntilTheUserLooks) {
    struct Row {
        const char* name;
        std::function<void(ProgramPresenter&)> look;
    };
    const std::vector<Row> rows{
        {"the month's list", [](ProgramPresenter& program) { program.MenuChosen(MenuCommand::MonthReminders); }},
        {"a day's editor", [](ProgramPresenter& program) { program.OpenEditorOn({2012, 3, 9}); }},
    };
    for (const Row& row : rows) {
        Make(Residency::Tray);
        Store("03月08日", "10,交房租");
        Store("二月十六", "10,阴历的");
        Start();
        WhileEditorOpen();
        program->TimerFired(ProgramTimer::PeriodicCheck);
        ASSERT_EQ(notifier->shown.size(), 2U) << row.name;
        // Of the two notifications the first is the solar one and the second the lunar one.
        // Snoozing and then closing the second must leave no trace; the first, closed with no
        // answer, sets the mark and puts its note in the tip.
        notifier->onAction(notifier->shown[1].id, "snooze");
        notifier->onClosed(notifier->shown[1].id);
        EXPECT_FALSE(program->Tray().MissedMarkShown()) << row.name << ": answered";
        notifier->onClosed(notifier->shown[0].id);
        EXPECT_TRUE(program->Tray().MissedMarkShown()) << row.name;
        EXPECT_TRUE(view.trayPictures.back().missedMark) << row.name;
        EXPECT_NE(view.trayTips.back().find("未查看的提醒：交房租"), std::string::npos) << view.trayTips.back();
        program->TimerFired(ProgramTimer::PeriodicCheck);  // a check leaves the trace
        EXPECT_TRUE(view.trayPictures.back().missedMark) << row.name;
        row.look(*program);
        EXPECT_FALSE(program->Tray().MissedMarkShown()) << row.name;
        EXPECT_FALSE(view.trayPictures.back().missedMark) << row.name;
        EXPECT_EQ(view.trayTips.back().find("未查看的提醒"), std::string::npos) << row.name;
        // Programs made by Make share the one notifier, so its list is emptied to let the next
        // round count two again.
        notifier->shown.clear();
    }
}

TEST_F(ProgramPresenterTest, DeliveryAndTrayDateItemsKeepTheirChoice) {
    EXPECT_EQ(view.Item(MenuCommand::DeliveryWindow).submenu, "提醒方式");
    EXPECT_TRUE(view.Item(MenuCommand::DeliveryWindow).exclusive);
    EXPECT_TRUE(view.Item(MenuCommand::DeliveryWindow).checked);
    EXPECT_FALSE(view.Item(MenuCommand::TrayShowDate).checked);
    // 0 stands for an icon without a day number. Switching the date on adds 8, the day of the
    // fixture's clock, and switching it off adds 0 again.
    EXPECT_EQ(view.trayDayNumbers, (std::vector<int>{0}));

    program->MenuChosen(MenuCommand::DeliveryNotification);
    EXPECT_TRUE(view.Item(MenuCommand::DeliveryNotification).checked);
    EXPECT_FALSE(view.Item(MenuCommand::DeliveryWindow).checked);
    program->MenuChosen(MenuCommand::TrayShowDate);
    EXPECT_TRUE(view.Item(MenuCommand::TrayShowDate).checked);
    EXPECT_EQ(view.trayDayNumbers, (std::vector<int>{0, 8}));
    EXPECT_EQ(choicesWritten, (std::vector<std::string>{"notification", "true"}));
    EXPECT_TRUE(view.told.empty());

    choicesWritable = false;
    program->MenuChosen(MenuCommand::DeliveryWindow);
    program->MenuChosen(MenuCommand::TrayShowDate);
    EXPECT_EQ(program->CurrentDelivery(), ReminderDelivery::Window);  // holds all the same
    EXPECT_EQ(view.trayDayNumbers, (std::vector<int>{0, 8, 0}));
    ASSERT_EQ(view.told.size(), 2U);
    for (const UserMessage& message : view.told) {
        EXPECT_EQ(message, (UserMessage{Tone::Warning, "设置", "无法保存设置，下次启动时恢复原来的选择：", "settings.ini"}));
    }

    showDateKept = true;
    Make(Residency::Tray);
    EXPECT_TRUE(view.Item(MenuCommand::TrayShowDate).checked);
    EXPECT_EQ(view.trayDayNumbers.back(), 8);
}

// The tip follows the day (at midnight or a clock change), the store and the festival layer, and
// is set again only when one of them changed; the day number follows the day.
TEST_F(ProgramPresenterTest, TheTrayTipAndDayNumberFollowTheDayTheStoreAndTheFestivals) {
    showDateKept = true;
    Store("03月08日", "10,阳历的");
    Store("二月十六", "17,阴历的");
    // SetUp has already attached one program and recorded its tip, so the lists are emptied before
    // the program under test is made.
    view.trayTips.clear();
    view.trayDayNumbers.clear();
    Make(Residency::Tray);
    Start();
    ASSERT_EQ(view.trayTips.size(), 1U);
    EXPECT_EQ(view.trayTips[0], TrayTipText({{2012, 3, 8}, true, "", 2}));
    EXPECT_NE(view.trayTips[0].find("今天有 2 条提醒"), std::string::npos);
    now = {2012, 3, 8, 9, 0, 0};
    program->TimerFired(ProgramTimer::PeriodicCheck);
    // The hour has changed but the day, the reminders and the layers have not, so the tip is not
    // set a second time.
    EXPECT_EQ(view.trayTips.size(), 1U);

    // Storing 无提醒 takes the lunar reminder out of the count, which falls from 2 to 1 at the next
    // check.
    reminders::ReminderStore(file).WriteReminder("二月十六", "无提醒");
    program->TimerFired(ProgramTimer::PeriodicCheck);
    ASSERT_EQ(view.trayTips.size(), 2U);
    EXPECT_NE(view.trayTips[1].find("今天有 1 条提醒"), std::string::npos);

    now = {2012, 1, 22, 23, 59, 59};  // the clock set back to 除夕
    program->TimerFired(ProgramTimer::PeriodicCheck);
    now = {2012, 1, 23, 0, 0, 0};  // midnight: 春节
    program->TimerFired(ProgramTimer::PeriodicCheck);
    // The two ticks around midnight add one tip each, for the 22nd and the 23rd, to the two from
    // before.
    ASSERT_EQ(view.trayTips.size(), 4U);
    EXPECT_EQ(view.trayTips[3], TrayTipText({{2012, 1, 23}, true, "", 0}));
    EXPECT_NE(view.trayTips[3].find("春节"), std::string::npos);
    EXPECT_EQ(view.trayDayNumbers, (std::vector<int>{8, 22, 23}));

    // No holiday schedule is stored here, so 春节 came from the festival layer alone and leaves the
    // tip when that layer is switched off.
    program->MenuChosen(MenuCommand::TraditionalFestivals);
    ASSERT_EQ(view.trayTips.size(), 5U);
    EXPECT_EQ(view.trayTips[4].find("春节"), std::string::npos);
}



// A service that answers late: the check never waits for it, and what it answers decides.
class SlowNotificationServiceTest : public NotificationDeliveryTest {
protected:
    void SetUp() override {
        NotificationDeliveryTest::SetUp();
        notifier->answersLater = true;
        Store("03月08日", "10,早会");
        Start();
        WhileEditorOpen([this] { told.push_back(view.told.size()); });
        program->TimerFired(ProgramTimer::PeriodicCheck);
    }
    // How many messages had been told when each editor was up.
    std::vector<std::size_t> told;
};

TEST_F(SlowNotificationServiceTest, TheCheckGoesOnWhileTheServiceHasNotAnswered) {
    ASSERT_EQ(notifier->unanswered.size(), 1U);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(view.Running(ProgramTimer::PeriodicCheck));
    notifier->Answer(true);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(view.told.empty());
    // Works only after the service has accepted the notification: the answer has to be matched to
    // an id that the program learns from that acceptance.
    notifier->onAction(notifier->shown[0].id, "snooze");  // known once it was shown
    EXPECT_EQ(notifier->closed.size(), 1U);
}

TEST_F(SlowNotificationServiceTest, NoAnswerWithinTheBoundBringsTheWindowThenTheNotice) {
    // The refusal alone brings up the window, with no further timer tick, and the explanation
    // comes after that editor has closed.
    notifier->Answer(false);
    EXPECT_EQ(shown, (std::vector<Shown>{{"solar", 4, "早会", "03月08日", "二月十六", 0, true}}));
    EXPECT_EQ(told, (std::vector<std::size_t>{0}));
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.told[0].caption, "桌面通知");
    EXPECT_TRUE(view.Running(ProgramTimer::PeriodicCheck));
}

TEST_F(SlowNotificationServiceTest, AFallbackWhileAnEditorIsOpenComesUpAfterIt) {
    Store("03月09日", "10,明天的");
    // The user opens another day's editor; meanwhile the bound passes.
    editorView.whileOpen = [this] {
        shown.push_back(Record());
        // Sends the refusal from inside the first editor, while the other day is open. The
        // reminder has to wait until that editor closes and then comes up by itself, with the
        // explanation after both.
        if (notifier->unanswered.size() == 1U) notifier->Answer(false);
        EXPECT_TRUE(view.told.empty());
        program->Editor().Close();
    };
    program->OpenEditorOn({2012, 3, 9});
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].solarKey, "03月09日");
    EXPECT_EQ(shown[1], (Shown{"solar", 4, "早会", "03月08日", "二月十六", 0, true}));
    EXPECT_EQ(view.told.size(), 1U);
}

}  // namespace
}  // namespace qelmora::presenter
