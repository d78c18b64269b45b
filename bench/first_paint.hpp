#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

// Ends the program when a window has been painted for the first time: the moment a person sees
// it. Start-up benchmarks run a program this far.
//
// When STARTUP_BENCHMARK_START_US holds the wall-clock time (microseconds since the epoch) at
// which the program was started, the microseconds from then to the first paint are printed on
// standard output. The paint counts once the window system has it: the application syncs with
// the window system before the time is taken. Tearing the program down afterwards is not timed.
class QuitOnFirstPaint : public QObject {
public:
    explicit QuitOnFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    QGuiApplication::sync();
                    PrintTimeSinceStart();
                    QApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void PrintTimeSinceStart() {
        const char* start = std::getenv("STARTUP_BENCHMARK_START_US");
        if (start == nullptr || *start == '\0') return;
        const long long now = std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
        std::printf("%lld\n", now - std::atoll(start));
        std::fflush(stdout);
    }
};
