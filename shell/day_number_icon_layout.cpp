#include "shell/day_number_icon_layout.hpp"

#include <algorithm>

namespace qelmora {

DayNumberIconLayout LayoutDayNumberIcon(int size) {
    size = std::max(size, kSmallestDayNumberIcon);
    DayNumberIconLayout layout;
    layout.size = size;
    // The proportions of the 16-pixel design (rim 1, page from row 2, band 2 rows, rings 2 wide at
    // columns 3 and 11, 4 rows high), scaled by whole pixels.
    const int unit = std::max(1, size / 16);
    const int pageTop = std::max(2, (size * 2 + 15) / 16);
    layout.rimWidth = unit;
    layout.page = {0, pageTop, size, size - pageTop};
    layout.band = {unit, pageTop + unit, size - 2 * unit, 2 * unit};
    const int ringWidth = std::max(2, size / 8);
    const int ringHeight = pageTop + 2 * unit;
    layout.leftRing = {size * 3 / 16, 0, ringWidth, ringHeight};
    layout.rightRing = {size - size * 3 / 16 - ringWidth, 0, ringWidth, ringHeight};
    // The number fills the page below the band, one unit off the rim on every side: at 16 pixels
    // 12 × 9, enough for two digits of a 9-pixel face.
    const int numberTop = layout.band.y + layout.band.height + unit;
    layout.number = {2 * unit, numberTop, size - 4 * unit, size - unit - numberTop - unit};
    const int mark = numberTop - unit;
    layout.missedMark = {size - mark, 0, mark, mark};
    return layout;
}

std::string DayNumberText(int day) { return std::to_string(day); }

}  // namespace qelmora
