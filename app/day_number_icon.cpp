#include "app/day_number_icon.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cmath>
#include <set>

#include "shell/day_number_icon_layout.hpp"

namespace qelmora {
namespace {

QColor ToColor(const IconRgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QRect ToRect(const IconRect& rect) { return QRect(rect.x, rect.y, rect.width, rect.height); }

QFont NumberFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
    font.setBold(true);
    font.setPixelSize(pixelSize);
    // Full hinting puts the digits' stems on whole pixels at tray sizes.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The largest face whose ink of the text fits the box.
QFont FittingFont(const QString& text, const QRect& box) {
    for (int pixelSize = box.height() * 2; pixelSize > 4; --pixelSize) {
        const QFont font = NumberFont(pixelSize);
        const QRect ink = QFontMetrics(font).tightBoundingRect(text);
        if (ink.width() <= box.width() && ink.height() <= box.height()) return font;
    }
    return NumberFont(4);
}

void DrawLeaf(QPainter& painter, const DayNumberIconLayout& layout) {
    painter.fillRect(ToRect(layout.page), ToColor(kIconRim));
    const QRect inside = ToRect(layout.page).adjusted(layout.rimWidth, layout.rimWidth, -layout.rimWidth, -layout.rimWidth);
    painter.fillRect(inside, ToColor(kIconPage));
    painter.fillRect(ToRect(layout.band), ToColor(kIconBand));
    painter.fillRect(ToRect(layout.leftRing), ToColor(kIconRings));
    painter.fillRect(ToRect(layout.rightRing), ToColor(kIconRings));
}

// The bounding box of the pixels the text was drawn on.
QRect InkBox(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) ink = ink.united(QRect(x, y, 1, 1));
        }
    }
    return ink;
}

void DrawNumber(QPainter& painter, const DayNumberIconLayout& layout, const QString& text) {
    const QRect box = ToRect(layout.number);
    const QFont font = FittingFont(text, box);
    // The digits are drawn apart first, so that the ink as hinted (which may lie a pixel off the
    // font's own measure) is centred in the box, on whole pixels.
    QImage digits(layout.size * 2, layout.size * 2, QImage::Format_ARGB32_Premultiplied);
    digits.fill(Qt::transparent);
    {
        QPainter digitsPainter(&digits);
        digitsPainter.setRenderHint(QPainter::TextAntialiasing, true);
        digitsPainter.setFont(font);
        digitsPainter.setPen(ToColor(kIconNumber));
        digitsPainter.drawText(QPoint(layout.size / 2, layout.size * 3 / 2), text);
    }
    const QRect ink = InkBox(digits);
    if (ink.isEmpty()) return;
    const QPoint inkTopLeft(box.left() + (box.width() - ink.width()) / 2, box.top() + (box.height() - ink.height()) / 2);
    painter.drawImage(inkTopLeft, digits, ink);
}

void DrawMissedMark(QImage& image) {
    QPainter painter(&image);
    painter.fillRect(ToRect(LayoutDayNumberIcon(image.width()).missedMark), ToColor(kIconMissedMark));
}

// Each size at the ratios 1 and 2 and at the tray screen's.
template <class Render>
QIcon InEverySize(qreal devicePixelRatio, Render render) {
    QIcon icon;
    const std::set<qreal> ratios{1.0, 2.0, devicePixelRatio > 0 ? devicePixelRatio : 1.0};
    for (const int size : kDayNumberIconSizes) {
        for (const qreal ratio : ratios) {
            QPixmap pixmap = QPixmap::fromImage(render(static_cast<int>(std::lround(size * ratio))));
            pixmap.setDevicePixelRatio(ratio);
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

}  // namespace

QImage RenderDayNumberIcon(int day, int devicePixels, bool missedMark) {
    const DayNumberIconLayout layout = LayoutDayNumberIcon(devicePixels);
    QImage image(layout.size, layout.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawLeaf(painter, layout);
    DrawNumber(painter, layout, QString::fromStdString(DayNumberText(day)));
    painter.end();
    if (missedMark) DrawMissedMark(image);
    return image;
}

QIcon DayNumberIcon(int day, qreal devicePixelRatio, bool missedMark) {
    return InEverySize(devicePixelRatio,
                       [day, missedMark](int devicePixels) { return RenderDayNumberIcon(day, devicePixels, missedMark); });
}

QIcon WithMissedMark(const QIcon& icon, qreal devicePixelRatio) {
    return InEverySize(devicePixelRatio, [&icon](int devicePixels) {
        QImage image = icon.pixmap(devicePixels, devicePixels)
                           .toImage()
                           .scaled(devicePixels, devicePixels)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        DrawMissedMark(image);
        return image;
    });
}

}  // namespace qelmora
