/*
 * Runs the main window against a temporary home and checks its auto-start menu item end to end.
 * Showing the form registers the program, and each trigger of the item flips the registration. The
 * tests then compare the item's caption and picture, the recorded messages and AutoStartInForce,
 * which have to agree after each step.
 */
#include "shell/autostart_rules.hpp"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/about_box.hpp"
#include "app/main_window.hpp"
#include "tests/app/assembled_main_window.hpp"
#include "app/calendar_window.hpp"
#include "platform/autostart.hpp"
#include "tests/support/modal_dialog_closer.hpp"
#include "tests/support/qt_literal.hpp"
#include "tests/support/temp_home.hpp"

namespace qelmora {
namespace {

using testing::Q;
using presenter::MenuCommand;

constexpr char kPath[] = "/opt/qelmora/bin/qelmora";
// The tray menu's item, in the main window.
class AutoStartMenuTest : public ::testing::Test {
protected:
    // Declared before form, because form is built from the path in home and must be destroyed
    // before it.
    testing::TempHome home;
    LocalDateTime now{2012, 3, 8, 9, 5, 7};
    xDate calendar{[this] { return now; }};
    TForm2 aboutBox;
    AssembledMainWindow form{calendar, [this]() -> TForm2& { return aboutBox; }, Residency::Window,
                ShellEnvironment{home.Path() / "UserInfo.ini", [this] { return now; }, kPath, {}}};
    std::vector<std::string> told;

    void SetUp() override {
        form.EndProgramNow = [] {};
        // Records the texts instead of opening modal boxes, which would hold up show() and
        // trigger().
        form.ShowMessage = [this](const UserMessage& message) { told.push_back(message.text.toStdString()); };
    }

    static QImage Picture(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }
};

TEST_F(AutoStartMenuTest, TheFirstShowRegistersAndTheItemTogglesWithCaptionAndPicture) {
    const QImage enabled = Picture(QIcon(QStringLiteral(":/icons/menu/autostart-enabled.png")));
    const QImage disabled = Picture(QIcon(QStringLiteral(":/icons/menu/autostart-disabled.png")));
    // Without these two checks, missing or identical pictures could let the comparisons below pass
    // without proving anything.
    ASSERT_FALSE(enabled.isNull());
    ASSERT_NE(enabled, disabled);

    form.show();
    form.show();  // registered once only; without a tray, the message does not speak of one
    EXPECT_EQ(told, (std::vector<std::string>{"Qelmora，自动启动注册成功！\n"}));
    EXPECT_EQ(form.Action(MenuCommand::AutoStart)->text(), Q("取消自动启动"));
    EXPECT_EQ(Picture(form.Action(MenuCommand::AutoStart)->icon()), enabled);

    form.Action(MenuCommand::AutoStart)->trigger();
    EXPECT_EQ(form.Action(MenuCommand::AutoStart)->text(), Q("恢复自动启动"));
    EXPECT_EQ(Picture(form.Action(MenuCommand::AutoStart)->icon()), disabled);
    EXPECT_FALSE(AutoStartInForce("Qelmora", kPath));
    form.Action(MenuCommand::AutoStart)->trigger();
    EXPECT_EQ(form.Action(MenuCommand::AutoStart)->text(), Q("取消自动启动"));
    EXPECT_EQ(Picture(form.Action(MenuCommand::AutoStart)->icon()), enabled);
    EXPECT_TRUE(AutoStartInForce("Qelmora", kPath));
    // One message came from the two shows together and one from each of the two triggers.
    EXPECT_EQ(told.size(), 3U);
    EXPECT_EQ(told[1], "自动启动已经取消！\n");
    EXPECT_EQ(told[2], "自动启动注册成功！\n");
}

TEST_F(AutoStartMenuTest, WhenRegistrationFailsTheItemOffersToRestore) {
    // A plain file now stands at the configuration folder's path, so no folder can be made or
    // entered there and registering fails.
    std::ofstream(home.ConfigHome()) << "not a folder";
    form.show();
    EXPECT_EQ(form.Action(MenuCommand::AutoStart)->text(), Q("恢复自动启动"));
}

TEST_F(AutoStartMenuTest, TheMessageIsARealInformationBox) {
    form.ShowMessage = [](const UserMessage& message) { ShowUserMessage(nullptr, message); };
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    // Has to exist before the trigger, since the box blocks inside trigger() until the handler
    // accepts it.
    const testing::ModalDialogCloser<QMessageBox> closer([&](QMessageBox& box) {
        icon = box.icon();
        caption = box.windowTitle();
        text = box.text();
        box.accept();
    });
    // The form was not shown here, yet the first trigger already cancels.
    form.Action(MenuCommand::AutoStart)->trigger();
    EXPECT_EQ(closer.Handled(), 1);
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(caption, Q("自动启动注册"));
    EXPECT_EQ(text, Q("自动启动已经取消！\n"));
}

}  // namespace
}  // namespace qelmora
