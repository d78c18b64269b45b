// A small program over the Linux desktop notifier, for notifications_under_dunst.sh.
//
//   notification_probe show NOTE       shows a late reminder notification with NOTE and the actions
//                                      查看 (the default action) and 稍后提醒; prints "shown ID" or
//                                      "not shown" when the notifier answers, then each reported
//                                      "action ID KEY" and "closed ID"; ends after the close, at once
//                                      when not shown, or with status 3 when nothing ends it within
//                                      a minute
//   notification_probe stall SECONDS  shows a notification while a timer ticks every 100 ms, for
//                                      SECONDS; prints the notifier's answer with the milliseconds
//                                      it took ("not shown after 2001 ms"), then the longest gap
//                                      between two ticks ("longest stall 103 ms")
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/desktop_notifications.hpp"
#include "reminders/reminder_notification.hpp"

namespace {

using namespace qelmora;

constexpr int kTickMs = 100;

platform::DesktopNotification ReminderNotification(const std::string& note) {
    const reminders::NotificationText text = reminders::ReminderNotificationText(
        {2026, 3, 15}, reminders::ReminderKind::Solar, note, reminders::DueSecond{2026, 3, 15, {10, 0, 0}});
    return {"Qelmora", text.title, text.body,
            {{std::string(reminders::kViewReminderAction), std::string(reminders::kViewReminderCaption)},
             {std::string(reminders::kSnoozeReminderAction), std::string(reminders::kSnoozeReminderCaption)}},
            true};
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int Show(platform::DesktopNotifier& notifier, const std::string& note) {
    notifier.onAction = [](platform::NotificationId id, const std::string& key) {
        Say("action " + std::to_string(id) + " " + key);
    };
    notifier.onClosed = [](platform::NotificationId id) {
        Say("closed " + std::to_string(id));
        QCoreApplication::exit(0);
    };
    notifier.Show(ReminderNotification(note), [](std::optional<platform::NotificationId> id) {
        if (!id) {
            Say("not shown");
            QCoreApplication::exit(1);
            return;
        }
        Say("shown " + std::to_string(*id));
    });
    QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });
    return QCoreApplication::exec();
}

int Stall(platform::DesktopNotifier& notifier, int seconds) {
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
    });
    ticks.start(kTickMs);
    notifier.Show(ReminderNotification("probe"), [&clock](std::optional<platform::NotificationId> id) {
        Say((id ? "shown " + std::to_string(*id) : std::string("not shown")) + " after " +
            std::to_string(clock.elapsed()) + " ms");
    });
    QTimer::singleShot(seconds * 1000, [] { QCoreApplication::exit(0); });
    const int status = QCoreApplication::exec();
    Say("longest stall " + std::to_string(longestStall) + " ms");
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::string mode = argc > 2 ? argv[1] : "";
    std::unique_ptr<platform::DesktopNotifier> notifier = platform::MakeDesktopNotifier();
    if (mode == "show") return Show(*notifier, argv[2]);
    if (mode == "stall") return Stall(*notifier, std::stoi(argv[2]));
    std::fprintf(stderr, "usage: notification_probe show NOTE | stall SECONDS\n");
    return 2;
}
