/*
 * Checks the day-number icon by its pixels: a test renders a day at a size in device pixels,
 * gathers the bright pixels with InkOf and holds their bounding box against the number box the
 * layout gives for that same size. Further tests compare whole images: with the program's tray
 * pictures, with the same icon without the missed mark, and with what a QIcon hands out for a size
 * and ratio. The last test paints icons on one sheet, saves it and measures the file read back, so
 * the picture a person sees is the one that was checked. The tests share pixel helpers and no
 * state.
 */
#include "app/day_number_icon.hpp"

#include <QColor>
#include <QDir>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/day_number_icon_layout.hpp"

namespace qelmora {
namespace {

// All three channels must be above 200, so a colour strong in one channel does not count: 210,
// 205, 205 is ink, 230, 60, 60 is not. Soft stroke edges count once they are nearly white.
bool IsNumberInk(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200; }

// The bounding box of the number's ink, and how many of its pixels are fully white.
struct Ink {
    // Starts null; united() passes over a null rectangle, so the first ink pixel alone sets the
    // box.
    QRect box;
    int pixels = 0;
    int pureWhite = 0;
};

// Ink at (3, 4) and (7, 9) gives a box with left 3, top 4, width 5 and height 6. Without ink the
// box stays null and both counts stay 0.
Ink InkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!IsNumberInk(pixel)) continue;
            ink.box = ink.box.united(QRect(x, y, 1, 1));
            ++ink.pixels;
            // qRgb sets alpha to 255, so a translucent white pixel is ink but does not count here.
            if (pixel == qRgb(255, 255, 255)) ++ink.pureWhite;
        }
    }
    return ink;
}

// The argument must be the size the image was rendered at, or box and image have different
// coordinates.
QRect NumberBox(int devicePixels) {
    const IconRect box = LayoutDayNumberIcon(devicePixels).number;
    return QRect(box.x, box.y, box.width, box.height);
}

TEST(DayNumberIcon, DrawsTheNumberInsideItsBoxAtEverySizeAndScale) {
    for (const int size : kDayNumberIconSizes) {
        for (const int scale : {1, 2}) {
            const int pixels = size * scale;
            for (const int day : {1, 8, 18, 28, 31}) {
                const QImage image = RenderDayNumberIcon(day, pixels);
                // A wrong size would make the comparisons below meaningless, so it ends the test.
                ASSERT_EQ(image.size(), QSize(pixels, pixels)) << pixels;
                const Ink ink = InkOf(image);
                const QRect box = NumberBox(pixels);
                // contains() is false for a null rectangle, so an icon without ink fails here too.
                EXPECT_TRUE(box.contains(ink.box)) << "day " << day << " at " << pixels << " px";
                // Large enough to read: the ink takes most of the box's height.
                EXPECT_GE(ink.box.height() * 3, box.height() * 2) << "day " << day << " at " << pixels << " px";
                // Centred; a large icon's soft stroke edges may shift the bright ink by a pixel.
                EXPECT_LE(std::abs((ink.box.left() - box.left()) - (box.right() - ink.box.right())), 1 + pixels / 64)
                    << "day " << day << " at " << pixels << " px";
                // Crisp: strokes with fully white pixels, not only a grey blur.
                EXPECT_GE(ink.pureWhite, pixels / 4) << "day " << day << " at " << pixels << " px";
            }
        }
    }
}

TEST(DayNumberIcon, EachDayItsOwnNumber) {
    const Ink one = InkOf(RenderDayNumberIcon(1, 32));
    const Ink eight = InkOf(RenderDayNumberIcon(8, 32));
    const Ink twentyEight = InkOf(RenderDayNumberIcon(28, 32));
    EXPECT_LT(one.box.width(), eight.box.width());
    EXPECT_LT(eight.box.width(), twentyEight.box.width());
    // 18 and 19 may well be equally wide, so the whole images are compared instead of the widths.
    EXPECT_NE(RenderDayNumberIcon(18, 32), RenderDayNumberIcon(19, 32));
}

TEST(DayNumberIcon, IsNotTheProgramsIcon) {
    for (const int size : {16, 22, 24, 32, 48}) {
        QImage programIcon(QStringLiteral(QELMORA_TRAY_ICONS "/tray-%1.png").arg(size));
        ASSERT_FALSE(programIcon.isNull()) << size;
        programIcon = programIcon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage dayIcon = RenderDayNumberIcon(15, size);
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) differing += dayIcon.pixel(x, y) != programIcon.pixel(x, y);
        }
        // More than a tenth of the pixels: at 16 px, 256 / 10 is 25, so at least 26 must differ.
        EXPECT_GT(differing, size * size / 10) << size;
    }
}

// An exact match with full alpha: a mark pixel blended with what lies below it fails.
bool IsMarkColour(QRgb pixel) {
    return qRed(pixel) == kIconMissedMark.red && qGreen(pixel) == kIconMissedMark.green &&
           qBlue(pixel) == kIconMissedMark.blue && qAlpha(pixel) == 255;
}

// The missed reminder's mark fills its square in the top right corner, over the day number's leaf
// and over the program's own icon, and leaves every other pixel as it was.
TEST(DayNumberIcon, TheMissedMarkFillsItsCornerAndNothingElse) {
    for (const int size : {16, 24, 32, 48}) {
        const IconRect mark = LayoutDayNumberIcon(size).missedMark;
        const QRect markRect(mark.x, mark.y, mark.width, mark.height);
        QImage programIcon(QStringLiteral(QELMORA_TRAY_ICONS "/tray-%1.png").arg(size));
        ASSERT_FALSE(programIcon.isNull()) << size;
        const QImage programImage = programIcon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Taken at ratio 1.0, so that logical size and device pixels agree and the result can be
        // compared pixel by pixel with programImage.
        const QImage markedProgram = WithMissedMark(QIcon(QPixmap::fromImage(programImage)))
                                         .pixmap(QSize(size, size), 1.0)
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        struct Row {
            const char* name;
            QImage plain;
            QImage marked;
        };
        for (const Row& row : {Row{"day 28", RenderDayNumberIcon(28, size), RenderDayNumberIcon(28, size, true)},
                               Row{"the program's icon", programImage, markedProgram}}) {
            // pixel() needs coordinates inside the image, so the size is settled before the loops.
            ASSERT_EQ(row.marked.size(), QSize(size, size)) << row.name << " " << size;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    if (markRect.contains(x, y)) {
                        EXPECT_TRUE(IsMarkColour(row.marked.pixel(x, y))) << row.name << " " << size << " " << x << "," << y;
                    } else {
                        EXPECT_EQ(row.marked.pixel(x, y), row.plain.pixel(x, y)) << row.name << " " << size << " " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(DayNumberIcon, HoldsAPixmapForEachTraySizeAndScale) {
    const QIcon icon = DayNumberIcon(15, 1.5);
    for (const int size : kDayNumberIconSizes) {
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QPixmap pixmap = icon.pixmap(QSize(size, size), ratio);
            // A size of 16 at ratio 1.5 needs a pixmap of 24 device pixels; QPixmap::size() counts
            // device pixels too.
            const int devicePixels = qRound(size * ratio);
            EXPECT_EQ(pixmap.size(), QSize(devicePixels, devicePixels)) << size << " at " << ratio;
            // The pixmap drawn for these device pixels, not another size scaled.
            EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      RenderDayNumberIcon(15, devicePixels))
                << size << " at " << ratio;
        }
    }
}

// A sheet of the icon for a person to look at: days 1, 9, 15, 28 and 31 at each size, at scale 1
// and 2, on a light and a dark panel; written to QELMORA_TEST_SCREENSHOTS or the test's folder.
// The file read back holds each icon where it was put: the number's white digits, on the page's
// red, in the number's box, pixel for pixel as the icon draws them.
TEST(DayNumberIcon, SavesASheetToLookAt) {
    // Remembers where an icon went on the sheet, so the file read back can be measured at the same
    // spot. Here at is the icon's top left corner and pixels its side after scaling.
    struct Placed {
        int day;
        QPoint at;
        int pixels;
    };
    const std::vector<int> days{1, 9, 15, 28, 31};
    const int cell = 136;
    QImage sheet(cell * static_cast<int>(days.size()), cell * 4, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    // The sheet has four rows of cells; this darkens rows 2 and 3.
    painter.fillRect(0, cell * 2, sheet.width(), cell * 2, QColor(40, 40, 40));
    std::vector<Placed> placed;
    for (int column = 0; column < static_cast<int>(days.size()); ++column) {
        for (int row = 0; row < 4; ++row) {
            // Rows 0 and 2 are at scale 1, rows 1 and 3 at scale 2, so both panels show both
            // scales.
            const int scale = row % 2 + 1;
            int x = column * cell + 4;
            for (const int size : kDayNumberIconSizes) {
                // Keeps an icon out of the next day's column. In column 0 a 96 px icon after one
                // of 32 px starts at 4 + 32 + 4 = 40 and ends at 136, which still fits.
                if (x + size * scale > (column + 1) * cell) break;
                const Placed icon{days[static_cast<std::size_t>(column)], QPoint(x, row * cell + 4), size * scale};
                painter.drawImage(icon.at, RenderDayNumberIcon(icon.day, icon.pixels));
                placed.push_back(icon);
                x += size * scale + 4;
            }
        }
    }
    painter.end();
    const char* folder = std::getenv("QELMORA_TEST_SCREENSHOTS");
    // An empty variable counts as unset.
    const QString path = QDir(folder != nullptr && *folder != '\0' ? QString::fromLocal8Bit(folder) : QDir::currentPath())
                             .filePath(QStringLiteral("day_number_icons.png"));
    ASSERT_TRUE(sheet.save(path)) << path.toStdString();

    const QImage saved(path);
    ASSERT_EQ(saved.size(), sheet.size()) << path.toStdString();
    const QRgb digit = qRgb(kIconNumber.red, kIconNumber.green, kIconNumber.blue);
    const QRgb page = qRgb(kIconPage.red, kIconPage.green, kIconPage.blue);
    // Five days in four rows are 20 cells, so at least 21 icons must be placed; the loop below
    // cannot pass for want of icons.
    ASSERT_GT(placed.size(), days.size() * 4);
    for (const Placed& icon : placed) {
        const QImage drawn = RenderDayNumberIcon(icon.day, icon.pixels);
        const QRect box = NumberBox(icon.pixels);
        int digits = 0;
        int pages = 0;
        int misplaced = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                // x and y are the icon's own coordinates; icon.at moves them to the sheet's.
                const QRgb pixel = saved.pixel(icon.at + QPoint(x, y));
                digits += pixel == digit;
                pages += pixel == page;
                // Counts both kinds of error: a digit pixel lost in the file and one that stands
                // where the icon has none.
                misplaced += (pixel == digit) != (drawn.pixel(x, y) == digit);
            }
        }
        const std::string name = "day " + std::to_string(icon.day) + " at " + std::to_string(icon.pixels) + " px";
        EXPECT_GE(digits, icon.pixels / 4) << name;
        EXPECT_GT(pages, 0) << name << ": the digits stand on the page";
        EXPECT_EQ(misplaced, 0) << name;
    }
}

}  // namespace
}  // namespace qelmora
