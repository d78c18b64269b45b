#include "app/day_cell_label.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "qtsupport/design_look.hpp"

namespace qelmora {

DayCellLabel::DayCellLabel(QWidget* parent, int tag) : QLabel(parent), Tag(tag) {}

void DayCellLabel::SetReminderMark(bool marked) {
    if (reminderMark_ == marked) return;
    reminderMark_ = marked;
    update();
}

void DayCellLabel::SetTodayMark(bool today) {
    if (today_ == today) return;
    today_ = today;
    update();
}

void DayCellLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!today_ && !reminderMark_) return;
    QPainter painter(this);
    if (today_) PaintTodayFrame(painter);
    if (reminderMark_) PaintReminderCorner(painter);
}

void DayCellLabel::PaintTodayFrame(QPainter& painter) const {
    const int width = look::kTodayFrameWidth;
    const QRect area = rect();
    painter.fillRect(QRect(area.left(), area.top(), area.width(), width), look::kTodayFrame);
    painter.fillRect(QRect(area.left(), area.bottom() - width + 1, area.width(), width), look::kTodayFrame);
    painter.fillRect(QRect(area.left(), area.top(), width, area.height()), look::kTodayFrame);
    painter.fillRect(QRect(area.right() - width + 1, area.top(), width, area.height()), look::kTodayFrame);
}

// Drawn over the frame, so a marked today still shows its mark.
void DayCellLabel::PaintReminderCorner(QPainter& painter) const {
    const int right = width();
    const QPoint corner[] = {{right - kReminderMarkSize, 0}, {right, 0}, {right, kReminderMarkSize}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::clReminderMark);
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

}  // namespace qelmora
