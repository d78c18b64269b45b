#include "platform/desktop_notifications.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

namespace qelmora::platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A service that has not answered by then counts as absent: the reminder then comes up in the
// window instead of waiting on a hung daemon.
constexpr int kCallTimeoutMs = 3000;
// The urgency levels of the desktop notifications standard; critical ones stay until dismissed.
constexpr uchar kCriticalUrgency = 2;
constexpr int kNeverExpires = 0;
constexpr int kServerDefaultExpiry = -1;

// The notification service of the session bus, through Qt's D-Bus module. Its signals reach every
// client, so only the notifications this object showed are reported.
class FreedesktopNotifier final : public QObject, public DesktopNotifier {
    Q_OBJECT

public:
    FreedesktopNotifier() : bus_(QDBusConnection::sessionBus()) {
        if (!bus_.isConnected()) return;
        bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                     SLOT(OnActionInvoked(uint, QString)));
        bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                     SLOT(OnNotificationClosed(uint, uint)));
    }

    bool IsAvailable() override { return Call(QStringLiteral("GetServerInformation"), {}).has_value(); }

    std::optional<NotificationId> Show(const DesktopNotification& notification) override {
        const std::optional<QVariantList> capabilities = Call(QStringLiteral("GetCapabilities"), {});
        if (!capabilities) return std::nullopt;
        const bool readsMarkup = !capabilities->isEmpty() &&
                                 capabilities->front().toStringList().contains(QStringLiteral("body-markup"));
        QString body = QString::fromStdString(notification.body);
        // A note with "<" or "&" must show as typed, not as markup or a broken notification.
        if (readsMarkup) body = body.toHtmlEscaped();
        QStringList actions;
        for (const NotificationAction& action : notification.actions) {
            actions << QString::fromStdString(action.key) << QString::fromStdString(action.caption);
        }
        QVariantMap hints;
        if (notification.staysUntilDismissed) hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kCriticalUrgency));
        const std::optional<QVariantList> reply = Call(
            QStringLiteral("Notify"),
            {QString::fromStdString(notification.applicationName), uint{0}, QString(),
             QString::fromStdString(notification.title), body, actions, hints,
             notification.staysUntilDismissed ? kNeverExpires : kServerDefaultExpiry});
        if (!reply || reply->size() != 1) return std::nullopt;
        const NotificationId id = reply->front().toUInt();
        shown_.insert(id);
        return id;
    }

private slots:
    void OnActionInvoked(uint id, const QString& actionKey) {
        if (!shown_.contains(id)) return;
        // Reported from the event loop, not from inside the bus's delivery: an action may run a
        // modal dialog, whose loop would otherwise never end.
        QTimer::singleShot(0, this, [this, id, key = actionKey.toStdString()] {
            if (onAction) onAction(id, key);
        });
    }

    void OnNotificationClosed(uint id, uint /*reason*/) {
        if (shown_.remove(id) && onClosed) onClosed(id);
    }

private:
    // The reply's arguments, or std::nullopt when there is no bus, no service or an error.
    std::optional<QVariantList> Call(const QString& method, const QVariantList& arguments) {
        if (!bus_.isConnected()) return std::nullopt;
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = bus_.call(message, QDBus::Block, kCallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage) return std::nullopt;
        return reply.arguments();
    }

    QDBusConnection bus_;
    QSet<uint> shown_;
};

}  // namespace

std::unique_ptr<DesktopNotifier> MakeDesktopNotifier() { return std::make_unique<FreedesktopNotifier>(); }

}  // namespace qelmora::platform

#include "desktop_notifications_linux.moc"
