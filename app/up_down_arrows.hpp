#pragma once

#include <QWidget>

#include <functional>

#include "calendarview/navigation.hpp"

class QToolButton;

namespace qelmora {

// A pair of arrow buttons, one over the other, that reports only the direction of each step.
// Holding a button down repeats its step.
class UpDownArrows : public QWidget {
public:
    // The width of an up-down control when none is given.
    static constexpr int kDefaultWidth = 17;

    explicit UpDownArrows(QWidget* parent);

    std::function<void(StepDirection)> OnStep;

    [[nodiscard]] QToolButton* UpButton() const { return up_; }
    [[nodiscard]] QToolButton* DownButton() const { return down_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace qelmora
