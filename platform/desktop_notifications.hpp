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
// user-interface thread. When no service answers, Show says so and the caller shows its own window.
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

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    // Whether a notification service answers now.
    [[nodiscard]] virtual bool IsAvailable() = 0;

    // Shows the notification; its id, or std::nullopt when no service answered (no daemon, no
    // session bus) or it refused.
    [[nodiscard]] virtual std::optional<NotificationId> Show(const DesktopNotification& notification) = 0;

    // The user picked an action of a notification this notifier showed.
    std::function<void(NotificationId, const std::string& actionKey)> onAction;
    // A notification this notifier showed has gone (dismissed, expired or after its action).
    std::function<void(NotificationId)> onClosed;
};

// The system's notifier. Call on the user-interface thread after the application object exists.
[[nodiscard]] std::unique_ptr<DesktopNotifier> MakeDesktopNotifier();

}  // namespace qelmora::platform
