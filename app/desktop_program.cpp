#include "app/desktop_program.hpp"

#include <QApplication>
#include <QSessionManager>
#include <QSystemTrayIcon>

#include "app/qt_translations.hpp"
#include "app/user_settings.hpp"
#include "holidays/holiday_store.hpp"
#include "platform/autostart.hpp"
#include "qtsupport/design_look.hpp"
#include "reminders/store_location.hpp"

namespace qelmora {
namespace {

Residency ResidencyOfThisDesktop() {
    return QSystemTrayIcon::isSystemTrayAvailable() ? Residency::Tray : Residency::Window;
}

ShellEnvironment UsersEnvironment() {
    return {reminders::DefaultReminderFilePath(), xDate::SystemClock, platform::RunningExecutablePath(),
            DefaultSettingsFilePath(), holidays::InstalledHolidayFolders(),
            std::shared_ptr<platform::DesktopNotifier>(platform::MakeDesktopNotifier())};
}

}  // namespace

void SetUpApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("qelmora"));
    QApplication::setQuitOnLastWindowClosed(false);
    look::InstallChineseFontSubstitutes();
    InstallQtTranslations(application);
}

DesktopProgram::DesktopProgram()
    : mainWindow_(calendar_, [this]() -> TForm2& { return AboutBox(); }, ResidencyOfThisDesktop(),
                  UsersEnvironment()) {}

TForm2& DesktopProgram::AboutBox() {
    if (!aboutBox_) aboutBox_ = std::make_unique<TForm2>();
    return *aboutBox_;
}

void DesktopProgram::EndWith(QApplication& application, presenter::ProgramEnding& ending) {
    ending.Attach(&mainWindow_.Presenter());
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &mainWindow_,
                     [&ending](QSessionManager&) { ending.Request(); }, Qt::DirectConnection);
}

}  // namespace qelmora
