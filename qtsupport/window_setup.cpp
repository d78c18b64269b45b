#include "qtsupport/window_setup.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include "qtsupport/design_look.hpp"

namespace qelmora {

void FillDesignedBackground(QWidget& window, const QColor& background) {
    window.setPalette(look::DesignedPalette(background));
    window.setAutoFillBackground(true);
}

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
}

bool RunsOnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void FloatAtItsSizeOnWayland(QWidget& window) {
    if (RunsOnWayland()) window.setFixedSize(window.size());
}

QToolButton* MakeFlatButton(QWidget* parent, QRect geometry, const QString& caption) {
    auto* button = new QToolButton(parent);
    button->setGeometry(geometry);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace qelmora
