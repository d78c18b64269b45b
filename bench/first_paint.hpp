#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Ends the program when a window has been painted for the first time: the moment a person sees
// it. Start-up benchmarks run a program this far.
class QuitOnFirstPaint : public QObject {
public:
    explicit QuitOnFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, [] { QApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};
