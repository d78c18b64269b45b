#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/about_box.hpp"
#include "app/main_window.hpp"
#include "app/calendar_window.hpp"
#include "app/reminder_editor.hpp"
#include "reminders/reminder_keys.hpp"
#include "tests/support/modal_dialog_closer.hpp"
#include "tests/support/qt_literal.hpp"
#include "tests/support/temp_home.hpp"

namespace qelmora {
namespace {

using testing::Q;

// What the editor showed when a check brought it up.
struct Shown {
    std::string kind;  // "solar", "lunar" or "none"
    int hourButton;    // 3..6, 0 for none
    std::string note;
    std::string solarKey;
    std::string lunarKey;
    int fromCalendar;
    bool checkPaused;

    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.kind << ' ' << shown.hourButton << ' ' << shown.note << ' ' << shown.solarKey << ' '
               << shown.lunarKey << ' ' << shown.fromCalendar << ' ' << shown.checkPaused;
}

// The main window with the checks' clock set by the test, on 8 March 2012 (lunar 二月十六), with a
// reminder file and start-at-login entry in a home folder of its own.
class ReminderChecksTest : public ::testing::Test {
protected:
    testing::TempHome home;
    LocalDateTime now{2012, 3, 8, 10, 0, 0};
    xDate calendar{[this] { return now; }};
    TForm2 aboutBox;
    TForm1 form{calendar, [this]() -> TForm2& { return aboutBox; }, Residency::Window,
                ShellEnvironment{home.Path() / "UserInfo.ini", [this] { return now; }, "/opt/qelmora/bin/qelmora", {}}};
    std::vector<Shown> shown;

    void SetUp() override {
        form.EndProgram = [] {};
        form.ShowMessage = [](const UserMessage&) {};
        form.Timer1->start();  // the periodic check runs, as after the start-up
    }

    void Store(const std::string& key, const std::string& value) {
        reminders::ReminderStore(home.Path() / "UserInfo.ini").WriteReminder(key, value);
    }

    Shown Record(TForm4& editor) {
        const QRadioButton* hours[] = {editor.RadioButton3, editor.RadioButton4, editor.RadioButton5,
                                       editor.RadioButton6};
        int hourButton = 0;
        for (int index = 0; index < 4; ++index) {
            if (hours[index]->isChecked()) hourButton = index + 3;
        }
        const std::string kind = editor.RadioButton1->isChecked()   ? "solar"
                                 : editor.RadioButton2->isChecked() ? "lunar"
                                                                    : "none";
        return Shown{kind,
                     hourButton,
                     editor.Memo1->toPlainText().toStdString(),
                     editor.Label1->text().toStdString(),
                     editor.Label3->text().toStdString(),
                     editor.FromCalendar,
                     !form.Timer1->isActive()};
    }

    // Closes every editor a check shows with its "关 闭" button, after noting what it showed.
    testing::ModalDialogCloser<TForm4> Closer() {
        return testing::ModalDialogCloser<TForm4>([this](TForm4& editor) {
            shown.push_back(Record(editor));
            QTest::mouseClick(editor.SpeedButton2, Qt::LeftButton);
        });
    }
};

TEST_F(ReminderChecksTest, CodeTenComesUpAtTenOClockSharpAndNotASecondLater) {
    Store("03月08日", "10,早会");
    const auto closer = Closer();
    form.Button3Click();
    EXPECT_EQ(shown, (std::vector<Shown>{{"solar", 4, "早会", "03月08日", "二月十六", 0, true}}));
    EXPECT_TRUE(form.Timer1->isActive());  // resumed when the editor closed
    EXPECT_EQ(form.Button3->text(), Q("03月08日二月十六"));

    for (const LocalDateTime time : {LocalDateTime{2012, 3, 8, 10, 0, 1}, LocalDateTime{2012, 3, 8, 9, 59, 59},
                                     LocalDateTime{2012, 3, 8, 11, 0, 0}, LocalDateTime{2012, 3, 9, 10, 0, 0}}) {
        now = time;
        form.Button3Click();
    }
    EXPECT_EQ(shown.size(), 1U);
    // The next year, on the same day, it comes up again.
    now = {2013, 3, 8, 10, 0, 0};
    form.Button3Click();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[1].lunarKey, reminders::ReminderKeysOf(2013, 3, 8).lunar);
}

TEST_F(ReminderChecksTest, EveryFullHourCodeAndAnUnknownCode) {
    Store("03月08日", "00,喝水");
    Store("二月十六", "99,手写的");
    const auto closer = Closer();
    for (int hour : {0, 13, 23}) {
        now = {2012, 3, 8, hour, 0, 0};
        form.Button3Click();
    }
    now = {2012, 3, 8, 13, 30, 0};
    form.Button3Click();
    ASSERT_EQ(shown.size(), 3U);  // the unknown code never, the every-hour one at each full hour
    for (const Shown& one : shown) EXPECT_EQ(one.kind, "solar");
}

TEST_F(ReminderChecksTest, SolarBeforeLunarTheSecondAfterTheFirstCloses) {
    Store("二月十六", "10,阴历的");
    Store("03月08日", "10,阳历的");
    const auto closer = Closer();
    form.Button3Click();
    EXPECT_EQ(shown, (std::vector<Shown>{{"solar", 4, "阳历的", "03月08日", "二月十六", 0, true},
                                         {"lunar", 4, "阴历的", "03月08日", "二月十六", 0, true}}));
    EXPECT_TRUE(form.Timer1->isActive());
}

TEST_F(ReminderChecksTest, EachKindAtItsOwnHour) {
    Store("03月08日", "10,阳历的");
    Store("二月十六", "17,阴历的");
    const auto closer = Closer();
    now = {2012, 3, 8, 17, 0, 0};
    form.Button3Click();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].kind, "lunar");
    EXPECT_EQ(shown[0].hourButton, 6);
}

TEST_F(ReminderChecksTest, TheStartUpCheckShowsBothWhateverTheirCodes) {
    Store("03月08日", "99,阳历的");
    Store("二月十六", "17,阴历的");
    now = {2012, 3, 8, 8, 13, 27};
    form.Timer2->start();
    const auto closer = Closer();
    form.Timer2Timer();
    EXPECT_FALSE(form.Timer2->isActive());
    EXPECT_EQ(shown, (std::vector<Shown>{{"solar", 0, "阳历的", "03月08日", "二月十六", 0, true},
                                         {"lunar", 6, "阴历的", "03月08日", "二月十六", 0, true}}));
    EXPECT_TRUE(form.Timer1->isActive());
}

TEST_F(ReminderChecksTest, TheStartUpCheckWaitsWhileThePeriodicCheckHasTheEditorOpen) {
    Store("03月08日", "10,阳历的");
    Store("二月十六", "00,阴历的");
    form.Timer2->start();
    int editorsOpen = 0;
    int mostOpenAtOnce = 0;
    bool startUpRanInside = false;
    testing::ModalDialogCloser<TForm4> closer([&](TForm4& editor) {
        shown.push_back(Record(editor));
        ++editorsOpen;
        mostOpenAtOnce = std::max(mostOpenAtOnce, editorsOpen);
        if (shown.size() == 1) {
            form.Timer2Timer();  // Timer2 fires inside the first editor's modal loop
            startUpRanInside = !form.Timer2->isActive();
        }
        QTest::mouseClick(editor.SpeedButton2, Qt::LeftButton);
        --editorsOpen;
    });
    form.Button3Click();  // 10:00:00: both due
    EXPECT_FALSE(startUpRanInside);
    EXPECT_TRUE(form.Timer2->isActive());
    EXPECT_EQ(shown.size(), 2U);
    form.Timer2Timer();  // its next tick, with the editor closed
    EXPECT_FALSE(form.Timer2->isActive());
    ASSERT_EQ(shown.size(), 4U);
    EXPECT_EQ(shown[2].kind, "solar");
    EXPECT_EQ(shown[3].kind, "lunar");
    EXPECT_EQ(mostOpenAtOnce, 1);
}

TEST_F(ReminderChecksTest, ValuesReadBeforeTheFirstEditorAreShownEvenIfItDeletesThem) {
    Store("03月08日", "10,阳历的");
    Store("二月十六", "10,阴历的");
    testing::ModalDialogCloser<TForm4> closer([&](TForm4& editor) {
        shown.push_back(Record(editor));
        if (shown.size() == 1) {
            editor.RadioButton2->setChecked(true);  // the user deletes the lunar one here
        }
        QTest::mouseClick(editor.SpeedButton3, Qt::LeftButton);
    });
    form.Button3Click();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[1].note, "阴历的");
}

TEST_F(ReminderChecksTest, OutsideTheCalendarsYearsSolarRemindersStillComeUp) {
    Store("03月08日", "10,远方的");
    const auto closer = Closer();
    for (const int year : {1900, 2051, 2100}) {
        now = {year, 3, 8, 10, 0, 0};
        form.Button3Click();
        EXPECT_EQ(form.Button3->text(), Q("03月08日")) << year;  // no lunar key
    }
    ASSERT_EQ(shown.size(), 3U);
    for (const Shown& one : shown) {
        EXPECT_EQ(one, (Shown{"solar", 4, "远方的", "03月08日", "", 0, true}));
    }
    EXPECT_FALSE(form.Form4->RadioButton2->isEnabled());
}

TEST_F(ReminderChecksTest, NothingStoredNothingShown) {
    const auto closer = Closer();
    form.Button3Click();
    form.tixing();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "UserInfo.ini"));
}

TEST_F(ReminderChecksTest, ThePeriodicCheckPausedWhileAnyEditorIsOpenAndTheEditorNeverOpensTwice) {
    Store("03月08日", "10,阳历的");
    bool secondOpened = true;
    testing::ModalDialogCloser<TForm4> closer([&](TForm4& editor) {
        shown.push_back(Record(editor));
        secondOpened = form.ShowDueReminder();  // a second opening while it is open
        editor.close();
    });
    form.Button3Click();
    EXPECT_EQ(shown.size(), 1U);
    EXPECT_FALSE(secondOpened);
    EXPECT_TRUE(shown[0].checkPaused);
    EXPECT_TRUE(form.Timer1->isActive());
}

// The periodic check runs several times in the due second: an editor closed within that second
// must not bring the same reminder up again, while the other kind still comes up once.
TEST_F(ReminderChecksTest, AReminderComesUpOncePerDueOccurrence) {
    Store("03月08日", "10,早会");
    Store("二月十六", "10,农历的");
    const auto closer = Closer();
    form.Button3Click();
    ASSERT_EQ(shown.size(), 2U);
    form.Button3Click();  // the same second: both were closed at once
    form.Button3Click();
    EXPECT_EQ(shown.size(), 2U);
    now = {2012, 3, 8, 11, 0, 0};
    Store("03月08日", "00,每小时");
    form.Button3Click();
    form.Button3Click();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[2].note, "每小时");
}

// A file that cannot be read in full is named once, at start-up, with its lines; the reminders
// that can be read come up all the same, and the periodic check says nothing.
TEST_F(ReminderChecksTest, AnUnreadableFileIsNamedOnceAtStartUp) {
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
    for (const Row& row : rows) {
        std::ofstream(home.Path() / "UserInfo.ini", std::ios::binary | std::ios::trunc) << row.bytes;
        std::vector<UserMessage> messages;
        form.ShowMessage = [&messages](const UserMessage& message) { messages.push_back(message); };
        shown.clear();
        const auto closer = Closer();
        form.tixing();
        for (int tick = 0; tick < 3; ++tick) form.Button3Click();
        EXPECT_EQ(shown.size(), row.remindersShown) << row.name;
        if (row.textHolds.empty()) {
            EXPECT_TRUE(messages.empty()) << row.name;
            continue;
        }
        ASSERT_EQ(messages.size(), 1U) << row.name;
        EXPECT_EQ(messages[0].icon, QMessageBox::Warning) << row.name;
        for (const std::string& part : row.textHolds) {
            EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(part)))
                << row.name << ": " << messages[0].text.toStdString();
        }
    }
}

// Where a tray holds the program, the message comes at its icon.
TEST(ReminderChecksInTheTray, TheStartUpMessageComesAtTheTrayIcon) {
    testing::TempHome home;
    LocalDateTime now{2012, 3, 8, 9, 0, 1};
    xDate calendar{[&now] { return now; }};
    TForm2 aboutBox;
    TForm1 form{calendar, [&aboutBox]() -> TForm2& { return aboutBox; }, Residency::Tray,
                ShellEnvironment{home.Path() / "UserInfo.ini", [&now] { return now; }, "/opt/qelmora/bin/qelmora"}};
    std::ofstream(home.Path() / "UserInfo.ini", std::ios::binary) << "\xFF\r\n";
    int boxes = 0;
    std::vector<UserMessage> atTheIcon;
    form.ShowMessage = [&boxes](const UserMessage&) { ++boxes; };
    form.ShowTrayMessage = [&atTheIcon](const UserMessage& message) { atTheIcon.push_back(message); };
    form.tixing();
    if (!form.TrayIcon1->supportsMessages()) GTEST_SKIP() << "this platform's tray shows no messages";
    EXPECT_EQ(boxes, 0);
    ASSERT_EQ(atTheIcon.size(), 1U);
    EXPECT_TRUE(atTheIcon[0].text.contains(QStringLiteral("第 1 行")));
}

}  // namespace
}  // namespace qelmora
