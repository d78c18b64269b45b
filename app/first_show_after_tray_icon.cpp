#include "app/first_show_after_tray_icon.hpp"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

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
    trayIconWindow_ = TrayIconWindow();
    if (trayIconWindow_ == nullptr) {
        QTimer::singleShot(0, this, [this] { ShowOnce(); });
        return;
    }
    trayIconWindow_->installEventFilter(this);
    QTimer::singleShot(kLongestWaitMilliseconds, this, [this] { ShowOnce(); });
}

FirstShowAfterTrayIcon::~FirstShowAfterTrayIcon() { fontDatabase_.waitForFinished(); }

bool FirstShowAfterTrayIcon::eventFilter(QObject* watched, QEvent* event) {
    // Shown after the paint has been handled, so that the icon reaches the screen first.
    if (watched == trayIconWindow_.data() && event->type() == QEvent::Paint && !shown_) {
        QMetaObject::invokeMethod(this, [this] { ShowOnce(); }, Qt::QueuedConnection);
    }
    return false;
}

void FirstShowAfterTrayIcon::ShowOnce() {
    if (shown_) return;
    shown_ = true;
    if (trayIconWindow_ != nullptr) trayIconWindow_->removeEventFilter(this);
    if (window_) window_->show();
}

}  // namespace qelmora
