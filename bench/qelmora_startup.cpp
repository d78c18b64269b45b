// The desktop calendar's start-up as the program runs it (fonts, single-instance lock, main
// window, calendar window built at the first show), up to the main window's first paint.
#include <QApplication>
#include <QSystemTrayIcon>

#include <memory>

#include "app/about_box.hpp"
#include "app/main_window.hpp"
#include "app/window_texts.hpp"
#include "bench/first_paint.hpp"
#include "calendarview/calendar_window.hpp"
#include "calendarview/design_look.hpp"
#include "platform/single_instance.hpp"

int main(int argc, char* argv[]) {
    using namespace qelmora;
    xDate calendar;
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    look::InstallChineseFontSubstitutes();
    const platform::SingleInstanceGuard guard{std::string(kSingleInstanceName) + "-startup-benchmark"};
    std::unique_ptr<TForm2> aboutBox;
    const auto theAboutBox = [&aboutBox]() -> TForm2& {
        if (!aboutBox) aboutBox = std::make_unique<TForm2>();
        return *aboutBox;
    };
    const Residency residency = QSystemTrayIcon::isSystemTrayAvailable() ? Residency::Tray : Residency::Window;
    TForm1 mainWindow(calendar, theAboutBox, residency);
    new QuitOnFirstPaint(&mainWindow);
    mainWindow.show();
    return QApplication::exec();
}
