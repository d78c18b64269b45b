#include "platform/termination_signals.hpp"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace qelmora::platform {
namespace {

// A signal handler may only do async-signal-safe work: it writes the signal's number into one end
// of a socket pair, and a notifier on the other end reads it on the user-interface thread.
int signalSocket[2] = {-1, -1};

void ForwardSignal(int signalNumber) {
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
}

void Install(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = ForwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void WatchTerminationRequests(std::function<void()> onRequest) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0) return;
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onRequest = std::move(onRequest)] {
        char byte = 0;
        if (::read(signalSocket[1], &byte, 1) == 1) onRequest();
    });
    Install(SIGTERM);
    Install(SIGINT);
    Install(SIGHUP);
}

}  // namespace qelmora::platform
