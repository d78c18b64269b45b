#include <QApplication>
#include <QMessageBox>
#include <QPalette>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "calendarview/about_box_layout.hpp"
#include "qtsupport/design_look.hpp"
#include "qtsupport/qt_text.hpp"
#include "qtsupport/user_message.hpp"
#include "qtsupport/window_setup.hpp"
#include "tests/support/modal_dialog_closer.hpp"

// What the Qt windows share: the texts' one conversion, the designed colours whatever the
// desktop's palette, the faces of the layout table, flat buttons and the message boxes.
namespace qelmora {
namespace {

TEST(QtText, Utf8AndQStringConvertBothWaysWhole) {
    for (const std::string text : {std::string("提醒日，信息"), std::string("10,第一行\n第二行"),
                                   std::string("𠀀 outside the basic plane"), std::string("a\0b", 3)}) {
        EXPECT_EQ(Utf8(Text(text)), text);
    }
    EXPECT_EQ(Text("\xE5\x8F\xB2"), QStringLiteral("史"));
}

// A dark desktop palette changes nothing of the design: each role the windows use is set.
TEST(DesignLook, ThePaletteIsTheDesignsWhateverTheDesktops) {
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    QApplication::setPalette(dark);
    QWidget window;
    const QColor background = look::Colour(layout::kAboutBackground.fallback);
    FillDesignedBackground(window, background);
    QApplication::setPalette(before);
    EXPECT_TRUE(window.autoFillBackground());
    EXPECT_EQ(window.palette().color(QPalette::Window), background);
    EXPECT_EQ(window.palette().color(QPalette::WindowText), look::Colour(layout::kBlack));
    EXPECT_EQ(window.palette().color(QPalette::Text), look::Colour(layout::kBlack));
    EXPECT_EQ(window.palette().color(QPalette::Base), look::Colour(layout::kWhite));
    EXPECT_EQ(window.palette().color(QPalette::Button), look::Colour(layout::kActiveBorder));
}

TEST(DesignLook, EachFaceOfTheTableHasItsFamilyAndPoints) {
    struct Row {
        layout::Face face;
        QString family;
    };
    for (const Row& row : {Row{layout::Face::SongTi, look::kSongTi}, Row{layout::Face::HeiTi, look::kHeiTi},
                           Row{layout::Face::LiShu, look::kLiShu}}) {
        const QFont font = look::FaceFont(row.face, 13);
        EXPECT_EQ(font.family(), row.family);
        EXPECT_EQ(font.pointSize(), 13);
    }
}

TEST(WindowSetup, AFlatButtonTakesNoFocusAndSitsWhereItIsPut) {
    QWidget window;
    QToolButton* button = MakeFlatButton(&window, QRect(40, 208, 81, 41), QStringLiteral("保 存"));
    EXPECT_EQ(button->parent(), &window);
    EXPECT_EQ(button->geometry(), QRect(40, 208, 81, 41));
    EXPECT_EQ(button->text(), QStringLiteral("保 存"));
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(button->autoRaise());
}

// A presenter's message becomes a box with its tone's icon, its caption and texts as plain text.
TEST(UserMessageBox, APresentersMessageShowsWithItsToneAndTexts) {
    struct Row {
        presenter::Tone tone;
        QMessageBox::Icon icon;
    };
    for (const Row& row : {Row{presenter::Tone::Plain, QMessageBox::NoIcon},
                           Row{presenter::Tone::Information, QMessageBox::Information},
                           Row{presenter::Tone::Warning, QMessageBox::Warning},
                           Row{presenter::Tone::Error, QMessageBox::Critical}}) {
        const UserMessage message = ToQtMessage({row.tone, "Qelmora", "数据输入错误", "<b>不是标记</b>"});
        EXPECT_EQ(message.icon, row.icon);
        EXPECT_EQ(message.caption, QStringLiteral("Qelmora"));
        EXPECT_EQ(message.text, QStringLiteral("数据输入错误"));
        EXPECT_EQ(message.detail, QStringLiteral("<b>不是标记</b>"));
    }
    QString shownText;
    QString shownDetail;
    Qt::TextFormat format = Qt::AutoText;
    const testing::ModalDialogCloser<QMessageBox> closer([&](QMessageBox& box) {
        shownText = box.text();
        shownDetail = box.informativeText();
        format = box.textFormat();
        box.accept();
    });
    ShowUserMessage(nullptr, ToQtMessage({presenter::Tone::Warning, "Qelmora", "<i>x</i>", "原因"}));
    EXPECT_EQ(closer.Handled(), 1);
    EXPECT_EQ(shownText, QStringLiteral("<i>x</i>"));
    EXPECT_EQ(shownDetail, QStringLiteral("原因"));
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace qelmora
