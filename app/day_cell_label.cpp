/*
 * Paints a day cell and turns mouse events into callbacks that carry the cell's Tag. SetMarks
 * stores the marks and asks for a repaint; paintEvent then draws the caption first and the marks
 * over it. A cell with a holiday badge draws its caption itself to leave room for the badge, while
 * other cells leave it to QLabel.
 */
#include "app/day_cell_label.hpp"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "calendarview/window_layout.hpp"
#include "qtsupport/design_look.hpp"
#include "qtsupport/qt_text.hpp"

namespace qelmora {

DayCellLabel::DayCellLabel(QWidget* parent, int tag) : QLabel(parent), Tag(tag) {}

void DayCellLabel::SetMarks(const DayMarks& marks) {
    // Each month rendering sets the marks of every cell, so equal marks are dropped here to spare
    // a repaint.
    if (marks_ == marks) return;
    marks_ = marks;
    update();
}

void DayCellLabel::paintEvent(QPaintEvent* event) {
    if (marks_.badge == HolidayBadge::None) {
        QLabel::paintEvent(event);
    } else {
        PaintCaptionBesideBadge();
    }
    if (marks_ == DayMarks{}) return;
    // Created only after the caption is done, because a widget takes one active painter at a time
    // and PaintCaptionBesideBadge uses its own.
    QPainter painter(this);
    if (marks_.today) PaintTodayFrame(painter);
    if (marks_.reminder) PaintReminderCorner(painter);
    if (marks_.badge != HolidayBadge::None) PaintHolidayBadge(painter);
}

// The caption's lines where a two-line block centred in the cell puts them, the first centred in
// the room right of the badge. Each line is drawn in a two-line block whose other line is a blank,
// so both keep the block's line positions.
void DayCellLabel::PaintCaptionBesideBadge() {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QString caption = text();
    const QRect whole = contentsRect();
    const qsizetype lineEnd = caption.indexOf(QLatin1Char('\n'));
    // A caption of one line has no number line to move aside and is drawn by the label's own
    // alignment.
    if (lineEnd < 0) {
        painter.drawText(whole, static_cast<int>(alignment()), caption);
        return;
    }
    QRect beside = whole;
    beside.setLeft(whole.left() + layout::kHolidayNumberIndent);
    // For the caption "12\n初五" lineEnd is 2: this call draws "12" over a blank line, and the next
    // draws "初五" under one.
    painter.drawText(beside, Qt::AlignCenter, caption.left(lineEnd) + QStringLiteral("\n "));
    painter.drawText(whole, Qt::AlignCenter, QStringLiteral(" \n") + caption.mid(lineEnd + 1));
}

void DayCellLabel::PaintHolidayBadge(QPainter& painter) const {
    const QRect badge = look::Place(layout::kHolidayBadge);
    painter.fillRect(badge, look::Colour(marks_.badge == HolidayBadge::Off ? layout::kHolidayOffBadge : layout::kHolidayWorkBadge));
    QFont face = look::DesignFont(look::kHeiTi, 8);
    // Replaces the point size given above, so the text keeps its proportion to the badge whatever
    // the screen's resolution.
    face.setPixelSize(layout::kHolidayBadgeTextPixels);
    painter.setFont(face);
    painter.setPen(look::Colour(layout::kHolidayBadgeText));
    painter.drawText(badge, Qt::AlignCenter, Text(HolidayBadgeText(marks_.badge)));
}

void DayCellLabel::PaintTodayFrame(QPainter& painter) const {
    const int width = layout::kTodayFrameWidth;
    const QRect area = rect();
    painter.fillRect(QRect(area.left(), area.top(), area.width(), width), look::Colour(layout::kTodayFrame));
    // bottom() is the last row inside the area, hence the + 1: with a height of 40 and a frame 2
    // wide, the strip starts at 39 - 2 + 1 = 38 and covers rows 38 and 39.
    painter.fillRect(QRect(area.left(), area.bottom() - width + 1, area.width(), width), look::Colour(layout::kTodayFrame));
    painter.fillRect(QRect(area.left(), area.top(), width, area.height()), look::Colour(layout::kTodayFrame));
    painter.fillRect(QRect(area.right() - width + 1, area.top(), width, area.height()), look::Colour(layout::kTodayFrame));
}

// Drawn over the frame, so a marked today still shows its mark.
void DayCellLabel::PaintReminderCorner(QPainter& painter) const {
    const int right = width();
    // In a cell 50 wide, a mark size of 8 gives the corners (42, 0), (50, 0) and (50, 8).
    const QPoint corner[] = {{right - layout::kReminderMarkSize, 0}, {right, 0}, {right, layout::kReminderMarkSize}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::Colour(layout::kReminderMark));
    painter.drawPolygon(corner, 3);
}

void DayCellLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnClick) OnClick(Tag);
    QLabel::mousePressEvent(event);
}

void DayCellLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick(Tag);
    QLabel::mouseDoubleClickEvent(event);
}

void DayCellLabel::contextMenuEvent(QContextMenuEvent* event) {
    if (!OnRightClick) {
        QLabel::contextMenuEvent(event);
        return;
    }
    OnRightClick(Tag);
    // Accepting the event keeps it from travelling on to the parent widgets.
    event->accept();
}

}  // namespace qelmora
