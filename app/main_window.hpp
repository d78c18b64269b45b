#pragma once

#include <QElapsedTimer>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "presenter/program_presenter.hpp"
#include "presenter/main_window_view.hpp"
#include "qtsupport/user_message.hpp"

class QAction;
class QMenu;
class QPushButton;
class QTimer;

namespace qelmora {

class TForm2;
class TForm4;
class xDate;

using presenter::Residency;

// The main window: it hosts the calendar window, the tray icon with its menu and the timers of
// the program's presenter, which decides what each of them does. Its close box hides it; only the
// menu or the end of the session ends the program. The window makes its controls; the program
// presenter, built by the assembly over Views(), comes in through Attach.
class TForm1 : public QWidget, public presenter::MainWindowView {
public:
    // aboutBox gives the about box, which its first call may create.
    TForm1(xDate& calendar, std::function<TForm2&()> aboutBox);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The views the program presenter drives: this window's and the editor's.
    [[nodiscard]] presenter::ProgramViews Views();
    // Takes the program presenter the assembly built over Views() and starts it.
    void Attach(std::unique_ptr<presenter::ProgramPresenter> presenter);
    [[nodiscard]] presenter::ProgramPresenter& Presenter() { return *presenter_; }

    QSystemTrayIcon* TrayIcon1;
    QMenu* PopupMenu1;
    // The tray menu's item of a command, as the menu model built it.
    [[nodiscard]] QAction* Action(presenter::MenuCommand command) const { return actions_.at(command); }
    // The timer the presenter runs as this program timer.
    [[nodiscard]] QTimer* Timer(presenter::ProgramTimer timer) const { return timers_.at(timer); }
    QPushButton* Button3;
    // The reminder editor, a window of its own, made when it is first needed.
    [[nodiscard]] TForm4& Form4();

    // Shows a message box; the start-up benchmark replaces it.
    std::function<void(const UserMessage&)> ShowMessage;

    // The views the presenters drive: the life cycle,
    void StartTimer(presenter::ProgramTimer timer) override;
    void StopTimer(presenter::ProgramTimer timer) override;
    void BuildCalendar() override;
    void ShowMainWindow() override;
    void HideMainWindow() override { hide(); }
    void MinimiseMainWindow() override { showMinimized(); }
    [[nodiscard]] bool MainWindowVisible() const override { return isVisible(); }
    void CloseMainWindow() override { close(); }
    void EndProgram() override;
    void SetHiddenButtonCaption(const std::string& caption) override;
    // every view's message box,
    void Tell(const presenter::UserMessage& message) override;
    // the tray,
    void ShowTrayIcon() override;
    void SetTrayTip(const std::string& tip) override;
    void ShowTrayPicture(const presenter::TrayPicture& picture) override;
    bool TellAtTray(const presenter::UserMessage& message) override;
    // the menu (also the choices') and its dialogs,
    void BuildMenu(const std::vector<presenter::MenuItem>& items) override;
    void UpdateMenuItem(const presenter::MenuItem& item) override;
    void RunAboutBox() override;
    void RunMonthList(presenter::MonthList& list) override;
    // the export and the holiday update.
    [[nodiscard]] std::optional<std::string> ChooseExportFile(const std::string& proposedPath) override;
    [[nodiscard]] std::optional<CalendarLayers> ChooseExportLayers(const CalendarLayers& proposed) override;
    void RunInBackground(std::function<void()> work, std::function<void()> done) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void TrayIconActivated(QSystemTrayIcon::ActivationReason reason);

    xDate& calendar_;
    std::function<TForm2&()> aboutBox_;
    std::unique_ptr<TForm4> editor_;
    std::unique_ptr<presenter::ProgramPresenter> presenter_;
    std::map<presenter::MenuCommand, QAction*> actions_;
    std::map<presenter::ProgramTimer, QTimer*> timers_;
    // The tray icon's picture without the day number.
    QIcon programTrayIcon_;
    // When the tray icon last opened the menu.
    QElapsedTimer menuOpenedByIcon_;
};

}  // namespace qelmora
