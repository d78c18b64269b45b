// The desktop calendar's start-up as the program runs it at login (application set-up, Qt's
// translations, single-instance lock, main window with its tray icon, menu, timers, reminder
// store and settings, the first show once the tray icon is in the tray, with the start-at-login
// check and the calendar window built, the window hidden to the tray), then the tray menu's
// 显示--万年历 once it sits idle in the tray.
// bench/startup_ratio.sh runs it in a scratch home, so the reminder file, the settings and the
// start-at-login entry it reads are the scratch home's; bench/startup_probe.hpp says what it
// prints.
#include <QAction>
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/desktop_program.hpp"
#include "app/first_show_after_tray_icon.hpp"
#include "bench/startup_probe.hpp"
#include "platform/single_instance.hpp"
#include "shell/window_texts.hpp"

// The program registers start at login like the real one: it runs only in the scratch home that
// startup_ratio.sh makes, never in a real user's.
bool RunsInTheScriptsScratchHome() {
    const char* scratch = std::getenv("QELMORA_STARTUP_BENCHMARK_HOME");
    const char* home = std::getenv("HOME");
    return scratch != nullptr && home != nullptr && std::strcmp(scratch, home) == 0;
}

int main(int argc, char* argv[]) {
    using namespace qelmora;
    if (!RunsInTheScriptsScratchHome()) {
        std::fputs("qelmora_startup: run it through bench/startup_ratio.sh, which gives it a scratch home\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    SetUpApplication(application);
    const platform::SingleInstanceGuard guard{std::string(kSingleInstanceName) + "-startup-benchmark"};
    DesktopProgram program;
    TForm1& mainWindow = program.MainWindow();
    // The first run in a fresh home registers start at login and would wait for the user to
    // confirm the message; the timed runs find the entry in place, as every later start does.
    mainWindow.ShowMessage = [](const UserMessage&) {};
    new StartupProbe({&mainWindow, true, true, [&mainWindow] { mainWindow.Action(presenter::MenuCommand::ShowCalendar)->trigger(); }});
    const FirstShowAfterTrayIcon firstShow(mainWindow);
    return QApplication::exec();
}
