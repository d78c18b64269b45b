#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>

class QWidget;

namespace qelmora {

// The program's first show, after its tray icon. At login the program is wanted in the tray; the
// window's first show builds the calendar (the fonts and the month), which takes longer than the
// tray takes to embed and paint the icon, and a paint waits for whatever the thread is doing. So
// the window is shown once the tray icon has painted in the tray, or on the next turn of the event
// loop where the program has no tray window of its own to wait for (no tray, or a tray host that
// draws the icon itself from D-Bus), and after kLongestWaitMilliseconds at the latest.
//
// While the thread waits for the tray, a worker fills the font database (the font configuration
// and the list of installed faces), which the calendar's first show would otherwise fill on this
// thread; the database is shared by every thread.
class FirstShowAfterTrayIcon {
public:
    // Starts waiting; the window is shown from the event loop. Make it after the tray icon was
    // shown (or not, without a tray) and before the event loop runs.
    explicit FirstShowAfterTrayIcon(QWidget& window);
    // Takes the tray icon's hook away, which would otherwise outlive what it calls, and waits for
    // the worker, so that no thread still reads the fonts while the program ends.
    ~FirstShowAfterTrayIcon() {
        delete trayIconPaints_.data();
        fontDatabase_.waitForFinished();
    }

    static constexpr int kLongestWaitMilliseconds = 500;

private:
    void ShowOnce();

    QPointer<QWidget> window_;  // none once shown
    QPointer<QObject> trayIconPaints_;
    QObject showContext_;  // the pending shows go with this
    QFuture<void> fontDatabase_;
};

}  // namespace qelmora
