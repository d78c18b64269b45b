#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace qelmora::testing {

// Hands every modal dialog of type Dialog that becomes the active modal window to handle, which
// should close it (by a button, Escape, the close box ...). Polls the event loop every 10 ms, also
// inside the dialog's own loop. A dialog that handle left open is closed by force after limitMs,
// so that a failing test ends instead of hanging (Forced() tells); without a dialog to handle the
// polling stops after limitMs.
template <typename Dialog>
class ModalDialogCloser {
public:
    ~ModalDialogCloser() { QObject::disconnect(finished_); }
    ModalDialogCloser(const ModalDialogCloser&) = delete;
    ModalDialogCloser& operator=(const ModalDialogCloser&) = delete;

    explicit ModalDialogCloser(std::function<void(Dialog&)> handle, int limitMs = 5000)
        : handle_(std::move(handle)), limit_(limitMs / kPollMs), remaining_(limit_) {
        timer_.setInterval(kPollMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    [[nodiscard]] int Handled() const { return handled_; }
    [[nodiscard]] bool Forced() const { return forced_; }

private:
    static constexpr int kPollMs = 10;

    void Poll() {
        if (busy_) return;
        if (handling_ != nullptr) {
            if (--remaining_ > 0) return;
            forced_ = true;
            handling_->done(QDialog::Rejected);
        }
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible()) {
            busy_ = true;
            ++handled_;
            remaining_ = limit_;
            handling_ = dialog;
            // The same dialog may be shown again at once: its closing is what ends the handling.
            QObject::disconnect(finished_);
            finished_ = QObject::connect(dialog, &QDialog::finished, [this] {
                handling_ = nullptr;
                QObject::disconnect(finished_);
            });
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
    bool forced_ = false;
    QPointer<QDialog> handling_;
    QMetaObject::Connection finished_;
    QTimer timer_;
};

}  // namespace qelmora::testing
