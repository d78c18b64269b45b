// The yardstick of the calendar's time to its tray icon and of its memory idle in the tray: a Qt
// Widgets program with only a tray icon, after the same application set-up the calendar does.
// bench/startup_probe.hpp says what it prints.
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "bench/startup_probe.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qelmora"));
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap picture(22, 22);
    picture.fill(QColor(200, 40, 40));
    QSystemTrayIcon icon{QIcon(picture)};
    new StartupProbe({nullptr, true, false, {}});
    icon.show();
    return QApplication::exec();
}
