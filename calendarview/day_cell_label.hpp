#pragma once

#include <QLabel>

#include <functional>

namespace qelmora {

// A day cell of the month grid: a label that knows its index (Tag) and reports left-button
// clicks and double-clicks. The click comes with the press, so the first press of a
// double-click selects the day before the double-click arrives. Today's cell carries a frame,
// which the selection's background colour never hides.
class DayCellLabel : public QLabel {
public:
    DayCellLabel(QWidget* parent, int tag);

    const int Tag;
    std::function<void(int tag)> OnClick;
    std::function<void(int tag)> OnDblClick;

    void SetTodayMark(bool today);
    [[nodiscard]] bool HasTodayMark() const { return today_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool today_ = false;
};

}  // namespace qelmora
