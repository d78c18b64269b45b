#pragma once

#include <QLabel>

#include <functional>

namespace qelmora {

// A day cell of the month grid: a label that knows its index (Tag) and reports left-button
// clicks and double-clicks. The click comes with the press, so the first press of a
// double-click selects the day before the double-click arrives.
class DayCellLabel : public QLabel {
public:
    DayCellLabel(QWidget* parent, int tag);

    const int Tag;
    std::function<void(int tag)> OnClick;
    std::function<void(int tag)> OnDblClick;

    // A day that holds a reminder shows a small triangle in its top right corner, clear of the
    // centred texts.
    void SetReminderMark(bool marked);
    [[nodiscard]] bool HasReminderMark() const { return reminderMark_; }
    static constexpr int kReminderMarkSize = 9;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool reminderMark_ = false;
};

}  // namespace qelmora
