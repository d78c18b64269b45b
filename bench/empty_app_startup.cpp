// The yardstick of the start-up benchmark: an empty Qt Widgets window of the calendar's size,
// shown and painted once.
#include <QApplication>
#include <QWidget>

#include "bench/first_paint.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(572, 412);
    new QuitOnFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
