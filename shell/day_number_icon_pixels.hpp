#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The day-number tray icon's pixels, drawn once for both front-ends from the layout
// (shell/day_number_icon_layout.hpp): the leaf, the number's ink fitted and centred in its box, and
// the missed reminder's mark. Only the digits' shapes come from a front-end, drawn with its own
// font system, as coverage.
namespace qelmora {

// A square picture in premultiplied ARGB, one 0xAARRGGBB word a pixel, rows from the top: the form
// of QImage::Format_ARGB32_Premultiplied and of a 32-bit top-down device-independent bitmap.
struct IconPixels {
    int size = 0;
    std::vector<std::uint32_t> argb;
};

// Draws text in a bold face pixelHeight pixels high on a canvas of canvasSize × canvasSize and
// gives each pixel's coverage, 0 (none) to 255 (full), row by row; where on the canvas the text
// lies does not matter, its ink is found and moved.
using DrawTextCoverage = std::function<std::vector<std::uint8_t>(const std::string& text, int pixelHeight, int canvasSize)>;

// The icon for day 1..31 at size × size pixels (at least the smallest size of the layout), with
// missedMark the missed reminder's mark over it. The number takes the largest face whose ink fits
// its box, centred in it on whole pixels.
[[nodiscard]] IconPixels DrawDayNumberIcon(int day, int size, bool missedMark, const DrawTextCoverage& drawText);

// The missed reminder's mark, opaque, over a picture of any icon (the program's own). A picture
// without any alpha (an icon without an alpha channel, as GDI draws it) has its drawn pixels made
// opaque first.
void DrawMissedMark(IconPixels& picture);

}  // namespace qelmora
