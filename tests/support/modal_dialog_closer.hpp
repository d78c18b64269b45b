#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace qelmora::testing {

// Hands every modal window of type Dialog that becomes the active modal window to handle, which
// must close it (by a button, Escape, the close box ...). Polls the event loop every 10 ms, also
// inside the dialog's own loop, and gives up after limitMs without a dialog to handle.
template <typename Dialog>
class ModalDialogCloser {
public:
    explicit ModalDialogCloser(std::function<void(Dialog&)> handle, int limitMs = 5000)
        : handle_(std::move(handle)), limit_(limitMs / kPollMs), remaining_(limit_) {
        timer_.setInterval(kPollMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    [[nodiscard]] int Handled() const { return handled_; }

private:
    static constexpr int kPollMs = 10;

    void Poll() {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible() && !busy_) {
            busy_ = true;
            ++handled_;
            remaining_ = limit_;
            handle_(*dialog);
            busy_ = false;
        } else if (--remaining_ <= 0) {
            timer_.stop();
        }
    }

    std::function<void(Dialog&)> handle_;
    int limit_;
    int remaining_;
    int handled_ = 0;
    bool busy_ = false;
    QTimer timer_;
};

}  // namespace qelmora::testing
