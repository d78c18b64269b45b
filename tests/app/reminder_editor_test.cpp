#include "app/reminder_editor.hpp"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qtsupport/user_message.hpp"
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

const reminders::DateReminderKeys kDate{"03月08日", "二月十六"};

// A file in the GBK bytes the Windows program writes: 「03月08日」 and 「二月十六」 with a note each.
std::string GbkFileWithBoth() {
    return "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n"          // [提醒信息]
           "03\xD4\xC2" "08\xC8\xD5=10,\xD1\xF4\xC0\xFA\r\n"  // 03月08日=10,阳历
           "\xB6\xFE\xD4\xC2\xCA\xAE\xC1\xF9=17,\xD2\xF5\xC0\xFA\r\n";  // 二月十六=17,阴历
}

// The editor whose message boxes are recorded into messages, or shown where realBoxes is set.
class RecordingEditor : public TForm4 {
public:
    explicit RecordingEditor(std::vector<UserMessage>& messages) : messages_(messages) {}
    bool realBoxes = false;
    void Tell(const presenter::UserMessage& message) override {
        if (realBoxes) return TForm4::Tell(message);
        messages_.push_back(ToQtMessage(message));
    }

private:
    std::vector<UserMessage>& messages_;
};

// The Qt editor on its presenter, over a store in a temporary folder; its message boxes are only
// recorded. What the editor decides is tested once in tests/presenter; these tests hold its
// controls and its wiring.
class ReminderEditorTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.File("UserInfo.ini");
    reminders::ReminderStore store{file};
    std::vector<UserMessage> messages;
    RecordingEditor editor{messages};
    presenter::EditorPresenter presenter{store, editor};

    void SetUp() override { editor.Attach(presenter); }

    // An opening from the calendar, as the double-click does it, modal as the program shows it:
    // act works the controls once the load has run.
    void OpenFromCalendar(const std::function<void(TForm4&)>& act) {
        testing::ModalDialogCloser<TForm4> closer([&](TForm4& dialog) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Timer1->isActive(); }, 2000));
            act(dialog);
            if (dialog.isVisible()) dialog.close();
        });
        presenter.OpenOnDate(kDate);
        EXPECT_EQ(closer.Handled(), 1);
        EXPECT_FALSE(closer.Forced());
    }

    std::vector<QRadioButton*> Radios() {
        return {editor.RadioButton1, editor.RadioButton2, editor.HourButtons[0],
                editor.HourButtons[1], editor.HourButtons[2], editor.HourButtons[3]};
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
    EXPECT_LT(editor.GroupBox1->geometry().right(), editor.HourButtons[0]->x());  // never under the hours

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
    EXPECT_EQ(editor.Label1->pos(), QPoint(42, 27));
    EXPECT_EQ(editor.Label2->pos(), QPoint(41, 26));
    EXPECT_EQ(editor.Label3->pos(), QPoint(42, 51));
    EXPECT_EQ(editor.Label4->pos(), QPoint(41, 50));
    const std::vector<std::pair<QRadioButton*, const char*>> hours{{editor.HourButtons[0], "全天整点提醒"},
                                                                   {editor.HourButtons[1], "早 10 点提醒"},
                                                                   {editor.HourButtons[2], "中 12 点提醒"},
                                                                   {editor.HourButtons[3], "晚 17 点提醒"}};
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
    EXPECT_FALSE(editor.Timer1->isActive());
    EXPECT_EQ(editor.Timer1->interval(), 10);
}

// The group's grey fill lies inside its frame: above the frame line, beside the title, the
// dialog's green shows, as on Windows.
TEST_F(ReminderEditorTest, TheGroupsFillStartsAtItsFrameLine) {
    const QImage picture = editor.grab().toImage();
    const QRect group = editor.GroupBox1->geometry();
    const QColor fill = editor.GroupBox1->palette().color(QPalette::Window);
    // The style shades the group's grey by a few steps inside the frame.
    const auto nearFill = [&](const QColor& colour) {
        return std::abs(colour.red() - fill.red()) <= 8 && std::abs(colour.green() - fill.green()) <= 8 &&
               std::abs(colour.blue() - fill.blue()) <= 8;
    };
    EXPECT_EQ(picture.pixelColor(group.right() - 4, group.top() + 1), QColor(192, 220, 192)) << "above the frame line";
    EXPECT_TRUE(nearFill(picture.pixelColor(group.right() - 6, group.bottom() - 6))) << "inside the frame";
    EXPECT_TRUE(nearFill(picture.pixelColor(group.left() + 6, group.center().y()))) << "inside the frame";
}

TEST_F(ReminderEditorTest, KeyboardGoesKindNoteThenTheHoursWithTenFirst) {
    const std::vector<QWidget*> order{editor.RadioButton1, editor.RadioButton2, editor.Memo1, editor.HourButtons[1],
                                      editor.HourButtons[0], editor.HourButtons[2], editor.HourButtons[3]};
    for (std::size_t index = 0; index + 1 < order.size(); ++index) {
        QWidget* next = order[index]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || !(next->focusPolicy() & Qt::TabFocus)) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(next, order[index + 1]) << index;
    }
    EXPECT_TRUE(editor.Memo1->tabChangesFocus());
}

TEST_F(ReminderEditorTest, KeysAndNotesAreNeverMarkup) {
    editor.ShowDateKeys({"<b>03月08日</b>", "<i>x</i>"}, true);
    EXPECT_EQ(editor.Label1->text(), Q("<b>03月08日</b>"));
    EXPECT_EQ(editor.Label1->textFormat(), Qt::PlainText);
    // A key label is never cut: its width follows its text.
    editor.ShowDateKeys({"12月31日", "十一月廿九"}, true);
    EXPECT_GE(editor.Label1->width(), editor.Label1->sizeHint().width());
    EXPECT_GE(editor.Label3->width(), editor.Label3->sizeHint().width());
    EXPECT_LE(editor.Label1->geometry().right(), editor.GroupBox1->width());
    EXPECT_LE(editor.Label3->geometry().right(), editor.GroupBox1->width());
}

// The load fills the controls, the controls give the entries, and 保 存 writes them through the
// presenter and closes the dialog.
TEST_F(ReminderEditorTest, TheLoadFillsTheControlsAndSaveWritesTheEntries) {
    WriteBytes(file, GbkFileWithBoth());
    OpenFromCalendar([this](TForm4& dialog) {
        EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false, false, false, true}));
        EXPECT_EQ(dialog.Memo1->toPlainText(), Q("阴历"));
        EXPECT_TRUE(dialog.SpeedButton3->isEnabled());
        dialog.RadioButton1->setChecked(true);
        dialog.HourButtons[1]->setChecked(true);
        dialog.Memo1->setPlainText(Q("新的\n第二行"));
        QTest::mouseClick(dialog.SpeedButton1, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(editor.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(store.ReadReminder("03月08日"), "10,新的\n第二行");
    EXPECT_EQ(store.ReadReminder("二月十六"), "无提醒");
}

TEST_F(ReminderEditorTest, TheRefusalIsARealMessageBoxWithItsText) {
    editor.realBoxes = true;
    QString shown;
    int boxes = 0;
    OpenFromCalendar([&](TForm4& dialog) {
        const testing::ModalDialogCloser<QMessageBox> boxCloser([&](QMessageBox& box) {
            shown = box.text();
            box.accept();
        });
        QTest::mouseClick(dialog.SpeedButton1, Qt::LeftButton);
        boxes = boxCloser.Handled();
        EXPECT_TRUE(dialog.isVisible());  // a refusal keeps the dialog open
    });
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(shown, Q("请选择阴阳历！"));
}

// The presenter decides whether the lunar kind can be chosen; the dialog enables its button so.
TEST_F(ReminderEditorTest, TheLunarKindIsEnabledAsThePresenterSays) {
    editor.ShowDateKeys({"03月08日", ""}, false);
    EXPECT_TRUE(editor.RadioButton1->isEnabled());
    EXPECT_FALSE(editor.RadioButton2->isEnabled());
    editor.ShowDateKeys(kDate, true);
    EXPECT_TRUE(editor.RadioButton2->isEnabled());
}

// The program's editor waits to be built until it is first needed: stopping a load or ending a
// modal run that never began builds nothing; showing a date builds it, in its designed look.
TEST(ReminderEditorOnFirstUse, IsBuiltWhenADateIsFirstShown) {
    TForm4 editor(nullptr, TForm4::Build::OnFirstUse);
    EXPECT_FALSE(editor.IsBuilt());
    editor.StopLoadTimer();
    editor.EndModal();
    EXPECT_FALSE(editor.IsBuilt());
    EXPECT_EQ(editor.findChildren<QWidget*>().size(), 0);
    editor.ShowDateKeys(kDate, true);
    ASSERT_TRUE(editor.IsBuilt());
    EXPECT_EQ(editor.windowTitle(), Q("提醒日，信息"));
    EXPECT_EQ(editor.size(), QSize(387, 266));
    EXPECT_EQ(editor.Label2->text(), Q("03月08日"));
    EXPECT_EQ(editor.HourButtons[1]->text(), Q("早 10 点提醒"));
}

// Every way of closing the dialog, shown modally as the program shows it, goes through the
// presenter and ends the modal loop.
TEST_F(ReminderEditorTest, EveryWayOfClosingEndsTheModalLoop) {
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
             dialog.RadioButton1->setChecked(true);
             dialog.HourButtons[1]->setChecked(true);
             dialog.Memo1->setPlainText(Q("记得"));
             QTest::mouseClick(dialog.SpeedButton1, Qt::LeftButton);
         }},
    };
    for (const Way& way : ways) {
        for (const bool fromCalendar : {true, false}) {
            WriteBytes(file, GbkFileWithBoth());
            testing::ModalDialogCloser<TForm4> closer([&](TForm4& dialog) {
                if (fromCalendar) ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Timer1->isActive(); }, 2000));
                way.close(dialog);
            });
            if (fromCalendar) {
                presenter.OpenOnDate(kDate);
            } else {
                presenter.OpenWithDueReminder(kDate, reminders::ShowStoredValue(reminders::ReminderKind::Solar, "10,阳历"));
            }
            EXPECT_EQ(closer.Handled(), 1) << way.name;
            EXPECT_FALSE(closer.Forced()) << way.name;
            EXPECT_FALSE(editor.isVisible()) << way.name;
            EXPECT_FALSE(presenter.IsOpen()) << way.name;
            EXPECT_FALSE(editor.Timer1->isActive()) << way.name;
        }
    }
}

// Under a dark desktop palette the editor keeps its designed colours: every text stays dark on
// its light background, read from the widgets' effective palettes, whether the palette changes
// before the editor is made or while it is open.
TEST(ReminderEditorColours, StayReadableUnderADarkDesktopPalette) {
    TempFolder folder;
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
        for (QRadioButton* hour : {editor.HourButtons[0], editor.HourButtons[1], editor.HourButtons[2], editor.HourButtons[3]}) {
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
        EXPECT_EQ(dialogBackground, QColor(192, 220, 192)) << when;
    };
    {
        const testing::DarkDesktop dark;
        TForm4 editor;
        check(editor, "made under the dark palette");
    }
    TForm4 editor;
    const testing::DarkDesktop dark;
    check(editor, "dark palette set while open");
}

}  // namespace
}  // namespace qelmora
