#pragma once

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

// What the start-up benchmark (bench/startup_ratio.sh) reads from each program it starts, as
// "name value" lines on standard output:
//   first_paint_us  from the process start to the first paint of the watched window
//   tray_icon_us    from the process start to the first paint of the tray icon in the tray
//   idle_rss_kb     resident memory once the program sits idle with its window hidden
//   show_us         from the request to show the window to its paint (the tray menu's item)
//   shown_rss_kb    resident memory once the shown window sits idle
// The start is the wall-clock time in STARTUP_BENCHMARK_START_US (microseconds since the epoch),
// taken by the script just before it starts the program. A paint counts once the window system
// has it: the application syncs with the window system before the time is taken. Memory is
// read after a settling second, in which the start-up's deferred work (timers, the first
// checks) is done.
//
// A window hidden before its first paint (the calendar hides itself 10 ms after its start-up
// work, which on a loaded machine or under a profiler can come first) reports
// hidden_before_first_paint_us instead of first_paint_us.
//
// With STARTUP_PROBE_END_AFTER_START set, the program ends once the start-up's figures are
// taken: a profile then covers the start-up only.
class StartupProbe : public QObject {
public:
    struct Watch {
        // The window whose first paint is timed, or none.
        QWidget* window = nullptr;
        // Whether the tray icon's first paint is timed.
        bool trayIcon = false;
        // Whether the window should be hidden before the idle memory is read (the calendar
        // hides its window itself just after start).
        bool idleHidden = false;
        // Shows the window again, after the idle memory; none: the program ends there.
        std::function<void()> show;
    };

    explicit StartupProbe(Watch watch) : QObject(qApp), watch_(std::move(watch)) {
        qApp->installEventFilter(this);
        waitingForWindow_ = watch_.window != nullptr;
        waitingForTray_ = watch_.trayIcon;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // On a loaded machine the calendar's hide, 10 ms after its start-up work, can come before
        // the window system has asked for the first paint: that run has no first paint.
        if (waitingForWindow_ && event->type() == QEvent::Hide && watched == watch_.window) {
            waitingForWindow_ = false;
            Report("hidden_before_first_paint_us", [this] { return MicrosecondsSinceStart(); });
        }
        if (event->type() != QEvent::Paint) return false;
        if (waitingForWindow_ && watched == watch_.window) {
            waitingForWindow_ = false;
            Report("first_paint_us", [this] { return MicrosecondsSinceStart(); });
        } else if (waitingForTray_ && watched->inherits("QSystemTrayIconSys")) {
            waitingForTray_ = false;
            Report("tray_icon_us", [this] { return MicrosecondsSinceStart(); });
        } else if (showRequested_ > 0 && watched == watch_.window) {
            const long long requested = showRequested_;
            showRequested_ = 0;
            Report("show_us", [requested] { return Now() - requested; });
            QTimer::singleShot(kSettleMilliseconds, this, [] {
                PrintLine("shown_rss_kb", ResidentKilobytes());
                QApplication::exit(0);
            });
        }
        return false;
    }

private:
    static constexpr int kSettleMilliseconds = 1000;

    // Prints the figure once the paint has reached the window system, then goes on to the idle
    // phase when nothing else is awaited.
    void Report(const char* name, std::function<long long()> figure) {
        QMetaObject::invokeMethod(
            this,
            [this, name, figure = std::move(figure)] {
                QGuiApplication::sync();
                PrintLine(name, figure());
                StartUpFigureTaken();
            },
            Qt::QueuedConnection);
    }

    void StartUpFigureTaken() {
        if (waitingForWindow_ || waitingForTray_ || idlePhaseStarted_) return;
        if (endAfterStart_) {
            QApplication::exit(0);
            return;
        }
        StartIdlePhase();
    }

    void StartIdlePhase() {
        idlePhaseStarted_ = true;
        QTimer::singleShot(kSettleMilliseconds, this, [this] { ReadIdleMemory(); });
    }

    void ReadIdleMemory() {
        if (watch_.idleHidden && watch_.window != nullptr && watch_.window->isVisible()) {
            QTimer::singleShot(10, this, [this] { ReadIdleMemory(); });
            return;
        }
        PrintLine(watch_.idleHidden || watch_.window == nullptr ? "idle_rss_kb" : "shown_rss_kb", ResidentKilobytes());
        if (!watch_.show) {
            QApplication::exit(0);
            return;
        }
        showRequested_ = Now();
        watch_.show();
    }

    static long long Now() {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    static long long MicrosecondsSinceStart() {
        const char* start = std::getenv("STARTUP_BENCHMARK_START_US");
        if (start == nullptr || *start == '\0') return 0;
        return Now() - std::atoll(start);
    }

    // VmRSS of /proc/self/status, in kilobytes; 0 where there is no such file.
    static long long ResidentKilobytes() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return 0;
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLongLong();
        }
        return 0;
    }

    static void PrintLine(const char* name, long long value) {
        std::printf("%s %lld\n", name, value);
        std::fflush(stdout);
    }

    Watch watch_;
    bool waitingForWindow_ = false;
    bool waitingForTray_ = false;
    bool idlePhaseStarted_ = false;
    const bool endAfterStart_ = std::getenv("STARTUP_PROBE_END_AFTER_START") != nullptr;
    long long showRequested_ = 0;
};
