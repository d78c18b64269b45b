#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Notifications through the desktop's notification service (on Linux the freedesktop.org
// notification service on the session bus). A notification carries a title, a plain-text body and
// actions the user can pick; the notifier reports a picked action and a notification's end on the
// user-interface thread. Nothing waits for the service: Show answers later, and when no service
// answers within a bound it says so and the caller shows its own window.
namespace qelmora::platform {

using NotificationId = std::uint32_t;

struct NotificationAction {
    std::string key;      // reported back when the user picks it
    std::string caption;  // what the user sees
};

struct DesktopNotification {
    std::string applicationName;
    std::string title;
    std::string body;  // plain text; escaped where the service reads markup
    std::vector<NotificationAction> actions;
    // Asks the service to keep the notification until the user dismisses it (the highest urgency
    // and no expiry); services that time every notification out may still do so.
    bool staysUntilDismissed = true;
};

// What became of a notification: its id once the service shows it, std::nullopt when it does not.
using ShownCallback = std::function<void(std::optional<NotificationId>)>;

// How long Show waits for the service's answer before it reports the notification as not shown.
inline constexpr int kNotificationAnswerBoundMs = 2000;

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    // Asks the service to show the notification and returns without waiting for it. shown runs
    // once, on the user-interface thread: with the id when the service has shown it, with
    // std::nullopt when there is no session bus or service, the service refused, or it gave no
    // answer within kNotificationAnswerBoundMs. A notification that a service shows after that
    // bound is closed again at once, so that what the caller showed instead is the only one.
    virtual void Show(const DesktopNotification& notification, ShownCallback shown) = 0;

    // Takes a notification this notifier showed off the screen (the user has answered it).
    virtual void Close(NotificationId id) = 0;

    // The user picked an action of a notification this notifier showed.
    std::function<void(NotificationId, const std::string& actionKey)> onAction;
    // A notification this notifier showed has gone (dismissed, expired or after its action).
    std::function<void(NotificationId)> onClosed;
};

// The system's notifier. Call on the user-interface thread after the application object exists.
[[nodiscard]] std::unique_ptr<DesktopNotifier> MakeDesktopNotifier();

}  // namespace qelmora::platform
