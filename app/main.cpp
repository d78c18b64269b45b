#include <QApplication>
#include <QSystemTrayIcon>

#include <string>

#include "app/desktop_program.hpp"
#include "app/first_show_after_tray_icon.hpp"
#include "platform/single_instance.hpp"
#include "platform/termination_signals.hpp"
#include "presenter/program_ending.hpp"
#include "presenter/startup_presenter.hpp"
#include "qtsupport/user_message.hpp"
#include "shell/window_texts.hpp"

namespace qelmora {
namespace {

// The start-up's messages: boxes above every window.
class StartupMessageBoxes : public presenter::StartupView {
public:
    void Tell(const presenter::UserMessage& message) override { ShowUserMessage(nullptr, ToQtMessage(message)); }
};

}  // namespace
}  // namespace qelmora

int main(int argc, char* argv[]) {
    using namespace qelmora;
    using presenter::ProgramEnding;
    QApplication application(argc, argv);
    SetUpApplication(application);
    // Heard from here on, also while the messages before the main loop are open.
    ProgramEnding ending([] { QCoreApplication::exit(ProgramEnding::kExitStatus); });
    platform::WatchTerminationRequests([&ending] { ending.Request(); });

    const platform::SingleInstanceGuard guard{std::string(kSingleInstanceName)};
    StartupMessageBoxes messages;
    const presenter::StartupDecision decision = presenter::StartupPresenter(messages).Start(
        {guard.IsFirstInstance(), guard.MarkUnavailable(), QSystemTrayIcon::isSystemTrayAvailable()});
    if (!decision.run || ending.Requested()) return ProgramEnding::kExitStatus;

    DesktopProgram program(decision.residency);
    program.EndWith(application, ending);
    // The first show, once the tray icon is in the tray, runs the start-up, which may wait for a
    // message; the program may be asked to end meanwhile, which ends the main loop.
    const FirstShowAfterTrayIcon firstShow(program.MainWindow());
    if (!ending.Requested()) application.exec();
    ending.Attach(nullptr);
    return ProgramEnding::kExitStatus;
}
