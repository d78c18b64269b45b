#pragma once

#include <QAction>
#include <QMenu>
#include <QString>
#include <QSystemTrayIcon>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/calendar_window.hpp"
#include "app/main_window.hpp"
#include "assembly/program_assembly.hpp"

namespace qelmora {

// What a test's program works with beyond its windows: files in a temporary folder, a clock the
// test sets.
using ShellEnvironment = assembly::ProgramFacts;

// The main window assembled as the program assembles it (app/desktop_program), on the test's facts.
// What would end the test's process, ask the desktop or wait for the user goes through the
// functions below when a test sets them; unset, the window does what the program does.
class AssembledMainWindow : public TForm1 {
public:
    AssembledMainWindow(xDate& calendar, std::function<TForm2&()> aboutBox, Residency residency,
                        const ShellEnvironment& facts)
        : TForm1(calendar, std::move(aboutBox)) {
        Attach(assembly::BuildProgram(Views(), calendar.Presenter(), residency, facts, [this] { return TrayAvailable(); }));
    }

    // Called instead of ending the program.
    std::function<void()> EndProgramNow;
    // Whether the desktop has a tray now.
    std::function<bool()> TrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    // Takes a message the tray icon would show.
    std::function<void(const UserMessage&)> ShowTrayMessage;
    // Answers the export's file dialog with a path, empty for a cancel.
    std::function<QString(const QString& proposedPath)> ChooseExportFileNamed;
    // Answers the export's layers dialog, none for a cancel.
    std::function<std::optional<CalendarLayers>(const CalendarLayers& proposed)> ChooseExportLayersWith;

    void EndProgram() override {
        if (!EndProgramNow) return TForm1::EndProgram();
        EndProgramNow();
    }
    // As the window does: only a shown icon on a tray that shows messages takes one.
    bool TellAtTray(const presenter::UserMessage& message) override {
        if (!ShowTrayMessage) return TForm1::TellAtTray(message);
        if (!TrayIcon1->isVisible() || !TrayIcon1->supportsMessages()) return false;
        ShowTrayMessage(ToQtMessage(message));
        return true;
    }
    std::optional<std::string> ChooseExportFile(const std::string& proposedPath) override {
        if (!ChooseExportFileNamed) return TForm1::ChooseExportFile(proposedPath);
        const QString path = ChooseExportFileNamed(QString::fromStdString(proposedPath));
        if (path.isEmpty()) return std::nullopt;
        return path.toStdString();
    }
    std::optional<CalendarLayers> ChooseExportLayers(const CalendarLayers& proposed) override {
        if (!ChooseExportLayersWith) return TForm1::ChooseExportLayers(proposed);
        return ChooseExportLayersWith(proposed);
    }
};

// The entry of the submenu that holds a tray menu item.
inline QAction* SubmenuOf(const QAction* item) { return static_cast<QMenu*>(item->parent())->menuAction(); }

}  // namespace qelmora
