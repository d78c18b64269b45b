#include "app/up_down_arrows.hpp"

#include <QToolButton>

namespace qelmora {
namespace {

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent), up_(ArrowButton(this, Qt::UpArrow)), down_(ArrowButton(this, Qt::DownArrow)) {
    QObject::connect(up_, &QToolButton::clicked, this, [this] {
        if (OnStep) OnStep(StepDirection::Up);
    });
    QObject::connect(down_, &QToolButton::clicked, this, [this] {
        if (OnStep) OnStep(StepDirection::Down);
    });
}

void UpDownArrows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int upperHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upperHeight);
    down_->setGeometry(0, upperHeight, width(), height() - upperHeight);
}

}  // namespace qelmora
