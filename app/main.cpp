#include <QApplication>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include <string>
#include <string_view>

#include "app/desktop_program.hpp"
#include "platform/single_instance.hpp"
#include "platform/termination_signals.hpp"
#include "presenter/program_ending.hpp"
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
    using presenter::ProgramEnding;
    QApplication application(argc, argv);
    SetUpApplication(application);
    // Heard from here on, also while the messages before the main loop are open.
    ProgramEnding ending([] { QCoreApplication::exit(ProgramEnding::kExitStatus); });
    platform::WatchTerminationRequests([&ending] { ending.Request(); });

    const platform::SingleInstanceGuard guard{std::string(kSingleInstanceName)};
    if (!guard.IsFirstInstance()) {
        TellAlreadyRunning();
        return ProgramEnding::kExitStatus;
    }
    if (guard.MarkUnavailable()) Tell(kNoRunningMarkMessage);
    if (ending.Requested()) return ProgramEnding::kExitStatus;

    DesktopProgram program;
    program.EndWith(application, ending);
    // The first show runs the start-up, which may wait for a message; the program may be asked to
    // end meanwhile, and then its main loop is not entered at all.
    program.MainWindow().show();
    if (!ending.Requested()) application.exec();
    ending.Attach(nullptr);
    return ProgramEnding::kExitStatus;
}
