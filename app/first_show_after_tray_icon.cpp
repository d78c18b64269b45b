#include "app/first_show_after_tray_icon.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

#include "qtsupport/event_hook.hpp"

namespace qelmora {
namespace {

// The widget Qt embeds in an X11 tray (XEMBED) for a tray icon; on a StatusNotifierItem tray there
// is none.
QWidget* TrayIconWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("QSystemTrayIconSys") && widget->isVisible()) return widget;
    }
    return nullptr;
}

}  // namespace

FirstShowAfterTrayIcon::FirstShowAfterTrayIcon(QWidget& window) : window_(&window) {
    fontDatabase_ = QtConcurrent::run([] { (void)QFontDatabase::families(); });
    QWidget* trayIconWindow = TrayIconWindow();
    if (trayIconWindow == nullptr) {
        QTimer::singleShot(0, &showContext_, [this] { ShowOnce(); });
        return;
    }
    // Shown after the paint has been handled, so that the icon reaches the screen first.
    trayIconPaints_ = new EventHook(trayIconWindow, {QEvent::Paint}, [this](QEvent&) {
        QMetaObject::invokeMethod(&showContext_, [this] { ShowOnce(); }, Qt::QueuedConnection);
        return false;
    });
    QTimer::singleShot(kLongestWaitMilliseconds, &showContext_, [this] { ShowOnce(); });
}

void FirstShowAfterTrayIcon::ShowOnce() {
    delete trayIconPaints_.data();
    if (const QPointer<QWidget> window = std::exchange(window_, nullptr)) window->show();
}

}  // namespace qelmora
