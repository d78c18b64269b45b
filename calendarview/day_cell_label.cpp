#include "calendarview/day_cell_label.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "calendarview/design_look.hpp"

namespace qelmora {

DayCellLabel::DayCellLabel(QWidget* parent, int tag) : QLabel(parent), Tag(tag) {}

void DayCellLabel::SetReminderMark(bool marked) {
    if (reminderMark_ == marked) return;
    reminderMark_ = marked;
    update();
}

void DayCellLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!reminderMark_) return;
    QPainter painter(this);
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
