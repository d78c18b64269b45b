/*
 * Turns a day number, or an existing icon, into a QIcon holding a pixmap for each tray size and
 * pixel ratio. The shared drawing code works on plain ARGB arrays, so the helpers here convert
 * between those and QImage and supply the digits as a coverage map drawn with Qt's fonts.
 * InEverySize runs the loop over sizes and ratios for both kinds of icon and calls the given
 * render function with the size in device pixels.
 */
#include "app/day_number_icon.hpp"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstring>
#include <set>

#include "shell/day_number_icon_pixels.hpp"

namespace qelmora {
namespace {

QFont NumberFont(int pixelSize) {
    QFont font;
    // Qt tries the families in this order and moves on when one is not installed.
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
    font.setBold(true);
    font.setPixelSize(pixelSize);
    // Full hinting puts the digits' stems on whole pixels at tray sizes.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The digits drawn with Qt's fonts, as the core's icon takes them: each pixel's coverage.
std::vector<std::uint8_t> NumberCoverage(const std::string& text, int pixelHeight, int canvasSize) {
    QImage canvas(canvasSize, canvasSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the digits are drawn.
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read below.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(NumberFont(pixelHeight));
        painter.setPen(Qt::white);
        painter.drawText(canvas.rect(), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(text));
    }
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(canvasSize * canvasSize));
    for (int y = 0; y < canvasSize; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        // On a transparent canvas the alpha alone tells how far a digit covers the pixel. With a
        // canvas of 16, the pixel at x 3, y 2 goes to index 2 * 16 + 3 = 35.
        for (int x = 0; x < canvasSize; ++x) coverage[static_cast<std::size_t>(y * canvasSize + x)] = qAlpha(row[x]);
    }
    return coverage;
}

QImage ToImage(const IconPixels& picture) {
    // This constructor only wraps the caller's buffer; copy() gives the image its own pixels, so
    // it can outlive picture.
    return QImage(reinterpret_cast<const uchar*>(picture.argb.data()), picture.size, picture.size, picture.size * 4,
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
}

IconPixels ToPixels(const QImage& image) {
    // The image must be square: the width is used for both directions and the height is not read.
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    IconPixels picture{premultiplied.width(), std::vector<std::uint32_t>(static_cast<std::size_t>(premultiplied.width()) *
                                                                         premultiplied.width())};
    for (int y = 0; y < picture.size; ++y) {
        std::memcpy(&picture.argb[static_cast<std::size_t>(y * picture.size)], premultiplied.constScanLine(y),
                    static_cast<std::size_t>(picture.size) * 4);
    }
    return picture;
}

// Each size at the ratios 1 and 2 and at the tray screen's.
template <class Render>
QIcon InEverySize(qreal devicePixelRatio, Render render) {
    QIcon icon;
    // The set drops duplicates: a screen ratio of 2 leaves two ratios, 1.25 makes three, and zero
    // or a negative one counts as 1.
    const std::set<qreal> ratios{1.0, 2.0, devicePixelRatio > 0 ? devicePixelRatio : 1.0};
    for (const int size : kDayNumberIconSizes) {
        for (const qreal ratio : ratios) {
            // Size 22 at ratio 1.25 is 27.5, which rounds to 28 device pixels.
            QPixmap pixmap = QPixmap::fromImage(render(static_cast<int>(std::lround(size * ratio))));
            // Marks the pixmap as a dense one, so it counts by its logical size and not by its
            // device pixels.
            pixmap.setDevicePixelRatio(ratio);
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

}  // namespace

QImage RenderDayNumberIcon(int day, int devicePixels, bool missedMark) {
    return ToImage(DrawDayNumberIcon(day, devicePixels, missedMark, NumberCoverage));
}

QIcon DayNumberIcon(int day, qreal devicePixelRatio, bool missedMark) {
    return InEverySize(devicePixelRatio,
                       [day, missedMark](int devicePixels) { return RenderDayNumberIcon(day, devicePixels, missedMark); });
}

QIcon WithMissedMark(const QIcon& icon, qreal devicePixelRatio) {
    return InEverySize(devicePixelRatio, [&icon](int devicePixels) {
        // The icon may hand back another size than asked for, as QIcon does not enlarge its
        // pixmaps; scaling brings it to the exact square that ToPixels needs.
        IconPixels picture = ToPixels(icon.pixmap(devicePixels, devicePixels).toImage().scaled(devicePixels, devicePixels));
        DrawMissedMark(picture);
        return ToImage(picture);
    });
}

}  // namespace qelmora
