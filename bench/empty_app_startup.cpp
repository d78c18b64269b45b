// The yardstick of the start-up benchmark: an empty Qt Widgets window of the calendar's size,
// after the same application set-up the calendar does, shown and painted once.
#include <QApplication>
#include <QWidget>

#include "bench/first_paint.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qelmora"));
    QApplication::setQuitOnLastWindowClosed(false);
    QWidget window;
    window.setFixedSize(572, 412);
    new QuitOnFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
