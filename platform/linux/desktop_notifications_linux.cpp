#include "platform/desktop_notifications.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <memory>
#include <utility>

namespace qelmora::platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The bus's own limit for an answer; the notifier's bound is far shorter, and an answer that comes
// between the two is still seen, so that its notification can be closed.
constexpr int kBusCallTimeoutMs = 25000;
// The urgency levels of the desktop notifications standard; critical ones stay until dismissed.
constexpr uchar kCriticalUrgency = 2;
constexpr int kNeverExpires = 0;
constexpr int kServerDefaultExpiry = -1;

// One Show on its way: its answer is given once, by the service or by the bound, whichever first.
struct PendingShow {
    ShownCallback shown;
    bool answered = false;

    // False when the answer was given already.
    bool Answer(std::optional<NotificationId> id) {
        if (answered) return false;
        answered = true;
        if (shown) shown(id);
        return true;
    }
};

// The notification service of the session bus, through Qt's D-Bus module, without ever waiting
// for it: every call is asynchronous and its answer comes back through the event loop. Its
// signals reach every client, so only the notifications this object showed are reported.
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

    void Show(const DesktopNotification& notification, ShownCallback shown) override {
        auto pending = std::make_shared<PendingShow>(PendingShow{std::move(shown)});
        QTimer::singleShot(kNotificationAnswerBoundMs, this, [pending] { pending->Answer(std::nullopt); });
        if (!bus_.isConnected()) {
            QTimer::singleShot(0, this, [pending] { pending->Answer(std::nullopt); });
            return;
        }
        // Whether the service reads markup is asked anew each time: the service may have changed.
        CallThen(QStringLiteral("GetCapabilities"), {}, [this, pending, notification](const QDBusMessage& reply) {
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                pending->Answer(std::nullopt);
                return;
            }
            // Past the bound the reminder has been shown another way: nothing more is asked.
            if (pending->answered) return;
            const bool readsMarkup = reply.arguments().front().toStringList().contains(QStringLiteral("body-markup"));
            Notify(notification, readsMarkup, pending);
        });
    }

    void Close(NotificationId id) override {
        if (!bus_.isConnected()) return;
        CallThen(QStringLiteral("CloseNotification"), {uint{id}}, [](const QDBusMessage&) {});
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
    void Notify(const DesktopNotification& notification, bool readsMarkup, const std::shared_ptr<PendingShow>& pending) {
        QString body = QString::fromStdString(notification.body);
        // A note with "<" or "&" must show as typed, not as markup or a broken notification; a
        // service that does not read markup shows the text as it comes.
        if (readsMarkup) body = body.toHtmlEscaped();
        QStringList actions;
        for (const NotificationAction& action : notification.actions) {
            actions << QString::fromStdString(action.key) << QString::fromStdString(action.caption);
        }
        QVariantMap hints;
        if (notification.staysUntilDismissed) hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kCriticalUrgency));
        CallThen(QStringLiteral("Notify"),
                 {QString::fromStdString(notification.applicationName), uint{0}, QString(),
                  QString::fromStdString(notification.title), body, actions, hints,
                  notification.staysUntilDismissed ? kNeverExpires : kServerDefaultExpiry},
                 [this, pending](const QDBusMessage& reply) {
                     if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
                         pending->Answer(std::nullopt);
                         return;
                     }
                     const NotificationId id = reply.arguments().front().toUInt();
                     shown_.insert(id);
                     // Too late: the reminder was shown another way, so this one goes again.
                     if (!pending->Answer(id)) Close(id);
                 });
    }

    // Calls a method of the service and runs then with its answer (a reply or an error) from the
    // event loop.
    template <typename Then>
    void CallThen(const QString& method, const QVariantList& arguments, Then then) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
        message.setArguments(arguments);
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, kBusCallTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, then = std::move(then)] {
            watcher->deleteLater();
            then(watcher->reply());
        });
    }

    QDBusConnection bus_;
    QSet<uint> shown_;
};

}  // namespace

std::unique_ptr<DesktopNotifier> MakeDesktopNotifier() { return std::make_unique<FreedesktopNotifier>(); }

}  // namespace qelmora::platform

#include "desktop_notifications_linux.moc"
