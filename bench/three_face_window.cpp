// The yardstick of the calendar window's start-up and memory: a window of the calendar's size,
// after the same application set-up the calendar does, drawing a few labels in the three Chinese
// faces the calendar uses (宋体, 黑体 and 隶书, through the same substitutes), shown and painted
// once. bench/startup_probe.hpp says what it prints.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/startup_probe.hpp"
#include "qtsupport/design_look.hpp"

int main(int argc, char* argv[]) {
    using namespace qelmora;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qelmora"));
    QApplication::setQuitOnLastWindowClosed(false);
    look::InstallChineseFontSubstitutes();
    QWidget window;
    window.setFixedSize(572, 412);
    const struct {
        const QString& face;
        int points;
        const char* text;
        int top;
    } labels[] = {{look::kSongTi, 12, "二〇二六年二月 丙午年 正月初一 春节", 20},
                  {look::kHeiTi, 9, "腊月二十 小年 除夕 立春 雨水 情人节", 80},
                  {look::kLiShu, 22, "宜 祭祀 祈福 忌 动土", 140}};
    for (const auto& label : labels) {
        auto* shown = new QLabel(QString::fromUtf8(label.text), &window);
        shown->setFont(look::DesignFont(label.face, label.points));
        shown->move(10, label.top);
    }
    new StartupProbe({&window, false, false, {}});
    window.show();
    return QApplication::exec();
}
