/*
 * Drives the reminder editor through its real widgets and judges it by what they show, what the
 * file holds, which messages come up and whether the periodic check runs. An opening from the
 * calendar sets the date keys, sets FromCalendar to 1, shows the dialog and waits until Timer1 has
 * loaded the stored reminder. An opening by a check hands over the reminder itself and sets
 * FromCalendar to 0, so nothing is loaded. The fixture's callbacks stand between the dialog and
 * the rest of the program, and most tests go through its helpers for opening, entering and reading
 * the controls.
 */
#include "app/reminder_editor.hpp"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/reminders/temp_folder.hpp"
#include "tests/support/contrast.hpp"
#include "tests/support/modal_dialog_closer.hpp"
#include "tests/support/qt_literal.hpp"

namespace qelmora {
namespace {

using reminders::testing::ReadBytes;
using reminders::testing::TempFolder;
using reminders::testing::WriteBytes;

using testing::Q;

// The solar key comes first, the lunar second. GbkFileWithBoth spells the same two keys in GBK
// bytes, so a change to one has to be made in the other or the loads find nothing.
const reminders::DateReminderKeys kDate{"03月08日", "二月十六"};

// A file in the GBK bytes the Windows program writes: 「03月08日」 and 「二月十六」 with a note each.
std::string GbkFileWithBoth() {
    // The literals are split before "08" because a hex escape takes in every hex digit that
    // follows: joined up, \xC2 and 08 would become one escape too large for a char.
    return "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n"          // [提醒信息]
           "03\xD4\xC2" "08\xC8\xD5=10,\xD1\xF4\xC0\xFA\r\n"  // 03月08日=10,阳历
           "\xB6\xFE\xD4\xC2\xCA\xAE\xC1\xF9=17,\xD2\xF5\xC0\xFA\r\n";  // 二月十六=17,阴历
}

// The editor on a store in a temporary folder, with the main window's periodic check as a plain
// timer that runs until the editor is opened. Its message boxes are only recorded.
class ReminderEditorTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the file path needs the folder,
    // the editor needs the path, and the editor is gone before its folder is.
    TempFolder folder;
    std::filesystem::path file = folder.File("UserInfo.ini");
    QTimer periodicCheck;
    TForm4 editor{reminders::ReminderStore(file)};
    std::vector<UserMessage> messages;

    // The timer has no slot connected, so its ticks do nothing; the tests only ask whether it is
    // active.
    void SetUp() override {
        periodicCheck.setInterval(300);
        periodicCheck.start();
        editor.PauseReminderCheck = [this] { periodicCheck.stop(); };
        editor.ResumeReminderCheck = [this] { periodicCheck.start(); };
        // Recording keeps a refused save from blocking the test in a modal box. The list grows
        // over a whole test, so one that opens the editor several times clears it or counts on
        // from the earlier messages.
        editor.ShowMessage = [this](const UserMessage& message) { messages.push_back(message); };
    }

    // A separate store on the same path, so that results are read by way of the file and not
    // through the editor's own store object.
    reminders::ReminderStore Store() const { return reminders::ReminderStore(file); }

    // An opening from the calendar, as the double-click does it, shown without a modal loop so
    // the test can work the controls; waits for the load.
    void OpenFromCalendar(const reminders::DateReminderKeys& keys = kDate) {
        // The caller stops the check before it shows the editor, as the calendar does, so a
        // stopped timer after this helper shows that the load did not restart it.
        periodicCheck.stop();
        editor.SetDateKeys(keys);
        editor.FromCalendar = 1;
        editor.show();
        // The load is put off until after the show: Timer1 is running right after it and stops
        // once it has fired. The wait allows 2000 ms for an interval of 10 ms. ASSERT macros
        // return only from the function they stand in, here this helper.
        ASSERT_TRUE(editor.Timer1->isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !editor.Timer1->isActive(); }, 2000));
    }

    // A null button leaves its group as it is, which lets a test save with no kind or no hour
    // chosen. The note is replaced in every case, also by an empty one.
    void Enter(QRadioButton* kind, QRadioButton* hour, const char* note) {
        if (kind != nullptr) kind->setChecked(true);
        if (hour != nullptr) hour->setChecked(true);
        editor.Memo1->setPlainText(Q(note));
    }

    // The order fixes what the positions in Checked() mean: 0 and 1 are the solar and lunar kinds,
    // 2 to 5 are all day, 10, 12 and 17 o'clock. {false, true, false, false, false, true} is
    // therefore a lunar reminder at 17.
    std::vector<QRadioButton*> Radios() {
        return {editor.RadioButton1, editor.RadioButton2, editor.RadioButton3,
                editor.RadioButton4, editor.RadioButton5, editor.RadioButton6};
    }
    std::vector<bool> Checked() {
        std::vector<bool> checked;
        for (QRadioButton* radio : Radios()) checked.push_back(radio->isChecked());
        return checked;
    }
};

TEST_F(ReminderEditorTest, IsLaidOutAsDesigned) {
    EXPECT_EQ(editor.windowTitle(), Q("提醒日，信息"));
    EXPECT_EQ(editor.size(), QSize(387, 266));
    EXPECT_TRUE(editor.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(editor.palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(editor.GroupBox1->title(), Q("选择阴阳历"));
    EXPECT_EQ(editor.GroupBox1->pos(), QPoint(24, 16));
    EXPECT_EQ(editor.GroupBox1->height(), 89);
    // QRect::right() is x + width - 1. With the group at x 24 and the hours at x 208, the group
    // may be at most 184 wide: 24 + 184 - 1 = 207.
    EXPECT_LT(editor.GroupBox1->geometry().right(), editor.RadioButton3->x());  // never under the hours

    struct Place {
        QWidget* widget;
        QRect geometry;
    };
    for (const Place& place : std::vector<Place>{
             {editor.RadioButton1, {16, 28, 25, 17}}, {editor.RadioButton2, {16, 53, 25, 17}},
             {editor.Memo1, {8, 128, 369, 65}},      {editor.SpeedButton1, {40, 208, 81, 41}},
             {editor.SpeedButton3, {152, 208, 81, 41}}, {editor.SpeedButton2, {264, 208, 81, 41}}}) {
        EXPECT_EQ(place.widget->geometry(), place.geometry) << place.widget->metaObject()->className();
    }
    // Label1 lies one pixel right of and below Label2, and Label3 likewise to Label4. Label2 and
    // Label4 are the red ones, so the offset gives a shadow effect and a label can only be moved
    // together with its partner.
    EXPECT_EQ(editor.Label1->pos(), QPoint(42, 27));
    EXPECT_EQ(editor.Label2->pos(), QPoint(41, 26));
    EXPECT_EQ(editor.Label3->pos(), QPoint(42, 51));
    EXPECT_EQ(editor.Label4->pos(), QPoint(41, 50));
    const std::vector<std::pair<QRadioButton*, const char*>> hours{{editor.RadioButton3, "全天整点提醒"},
                                                                   {editor.RadioButton4, "早 10 点提醒"},
                                                                   {editor.RadioButton5, "中 12 点提醒"},
                                                                   {editor.RadioButton6, "晚 17 点提醒"}};
    // The four hours stand 24 pixels apart, at y 16, 40, 64 and 88, in the order of the table and
    // not in the order of the Tab key.
    int top = 16;
    for (const auto& [radio, caption] : hours) {
        EXPECT_EQ(radio->text(), Q(caption));
        EXPECT_EQ(radio->pos(), QPoint(208, top));
        EXPECT_EQ(radio->font().family(), Q("宋体"));
        EXPECT_EQ(radio->font().pixelSize(), 14);
        top += 24;
    }
    for (QLabel* label : {editor.Label1, editor.Label2, editor.Label3, editor.Label4}) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->font().family(), Q("黑体"));
        EXPECT_EQ(label->font().pixelSize(), 20);
        EXPECT_TRUE(label->font().bold());
    }
    EXPECT_EQ(editor.Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(editor.Label4->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(editor.Memo1->font().pixelSize(), 16);
    EXPECT_EQ(editor.SpeedButton1->text(), Q("保 存"));
    EXPECT_EQ(editor.SpeedButton3->text(), Q("删 除"));
    EXPECT_EQ(editor.SpeedButton2->text(), Q("关 闭"));
    for (QToolButton* button : {editor.SpeedButton1, editor.SpeedButton2, editor.SpeedButton3}) {
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(button->autoRaise());
    }
    // Making the editor starts no load; only showing it does. FromCalendar begins as 1, so an
    // opener that supplies its own reminder has to set it to 0 first.
    EXPECT_FALSE(editor.Timer1->isActive());
    EXPECT_EQ(editor.Timer1->interval(), 10);
    EXPECT_EQ(editor.FromCalendar, 1);
}

TEST_F(ReminderEditorTest, KeyboardGoesKindNoteThenTheHoursWithTenFirst) {
    const std::vector<QWidget*> order{editor.RadioButton1, editor.RadioButton2, editor.Memo1, editor.RadioButton4,
                                      editor.RadioButton3, editor.RadioButton5, editor.RadioButton6};
    // Seven widgets give six neighbouring pairs; the step from the last one back to the first is
    // not compared.
    for (std::size_t index = 0; index + 1 < order.size(); ++index) {
        QWidget* next = order[index]->nextInFocusChain();
        // The focus chain is a ring that also holds widgets Tab does not stop at, such as the
        // NoFocus buttons. These are stepped over, so what is compared is where the Tab key would
        // land.
        while (next->focusPolicy() == Qt::NoFocus || !(next->focusPolicy() & Qt::TabFocus)) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(next, order[index + 1]) << index;
    }
    // Without this, Tab would put a tab character into the note and the keyboard could not get on
    // to the hours.
    EXPECT_TRUE(editor.Memo1->tabChangesFocus());
}

TEST_F(ReminderEditorTest, KeysAndNotesAreNeverMarkup) {
    // With Qt's automatic text format these keys would be taken for rich text and lose their
    // visible tags. Plain text shows them letter by letter.
    editor.SetDateKeys({"<b>03月08日</b>", "<i>x</i>"});
    EXPECT_EQ(editor.Label1->text(), Q("<b>03月08日</b>"));
    EXPECT_EQ(editor.Label1->textFormat(), Qt::PlainText);
    // A key label is never cut: its width follows its text.
    editor.SetDateKeys({"12月31日", "十一月廿九"});
    // The labels must be resized whenever SetDateKeys changes the text. A width at least that of
    // the size hint means nothing is cut, and the right edges must still stay within the group's
    // width.
    EXPECT_GE(editor.Label1->width(), editor.Label1->sizeHint().width());
    EXPECT_GE(editor.Label3->width(), editor.Label3->sizeHint().width());
    EXPECT_LE(editor.Label1->geometry().right(), editor.GroupBox1->width());
    EXPECT_LE(editor.Label3->geometry().right(), editor.GroupBox1->width());
}

TEST_F(ReminderEditorTest, OpeningADayWithoutAReminderShowsAnEmptyEditor) {
    // A reminder from an earlier opening is put in first, so the empty controls below prove that
    // the load cleared them and not that they were never filled.
    editor.ShowReminder({reminders::ReminderKind::Solar, reminders::HourChoice::TenOClock, "上次的", true});
    OpenFromCalendar();
    EXPECT_EQ(Checked(), std::vector<bool>(6, false));
    EXPECT_TRUE(editor.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(editor.SpeedButton3->isEnabled());
    EXPECT_FALSE(periodicCheck.isActive());
    EXPECT_FALSE(std::filesystem::exists(file));  // looking leaves no file behind
}

TEST_F(ReminderEditorTest, TheLoadShowsTheLunarReminderWhenBothExist) {
    WriteBytes(file, GbkFileWithBoth());
    OpenFromCalendar();
    // The file has the solar reminder at 10 and the lunar one at 17. Positions 1 and 5 are
    // checked, so kind, hour and note all come from the lunar entry.
    EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false, false, false, true}));
    EXPECT_EQ(editor.Memo1->toPlainText(), Q("阴历"));
    EXPECT_TRUE(editor.SpeedButton3->isEnabled());
}

TEST_F(ReminderEditorTest, AnUnknownHourCodeLoadsWithNoHourAndASaveAsksForOne) {
    // The value 99,note has a code that none of the four hours uses. The kind and the note are
    // still shown and only the hour stays open, so a save is refused until the user picks one, and
    // the file keeps its 99.
    WriteBytes(file, "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n03\xD4\xC2" "08\xC8\xD5=99,note\r\n");
    const std::string before = ReadBytes(file);
    OpenFromCalendar();
    EXPECT_EQ(Checked(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(editor.Memo1->toPlainText(), Q("note"));
    QTest::mouseClick(editor.SpeedButton1, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].text, Q("请选择提醒时段！"));
    EXPECT_EQ(ReadBytes(file), before);
}

TEST_F(ReminderEditorTest, EachRefusalInOrderLeavesTheStoreAndTheEntriesAsTheyAre) {
    struct Row {
        // The numbers index the kinds and hours arrays below, where the unused places hold null.
        // That null reaches Enter, which then leaves the group alone.
        int kind;  // 0 none, 1 solar, 2 lunar
        int hour;  // 0 none, 3..6 the radio button
        const char* note;
        const char* message;
    };
    // The rows fix the order of the checks: kind, then hour, then note. The first row lacks all
    // three but only the kind is asked for; {1, 0, ""} lacks hour and note and only the hour is
    // asked for.
    const std::vector<Row> rows{
        {0, 0, "", "请选择阴阳历！"},       {0, 4, "记得", "请选择阴阳历！"},
        {1, 0, "", "请选择提醒时段！"},     {2, 0, "记得", "请选择提醒时段！"},
        {1, 4, "", "请填写提醒语！"},       {2, 6, "", "请填写提醒语！"},
    };
    for (const Row& row : rows) {
        WriteBytes(file, GbkFileWithBoth());
        const std::string before = ReadBytes(file);
        OpenFromCalendar();
        // The load has just checked the lunar kind and 17 o'clock. Clearing them is what makes
        // "none" in a row true, since Enter cannot uncheck anything.
        editor.ShowReminder({});
        QRadioButton* kinds[] = {nullptr, editor.RadioButton1, editor.RadioButton2};
        QRadioButton* hours[] = {nullptr, nullptr, nullptr, editor.RadioButton3,
                                 editor.RadioButton4, editor.RadioButton5, editor.RadioButton6};
        Enter(kinds[row.kind], hours[row.hour], row.note);
        // Taken before the click, so that the comparison after it shows the refusal changed no
        // button.
        const std::vector<bool> entered = Checked();
        messages.clear();
        QTest::mouseClick(editor.SpeedButton1, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1U) << row.message;
        EXPECT_EQ(messages[0].text, Q(row.message));
        EXPECT_EQ(messages[0].icon, QMessageBox::NoIcon);
        EXPECT_EQ(ReadBytes(file), before) << row.message;
        EXPECT_TRUE(editor.isVisible()) << row.message;
        EXPECT_FALSE(periodicCheck.isActive()) << row.message;
        EXPECT_EQ(Checked(), entered) << row.message;
        EXPECT_EQ(editor.Memo1->toPlainText(), Q(row.note));
        // A refused save leaves the editor open, and show() on a visible window does nothing.
        // Without hiding it, the next row's opening would not start Timer1.
        editor.hide();
    }
}

TEST_F(ReminderEditorTest, TheRefusalIsARealMessageBoxWithItsText) {
    // Replaces the fixture's recorder with the real box, which has the editor as its parent.
    editor.ShowMessage = [this](const UserMessage& message) { ShowUserMessage(&editor, message); };
    OpenFromCalendar();
    QString shown;
    // The click below does not return while the modal box is open, so the closer has to be in
    // place before it. Its callback reads the text and accepts the box, which lets the click
    // finish.
    const testing::ModalDialogCloser<QMessageBox> closer([&](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    QTest::mouseClick(editor.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(closer.Handled(), 1);
    EXPECT_EQ(shown, Q("请选择阴阳历！"));
}

TEST_F(ReminderEditorTest, SavingOneKindRemovesTheOther) {
    struct Row {
        // Pointers to members name the buttons by class, so the loop applies them to the fixture's
        // editor with editor.*row.kind.
        QRadioButton* TForm4::*kind;
        QRadioButton* TForm4::*hour;
        const char* kept;
        const char* gone;
        const char* value;
    };
    const std::vector<Row> rows{
        {&TForm4::RadioButton1, &TForm4::RadioButton4, "03月08日", "二月十六", "10,新的\n第二行"},
        {&TForm4::RadioButton2, &TForm4::RadioButton3, "二月十六", "03月08日", "00,新的\n第二行"},
    };
    for (const Row& row : rows) {
        // Each row starts again with both kinds in the file, otherwise the second row could find
        // its "gone" key already removed by the first. The loaded lunar reminder is then
        // overwritten by the row's own entries.
        WriteBytes(file, GbkFileWithBoth());
        OpenFromCalendar();
        Enter(editor.*row.kind, editor.*row.hour, "新的\n第二行");
        QTest::mouseClick(editor.SpeedButton1, Qt::LeftButton);
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(editor.isVisible());
        EXPECT_TRUE(periodicCheck.isActive());
        EXPECT_TRUE(editor.Memo1->toPlainText().isEmpty());
        // The value comes back as hour code, comma and note, with the line break as a real one:
        // "10," for RadioButton4 and "00," for the all-day RadioButton3. A key without a reminder
        // reads as 无提醒.
        EXPECT_EQ(Store().ReadReminder(row.kept), row.value);
        EXPECT_EQ(Store().ReadReminder(row.gone), "无提醒");
    }
}

TEST_F(ReminderEditorTest, DeleteRemovesOnlyTheCheckedKind) {
    WriteBytes(file, GbkFileWithBoth());
    OpenFromCalendar();
    // Delete goes by the checked kind, and the load checked the lunar one. If this did not hold,
    // the lines below would be testing the removal of the other key.
    ASSERT_TRUE(editor.RadioButton2->isChecked());
    QTest::mouseClick(editor.SpeedButton3, Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(periodicCheck.isActive());
    EXPECT_EQ(Store().ReadReminder("二月十六"), "无提醒");
    EXPECT_EQ(Store().ReadReminder("03月08日"), "10,阳历");

    OpenFromCalendar();  // the solar one comes up now
    // With the lunar entry gone the load falls back to the solar one, 10,阳历, which checks
    // positions 0 and 3.
    EXPECT_EQ(Checked(), (std::vector<bool>{true, false, false, true, false, false}));
    EXPECT_EQ(editor.Memo1->toPlainText(), Q("阳历"));
    QTest::mouseClick(editor.SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(Store().ReadReminder("03月08日"), "无提醒");
}

TEST_F(ReminderEditorTest, AFileThatCannotBeReadIsReportedAndNeverOverwritten) {
    // UTF-16 text: no line of it can be read. (A line that is no text hides only itself.)
    const std::string damaged = std::string("\xFF\xFE[\0", 4);
    // The text was built with an explicit length of 4 because its last byte is a NUL, at which a
    // plain C string would have ended.
    WriteBytes(file, damaged);
    OpenFromCalendar();
    // The load itself reports the failure, once, with the cause in the detail. The message is not
    // cleared, so the save below is expected to add a second one.
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(messages[0].text.startsWith(Q("Unable to read "))) << messages[0].text.toStdString();
    EXPECT_FALSE(messages[0].detail.isEmpty());

    Enter(editor.RadioButton1, editor.RadioButton4, "新的");
    // The entries are complete, so the save passes the checks for kind, hour and note and fails
    // only at the file. It must then neither close the editor nor replace the bytes it could not
    // read.
    QTest::mouseClick(editor.SpeedButton1, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_TRUE(messages[1].text.startsWith(Q("Unable to write to "))) << messages[1].text.toStdString();
    EXPECT_TRUE(editor.isVisible());  // the entries stay for another try
    EXPECT_EQ(editor.Memo1->toPlainText(), Q("新的"));
    EXPECT_FALSE(periodicCheck.isActive());
    EXPECT_EQ(ReadBytes(file), damaged);

    EXPECT_FALSE(editor.SpeedButton3->isEnabled());  // nothing was loaded that could be deleted
    editor.hide();

    // Damaged after the load: the delete is refused the same way.
    WriteBytes(file, GbkFileWithBoth());
    // This load succeeds and enables the delete button; the file is swapped only afterwards, so
    // the failure can come only from the delete.
    OpenFromCalendar();
    WriteBytes(file, damaged);
    messages.clear();
    QTest::mouseClick(editor.SpeedButton3, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].text.startsWith(Q("Unable to write to ")));
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(ReadBytes(file), damaged);
}

TEST_F(ReminderEditorTest, WithoutALunarKeyOnlyTheSolarKindCanBeChosen) {
    // An empty lunar key means the date has no lunar reminder to offer. Its button is disabled,
    // while the solar kind saves as usual, here with "12," for RadioButton5.
    OpenFromCalendar({"03月08日", ""});
    EXPECT_TRUE(editor.RadioButton1->isEnabled());
    EXPECT_FALSE(editor.RadioButton2->isEnabled());
    Enter(editor.RadioButton1, editor.RadioButton5, "2051 年也提醒");
    QTest::mouseClick(editor.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(Store().ReadReminder("03月08日"), "12,2051 年也提醒");
}

// The periodic check is paused while the editor is open, and every way of closing it, shown
// modally as the openers show it, resumes the check.
TEST_F(ReminderEditorTest, EveryWayOfClosingResumesThePeriodicCheck) {
    struct Way {
        const char* name;
        std::function<void(TForm4&)> close;
    };
    const std::vector<Way> ways{
        {"close box", [](TForm4& dialog) { dialog.close(); }},
        {"Escape", [](TForm4& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"关 闭", [](TForm4& dialog) { QTest::mouseClick(dialog.SpeedButton2, Qt::LeftButton); }},
        {"删 除", [](TForm4& dialog) { QTest::mouseClick(dialog.SpeedButton3, Qt::LeftButton); }},
        {"保 存",
         [](TForm4& dialog) {
             // Kind, hour and note are all set, because a refused save would leave the dialog open
             // and exec() would not return by itself.
             dialog.RadioButton1->setChecked(true);
             dialog.RadioButton4->setChecked(true);
             dialog.Memo1->setPlainText(Q("记得"));
             QTest::mouseClick(dialog.SpeedButton1, Qt::LeftButton);
         }},
    };
    for (const Way& way : ways) {
        // Each way is run for both origins: 1 loads from the file, 0 shows the reminder passed in.
        for (int fromCalendar : {1, 0}) {
            periodicCheck.start();
            bool pausedWhileOpen = false;
            // exec() blocks, so the closer is made first and runs its callback once the dialog is
            // up. The callback acts as the user and has to end the dialog.
            testing::ModalDialogCloser<TForm4> closer([&](TForm4& dialog) {
                if (fromCalendar == 1) {
                    // Acting before the load has run would let it replace the entries made by the
                    // save case, or close the dialog before anything was loaded. With FromCalendar
                    // 0 there is no load to wait for.
                    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Timer1->isActive(); }, 2000));
                }
                pausedWhileOpen = !periodicCheck.isActive();
                way.close(dialog);
            });
            // A reminder to delete, loaded or put in by a check.
            WriteBytes(file, GbkFileWithBoth());
            periodicCheck.stop();  // as every opener does
            editor.SetDateKeys(kDate);
            // This gives an opening by a check something to delete. In an opening from the
            // calendar the load replaces it with the lunar reminder from the file.
            editor.ShowReminder(reminders::ShowStoredValue(reminders::ReminderKind::Solar, "10,阳历"));
            editor.FromCalendar = fromCalendar;
            editor.exec();
            EXPECT_EQ(closer.Handled(), 1) << way.name;
            // The dialog has to close by the way under test, not because the closer had to force
            // it.
            EXPECT_FALSE(closer.Forced()) << way.name;
            EXPECT_TRUE(pausedWhileOpen) << way.name;
            EXPECT_FALSE(editor.isVisible()) << way.name;
            EXPECT_TRUE(periodicCheck.isActive()) << way.name << ' ' << fromCalendar;
        }
    }
}

TEST_F(ReminderEditorTest, AClosedEditorsLoadNeverPausesTheCheckAfterwards) {
    periodicCheck.stop();
    editor.SetDateKeys(kDate);
    editor.FromCalendar = 1;
    editor.show();
    // No events are processed between show and close, so Timer1 is still pending. Left running, it
    // would fire on a closed editor and could pause the check with no later closing to resume it.
    editor.close();  // before the load's 10 ms have passed
    EXPECT_FALSE(editor.Timer1->isActive());
    EXPECT_TRUE(periodicCheck.isActive());
}

TEST_F(ReminderEditorTest, AnOpeningByACheckLoadsNothing) {
    WriteBytes(file, GbkFileWithBoth());
    editor.SetDateKeys(kDate);
    // The reminder passed in differs from what a load would show: the file would give the lunar
    // one at 17, positions 1 and 5, whereas positions 0 and 3 must stay checked.
    editor.ShowReminder({reminders::ReminderKind::Solar, reminders::HourChoice::TenOClock, "阳历", true});
    editor.FromCalendar = 0;
    editor.show();
    EXPECT_FALSE(editor.Timer1->isActive());
    EXPECT_EQ(Checked(), (std::vector<bool>{true, false, false, true, false, false}));
}

// Under a dark desktop palette the editor keeps its designed colours: every text stays dark on
// its light background, read from the widgets' effective palettes, whether the palette changes
// before the editor is made or while it is open.
TEST(ReminderEditorColours, StayReadableUnderADarkDesktopPalette) {
    TempFolder folder;
    // Shared by both cases; the text given as when tells in a failure which of them it was.
    const auto check = [](TForm4& editor, const char* when) {
        const QColor dialogBackground = editor.palette().color(QPalette::Window);
        const QColor groupBackground = editor.GroupBox1->palette().color(QPalette::Window);
        struct Row {
            const char* name;
            QColor text;
            QColor background;
        };
        std::vector<Row> rows{
            {"选择阴阳历", editor.GroupBox1->palette().color(QPalette::WindowText), groupBackground},
            {"solar kind", editor.RadioButton1->palette().color(QPalette::WindowText), groupBackground},
            {"memo", editor.Memo1->palette().color(QPalette::Text), editor.Memo1->palette().color(QPalette::Base)},
        };
        // The hours and buttons are measured against the dialog's background, the title and the
        // solar kind against the group's, and the memo against its own base colour.
        for (QRadioButton* hour : {editor.RadioButton3, editor.RadioButton4, editor.RadioButton5, editor.RadioButton6}) {
            rows.push_back({"hour", hour->palette().color(QPalette::WindowText), dialogBackground});
        }
        for (QToolButton* button : {editor.SpeedButton1, editor.SpeedButton3, editor.SpeedButton2}) {
            rows.push_back({"button", button->palette().color(QPalette::ButtonText), dialogBackground});
        }
        for (const Row& row : rows) {
            EXPECT_GE(testing::ContrastRatio(row.text, row.background), 4.5)
                << when << ": " << row.name << " " << row.text.name().toStdString() << " on "
                << row.background.name().toStdString();
        }
        // A ratio alone would also pass with light text on a dark window, so the designed
        // background is checked as well.
        EXPECT_EQ(dialogBackground, QColor(192, 220, 192)) << when;
    };
    {
        // The block ends this dark palette object before the second editor is made. That editor
        // therefore starts without it and meets the change while it already exists.
        const testing::DarkDesktop dark;
        TForm4 editor{reminders::ReminderStore(folder.File("UserInfo.ini"))};
        check(editor, "made under the dark palette");
    }
    TForm4 editor{reminders::ReminderStore(folder.File("UserInfo.ini"))};
    const testing::DarkDesktop dark;
    check(editor, "dark palette set while open");
}

}  // namespace
}  // namespace qelmora
