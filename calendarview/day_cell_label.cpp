#include "calendarview/day_cell_label.hpp"

#include <QMouseEvent>

namespace qelmora {

DayCellLabel::DayCellLabel(QWidget* parent, int tag) : QLabel(parent), Tag(tag) {}

void DayCellLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnClick) OnClick(Tag);
    QLabel::mousePressEvent(event);
}

void DayCellLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick(Tag);
    QLabel::mouseDoubleClickEvent(event);
}

}  // namespace qelmora
