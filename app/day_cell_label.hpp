#pragma once

#include <QLabel>

class QPainter;

#include <functional>

#include "calendarview/month_view_model.hpp"

namespace qelmora {

// A day cell of the month grid: a label that knows its index (Tag) and reports left-button
// clicks and double-clicks, and right-clicks. The click comes with the press, so the first press of a
// double-click selects the day before the double-click arrives. Today's cell carries a frame,
// which the selection's background colour never hides.
class DayCellLabel : public QLabel {
public:
    DayCellLabel(QWidget* parent, int tag);

    const int Tag;
    std::function<void(int tag)> OnClick;
    std::function<void(int tag)> OnDblClick;
    // A right-click (the context-menu gesture) on the cell; the window's own menu stays away.
    std::function<void(int tag)> OnRightClick;

    // A day that holds a reminder shows a small triangle in its top right corner, clear of the
    // centred texts.
    void SetReminderMark(bool marked);
    [[nodiscard]] bool HasReminderMark() const { return reminderMark_; }
    void SetTodayMark(bool today);
    [[nodiscard]] bool HasTodayMark() const { return today_; }
    // A day off or an adjusted working day shows its 休 or 班 badge in the top left corner.
    void SetHolidayBadge(HolidayBadge badge);
    [[nodiscard]] HolidayBadge ShownHolidayBadge() const { return holidayBadge_; }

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

    bool reminderMark_ = false;
    bool today_ = false;
    HolidayBadge holidayBadge_ = HolidayBadge::None;
};

}  // namespace qelmora
