#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace qelmora::testing {

// The contrast ratio of two colours as the accessibility guidelines define it: 1 for equal
// colours, 21 for black on white; 3 is the least for large text, 4.5 for body text.
inline double ContrastRatio(const QColor& a, const QColor& b) {
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](const QColor& colour) {
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A dark desktop palette, as dark themes set it: light text on dark windows, buttons and boxes.
inline QPalette DarkDesktopPalette() {
    QPalette palette(QColor(53, 53, 53), QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, QColor(240, 240, 240));
    palette.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    palette.setColor(QPalette::Text, QColor(240, 240, 240));
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    return palette;
}

// The application's palette is the dark one while this lives.
class DarkDesktop {
public:
    DarkDesktop() : saved_(QApplication::palette()) { QApplication::setPalette(DarkDesktopPalette()); }
    ~DarkDesktop() { QApplication::setPalette(saved_); }
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

private:
    QPalette saved_;
};

}  // namespace qelmora::testing
