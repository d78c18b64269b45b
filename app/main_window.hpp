#pragma once

#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QTimer;

namespace qelmora {

class TForm2;
class xDate;

// How the program stays reachable once its window is hidden.
enum class Residency {
    Tray,    // the tray icon and its menu; the window hides after start and on its close box
    Window,  // no tray on this desktop: the window stays shown and its close box minimises it
};

// The main window: it hosts the calendar window, the tray icon with its menu and the timers of
// the reminder checks. Its close box hides it; only the menu or the end of the session ends the
// program.
class TForm1 : public QWidget {
public:
    // aboutBox gives the about box, which its first call may create.
    TForm1(xDate& calendar, std::function<TForm2&()> aboutBox, Residency residency);

    // Set to 1, the next close request really closes the window and ends the program; at 0 a
    // close request hides the window.
    int ExitRequested = 0;
    // Set by the first show: the start-up work runs once.
    int StartupDone = 0;

    QSystemTrayIcon* TrayIcon1;
    QMenu* PopupMenu1;
    QAction* N6;
    QAction* N5;
    QAction* N1;
    QAction* N4;
    QAction* N2;
    QAction* N7;
    QAction* N9;
    QAction* N8;
    QAction* N3;
    QTimer* Timer1;
    QTimer* Timer2;
    QTimer* Timer3;
    QPushButton* Button3;

    void FormShow();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void N1Click();
    void N3Click();
    void N6Click();
    void N9Click();
    // The periodic and the start-up reminder checks; the reminders work fills them.
    void Button3Click();
    void tixing();
    // The desktop session ends, or the system asks the program to end: close without asking.
    void EndSession();

    // Ends the program once the window has really closed; tests replace it.
    std::function<void()> EndProgram;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildTimers();
    void TrayIconActivated(QSystemTrayIcon::ActivationReason reason);

    xDate& calendar_;
    std::function<TForm2&()> aboutBox_;
    Residency residency_;
};

}  // namespace qelmora
