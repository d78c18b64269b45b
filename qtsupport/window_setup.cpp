#include "qtsupport/window_setup.hpp"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include <utility>
#include <vector>

#include "qtsupport/design_look.hpp"
#include "qtsupport/qt_text.hpp"

namespace qelmora {
namespace {

// The palette a background colour makes, with that colour as its window colour. The windows'
// labels use a handful of backgrounds, and deriving a palette from a colour computes every shade
// of every colour group: each is made once and shared (a palette copies by reference).
const QPalette& BackgroundPalette(const QColor& background) {
    static std::vector<std::pair<QRgb, QPalette>> made;
    const QRgb key = background.rgba();
    for (const auto& [colour, palette] : made) {
        if (colour == key) return palette;
    }
    QPalette palette(background);
    palette.setColor(QPalette::Window, background);
    return made.emplace_back(key, std::move(palette)).second;
}

}  // namespace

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

void SetUpLayoutLabel(QLabel& label, const layout::Control& control) {
    label.setText(Text(control.caption));
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(control.align == layout::Align::Centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (control.kind == layout::Kind::Panel) {
        label.setFrameStyle(QFrame::Panel | QFrame::Raised);
        label.setLineWidth(1);
    }
    SetLayoutColours(label, control);
}

void SetLayoutColours(QWidget& widget, const layout::Control& control) {
    QPalette palette = control.background ? BackgroundPalette(look::Colour(*control.background)) : widget.palette();
    if (control.text) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            palette.setColor(role, look::Colour(*control.text));
        }
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(control.background.has_value());
}

void SetBackground(QWidget& widget, const QColor& colour) {
    if (widget.palette().color(QPalette::Window) == colour && widget.autoFillBackground()) return;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace qelmora
