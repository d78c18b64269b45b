// A small program over the Linux desktop notifier, for notifications_under_dunst.sh.
//
//   notification_probe availability   prints "available" or "unavailable", then "shown" or
//                                     "not shown" for a reminder notification it tries to show
//   notification_probe show NOTE      shows a late reminder notification with NOTE and the actions
//                                     查看 and 稍后提醒, prints "shown ID", then each reported
//                                     "action ID KEY" and "closed ID"; ends after the close, or
//                                     with status 3 when none comes within a minute
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>

#include "platform/desktop_notifications.hpp"
#include "reminders/reminder_notification.hpp"

namespace {

using namespace qelmora;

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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    std::unique_ptr<platform::DesktopNotifier> notifier = platform::MakeDesktopNotifier();
    if (mode == "availability") {
        Say(notifier->IsAvailable() ? "available" : "unavailable");
        Say(notifier->Show(ReminderNotification("probe")) ? "shown" : "not shown");
        return 0;
    }
    if (mode != "show" || argc < 3) {
        std::fprintf(stderr, "usage: notification_probe availability | show NOTE\n");
        return 2;
    }
    notifier->onAction = [](platform::NotificationId id, const std::string& key) {
        Say("action " + std::to_string(id) + " " + key);
    };
    notifier->onClosed = [](platform::NotificationId id) {
        Say("closed " + std::to_string(id));
        QCoreApplication::exit(0);
    };
    const std::optional<platform::NotificationId> id = notifier->Show(ReminderNotification(argv[2]));
    if (!id) {
        Say("not shown");
        return 1;
    }
    Say("shown " + std::to_string(*id));
    QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });
    return application.exec();
}
