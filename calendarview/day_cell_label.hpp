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

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace qelmora
