#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace qelmora::testing {

// Closes the next modal message box as soon as it shows, after handing it to inspect (which may
// look at the window behind it too). Polls the event loop of the box itself, for at most limitMs.
class ModalCloser {
public:
    explicit ModalCloser(std::function<void(QMessageBox&)> inspect, int limitMs = 5000)
        : inspect_(std::move(inspect)), remaining_(limitMs / kPollMs) {
        timer_.setInterval(kPollMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    [[nodiscard]] bool Closed() const { return closed_; }

private:
    static constexpr int kPollMs = 10;

    void Poll() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            inspect_(*box);
            closed_ = true;
            timer_.stop();
            box->accept();
        } else if (--remaining_ <= 0) {
            timer_.stop();
        }
    }

    std::function<void(QMessageBox&)> inspect_;
    int remaining_;
    bool closed_ = false;
    QTimer timer_;
};

}  // namespace qelmora::testing
