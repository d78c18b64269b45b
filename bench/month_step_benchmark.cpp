// One month step of the calendar window: the view model and its rendering into the widgets, on
// the offscreen platform. With painting, the window is also drawn, as the screen would be.
#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/calendar_window.hpp"
#include "qtsupport/design_look.hpp"

namespace {

using qelmora::LocalDateTime;
using qelmora::StepDirection;
using qelmora::xDate;

struct BuiltWindow {
    QWidget host;
    xDate calendar{[] { return LocalDateTime{2012, 3, 8, 9, 5, 7}; }};
    BuiltWindow() {
        host.resize(572, 412);
        calendar.BuildCalendarWindow(&host, 10, 10);
        host.show();
    }
};

void MonthStep(benchmark::State& state) {
    BuiltWindow window;
    for (auto _ : state) window.calendar.Presenter().MonthStep(StepDirection::Up);
}
BENCHMARK(MonthStep)->Unit(benchmark::kMicrosecond);

void MonthStepAndPaint(benchmark::State& state) {
    BuiltWindow window;
    for (auto _ : state) {
        window.calendar.Presenter().MonthStep(StepDirection::Up);
        window.host.repaint();
    }
}
BENCHMARK(MonthStepAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    qelmora::look::InstallChineseFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
