#include <QApplication>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include <string>
#include <string_view>

#include "app/desktop_program.hpp"
#include "platform/single_instance.hpp"
#include "qtsupport/qt_text.hpp"
#include "shell/window_texts.hpp"

namespace {

void Tell(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Qelmora"), qelmora::Text(text), QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

// The message points at the tray icon only where there is a tray to look at.
void TellAlreadyRunning() {
    Tell(QSystemTrayIcon::isSystemTrayAvailable() ? qelmora::kAlreadyRunningMessage
                                                  : qelmora::kAlreadyRunningWithoutTrayMessage);
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace qelmora;
    QApplication application(argc, argv);
    SetUpApplication(application);

    const platform::SingleInstanceGuard guard{std::string(kSingleInstanceName)};
    if (!guard.IsFirstInstance()) {
        TellAlreadyRunning();
        return 0;
    }
    if (guard.MarkUnavailable()) Tell(kNoRunningMarkMessage);

    DesktopProgram program;
    program.EndWithTheSession(application);
    program.MainWindow().show();
    application.exec();
    return 0;
}
