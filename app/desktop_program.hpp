#pragma once

#include <memory>

#include "app/about_box.hpp"
#include "app/main_window.hpp"
#include "app/calendar_window.hpp"
#include "presenter/program_ending.hpp"
#include "presenter/program_presenter.hpp"

class QApplication;
class QCoreApplication;

// The Qt toolkit's objects of the desktop program, handed to the assembly (assembly/): the
// program's main and the start-up benchmark run the same shell.
namespace qelmora {

// The application as the program runs it: its name, alive while every window is hidden (only the
// menu, the session or a signal ends it), the design's fonts and Qt's Chinese texts.
void SetUpApplication(QApplication& application);

// Under a Chinese locale, Qt's own texts (the standard buttons of message boxes, the menus of
// text boxes) speak Chinese too: Qt's translations from its translations folder are installed
// on the application. Answers whether they were found. Other locales keep Qt's English.
bool InstallQtTranslations(QCoreApplication& application);

// The calendar, the main window over it with its tray icon (or without one, as the start-up
// decided) and the about box, made when it is first asked for so that the start-up shows the
// main window sooner. The assembly builds the program presenter over the main window's views;
// the reminder file, the settings and start at login are the user's.
class DesktopProgram {
public:
    explicit DesktopProgram(presenter::Residency residency = presenter::Residency::Tray);
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    [[nodiscard]] TForm1& MainWindow() { return mainWindow_; }

    // The end of the desktop session closes the program without asking, and a request to end
    // (ending's, from the system's signals) ends this program.
    void EndWith(QApplication& application, presenter::ProgramEnding& ending);

private:
    // First: the calendar captures the start-up date before any window is made.
    xDate calendar_;
    std::unique_ptr<TForm2> aboutBox_;
    TForm1 mainWindow_;
};

}  // namespace qelmora
