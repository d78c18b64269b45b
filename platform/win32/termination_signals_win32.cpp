#include "platform/termination_signals.hpp"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <windows.h>

#include <utility>

#include "platform/session_end.hpp"

namespace qelmora::platform {
namespace {

// A Windows program with windows gets no termination signals: the end of the user's session
// reaches it as window messages. This filter sees them before any window does; either message
// ends the program, and the question is answered yes.
class SessionEndFilter final : public QAbstractNativeEventFilter {
public:
    explicit SessionEndFilter(std::function<void()> onRequest) : onRequest_(std::move(onRequest)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override {
        if (eventType != "windows_generic_MSG") return false;
        const auto* windowMessage = static_cast<const MSG*>(message);
        const SessionEndStep step = ClassifySessionEndMessage(windowMessage->message, windowMessage->wParam,
                                                              windowMessage->lParam);
        if (step == SessionEndStep::None) return false;
        if (step == SessionEndStep::MayEnd && result != nullptr) *result = TRUE;
        onRequest_();
        return step == SessionEndStep::MayEnd;
    }

private:
    std::function<void()> onRequest_;
};

}  // namespace

void WatchTerminationRequests(std::function<void()> onRequest) {
    // Lives as long as the application: the filter must see the session's last messages.
    static SessionEndFilter filter(std::move(onRequest));
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace qelmora::platform
