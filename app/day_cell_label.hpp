#pragma once

#include <QLabel>

class QPainter;

#include <functional>

#include "calendarview/month_view_model.hpp"

namespace qelmora {

// A day cell of the month grid: a label that knows its index (Tag) and reports left-button
// clicks and double-clicks, and right-clicks. The click comes with the press, so the first press of a
// double-click selects the day before the double-click arrives.
class DayCellLabel : public QLabel {
public:
    DayCellLabel(QWidget* parent, int tag);

    const int Tag;
    std::function<void(int tag)> OnClick;
    std::function<void(int tag)> OnDblClick;
    // A right-click (the context-menu gesture) on the cell; the window's own menu stays away.
    std::function<void(int tag)> OnRightClick;

    // Today's frame, which the selection's background colour never hides; a small triangle in the
    // top right corner of a day that holds a reminder, clear of the centred texts; the 休 or 班
    // badge of a day off or an adjusted working day in the top left corner.
    void SetMarks(const DayMarks& marks);
    [[nodiscard]] const DayMarks& Marks() const { return marks_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PaintTodayFrame(QPainter& painter) const;
    void PaintReminderCorner(QPainter& painter) const;
    void PaintHolidayBadge(QPainter& painter) const;
    void PaintCaptionBesideBadge();

    DayMarks marks_;
};

}  // namespace qelmora
