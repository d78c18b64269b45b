#include <QApplication>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include <memory>
#include <string>
#include <utility>

#include "app/about_box.hpp"
#include "app/main_window.hpp"
#include "app/qt_translations.hpp"
#include "app/the_calendar.hpp"
#include "app/user_settings.hpp"
#include "app/window_texts.hpp"
#include "platform/autostart.hpp"
#include "platform/single_instance.hpp"
#include "platform/termination_signals.hpp"
#include "qtsupport/design_look.hpp"
#include "reminders/store_location.hpp"

namespace {

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

void Tell(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Qelmora"), Text(text), QMessageBox::Ok);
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
    QApplication::setApplicationName(QStringLiteral("qelmora"));
    // The window hides into the tray; only the menu, the session or a signal ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    look::InstallChineseFontSubstitutes();
    InstallQtTranslations(application);

    const platform::SingleInstanceGuard guard{std::string(kSingleInstanceName)};
    if (!guard.IsFirstInstance()) {
        TellAlreadyRunning();
        return 0;
    }
    if (guard.MarkUnavailable()) Tell(kNoRunningMarkMessage);

    // The about box is made when it is first asked for: the start-up shows the main window sooner.
    std::unique_ptr<TForm2> aboutBox;
    const auto theAboutBox = [&aboutBox]() -> TForm2& {
        if (!aboutBox) aboutBox = std::make_unique<TForm2>();
        return *aboutBox;
    };
    const Residency residency = QSystemTrayIcon::isSystemTrayAvailable() ? Residency::Tray : Residency::Window;
    ShellEnvironment environment{reminders::DefaultReminderFilePath(), xDate::SystemClock,
                                 platform::RunningExecutablePath(), DefaultSettingsFilePath()};
    TForm1 mainWindow(TheCalendar, theAboutBox, residency, std::move(environment));
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &mainWindow,
                     [&mainWindow](QSessionManager&) { mainWindow.EndSession(); }, Qt::DirectConnection);
    platform::WatchTerminationRequests([&mainWindow] { mainWindow.EndSession(); });

    mainWindow.show();
    application.exec();
    return 0;
}
