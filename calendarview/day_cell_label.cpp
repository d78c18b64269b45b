#include "calendarview/day_cell_label.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "calendarview/design_look.hpp"

namespace qelmora {

DayCellLabel::DayCellLabel(QWidget* parent, int tag) : QLabel(parent), Tag(tag) {}

void DayCellLabel::SetTodayMark(bool today) {
    if (today_ == today) return;
    today_ = today;
    update();
}

void DayCellLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!today_) return;
    QPainter painter(this);
    const int width = look::kTodayFrameWidth;
    const QRect area = rect();
    painter.fillRect(QRect(area.left(), area.top(), area.width(), width), look::kTodayFrame);
    painter.fillRect(QRect(area.left(), area.bottom() - width + 1, area.width(), width), look::kTodayFrame);
    painter.fillRect(QRect(area.left(), area.top(), width, area.height()), look::kTodayFrame);
    painter.fillRect(QRect(area.right() - width + 1, area.top(), width, area.height()), look::kTodayFrame);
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
