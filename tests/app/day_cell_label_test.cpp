#include "app/day_cell_label.hpp"

#include <QImage>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "calendarview/window_layout.hpp"
#include "qtsupport/design_look.hpp"

// A day cell as the calendar window draws it, from the layout table's place, face and colours.
namespace qelmora {
namespace {

// The left and right edge of the dark text's ink in the rows from top to bottom, right of
// fromColumn; none without ink.
std::optional<std::pair<int, int>> InkColumns(const QImage& image, int top, int bottom, int fromColumn) {
    std::optional<std::pair<int, int>> ink;
    for (int y = top; y < bottom; ++y) {
        for (int x = fromColumn; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 110 || pixel.green() > 110 || pixel.blue() > 110) continue;
            ink = ink ? std::pair{std::min(ink->first, x), std::max(ink->second, x)} : std::pair{x, x};
        }
    }
    return ink;
}

struct Drawn {
    std::pair<int, int> number;
    std::pair<int, int> name;
};

Drawn DrawCell(HolidayBadge badge) {
    DayCellLabel cell(nullptr, 0);
    const layout::Control design = layout::DayCell(0);
    cell.resize(design.place.width, design.place.height);
    cell.setFont(look::FaceFont(design.face, design.points));
    cell.setAlignment(Qt::AlignCenter);
    QPalette palette = cell.palette();
    palette.setColor(QPalette::Window, look::Colour(layout::kSilver));
    palette.setColor(QPalette::WindowText, look::Colour(layout::kBlack));
    cell.setPalette(palette);
    cell.setAutoFillBackground(true);
    cell.setText(QStringLiteral("15\n廿八"));
    cell.SetMarks({.badge = badge});
    const QImage image = cell.grab().toImage();
    const int middle = image.height() / 2;
    const int clearOfBadge = layout::kHolidayNumberIndent;
    const auto number = InkColumns(image, 0, middle, clearOfBadge);
    const auto name = InkColumns(image, middle, image.height(), 0);
    EXPECT_TRUE(number && name);
    return {number.value_or(std::pair{0, 0}), name.value_or(std::pair{0, 0})};
}

// Beside a badge the day number is centred in the room right of the badge, so badge and number
// read as one group about the cell's middle; the name line stays centred on the cell, as in a
// cell without a badge.
TEST(DayCellLabel, BesideABadgeTheNumberIsCentredInTheRoomTheBadgeLeaves) {
    const int width = layout::DayCell(0).place.width;
    const Drawn plain = DrawCell(HolidayBadge::None);
    const Drawn badged = DrawCell(HolidayBadge::Off);
    const auto centreTwice = [](const std::pair<int, int>& ink) { return ink.first + ink.second + 1; };
    EXPECT_NEAR(centreTwice(plain.number), width, 2) << "without a badge the number is centred on the cell";
    EXPECT_NEAR(centreTwice(badged.number), layout::kHolidayNumberIndent + width, 2);
    EXPECT_GT(badged.number.first, layout::kHolidayBadge.Right()) << "clear of the badge";
    EXPECT_EQ(badged.name, plain.name) << "the name line does not move";
}

}  // namespace
}  // namespace qelmora
