/*
 * Paints the leaf back to front into one pixel array: rim, page, band, rings, number, then the
 * optional mark, each layer covering what lies below it. The number alone is blended by coverage;
 * the rest are solid rectangles clipped to the picture. The number's size comes from a search that
 * calls the front-end's drawing callback repeatedly and measures the ink of each result. The mark
 * can also go over a picture painted elsewhere.
 */
#include "shell/day_number_icon_pixels.hpp"

#include <algorithm>

#include "shell/day_number_icon_layout.hpp"

namespace qelmora {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;

// Each component must lie in 0..255, since a larger one would spill into the next channel: {0xd3,
// 0x2f, 0x2f} gives 0xFFD32F2F.
std::uint32_t Opaque(const IconRgb& colour) {
    return kOpaque | static_cast<std::uint32_t>(colour.red) << 16 | static_cast<std::uint32_t>(colour.green) << 8 |
           static_cast<std::uint32_t>(colour.blue);
}

void Fill(IconPixels& picture, const IconRect& rect, const IconRgb& colour) {
    for (int y = std::max(rect.y, 0); y < std::min(rect.y + rect.height, picture.size); ++y) {
        for (int x = std::max(rect.x, 0); x < std::min(rect.x + rect.width, picture.size); ++x) {
            picture.argb[static_cast<std::size_t>(y * picture.size + x)] = Opaque(colour);
        }
    }
}

// The box of the pixels with any coverage; empty (width 0) when there are none.
IconRect InkOf(const std::vector<std::uint8_t>& coverage, int canvasSize) {
    // The bounds start crossed, so a blank canvas leaves right below left. Right and bottom are
    // exclusive: ink in columns 3 to 7 gives left 3, right 8, width 5.
    int left = canvasSize, top = canvasSize, right = 0, bottom = 0;
    for (int y = 0; y < canvasSize; ++y) {
        for (int x = 0; x < canvasSize; ++x) {
            if (coverage[static_cast<std::size_t>(y * canvasSize + x)] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right <= left) return {};
    return {left, top, right - left, bottom - top};
}

struct DrawnText {
    std::vector<std::uint8_t> coverage;
    int canvasSize = 0;
    IconRect ink;
};

DrawnText Draw(const std::string& text, int pixelHeight, int canvasSize, const DrawTextCoverage& drawText) {
    DrawnText drawn{drawText(text, pixelHeight, canvasSize), canvasSize, {}};
    // A callback result of another length is padded with zeros or cut, so later indexing by
    // canvasSize stays inside the vector.
    drawn.coverage.resize(static_cast<std::size_t>(canvasSize * canvasSize), 0);
    drawn.ink = InkOf(drawn.coverage, canvasSize);
    return drawn;
}

// Blank ink counts as not fitting, so the search never prefers a face that drew nothing.
bool Fits(const IconRect& ink, const IconRect& box) {
    return ink.width > 0 && ink.width <= box.width && ink.height <= box.height;
}

// The largest face up to twice the box's height whose ink fits the box. The ink grows with the
// face, so the heights are searched by halves; the smallest face stands when none fits.
DrawnText FittingText(const std::string& text, const IconRect& box, const DrawTextCoverage& drawText) {
    // Faces go up to twice the box's height, so the canvas leaves room beyond the tallest. For a
    // box 8 high the canvas is 24 and the search covers 5 to 16, trying 10 first.
    const int canvasSize = box.height * 3;
    int fitting = 4;
    DrawnText best = Draw(text, fitting, canvasSize, drawText);
    for (int low = fitting + 1, high = box.height * 2; low <= high;) {
        const int middle = (low + high) / 2;
        DrawnText drawn = Draw(text, middle, canvasSize, drawText);
        if (Fits(drawn.ink, box)) {
            best = std::move(drawn);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

std::uint32_t Blend(std::uint32_t over, std::uint32_t under, int coverage) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int top = static_cast<int>((over >> shift) & 0xFFu);
        const int bottom = static_cast<int>((under >> shift) & 0xFFu);
        // Adding 127 rounds to the nearest value. White at coverage 128 over the page's red 211
        // gives (32640 + 26797 + 127) / 255 = 233. Alpha is mixed the same way, so an opaque pixel
        // stays opaque.
        const int mixed = (top * coverage + bottom * (255 - coverage) + 127) / 255;
        result |= static_cast<std::uint32_t>(mixed) << shift;
    }
    return result;
}

// The number's ink, in the number's colour, centred in its box.
void DrawNumber(IconPixels& picture, const IconRect& box, const DrawnText& text) {
    const IconRect& ink = text.ink;
    if (ink.width == 0) return;
    // Halving drops the odd pixel, so ink 9 wide in a box 12 wide has 1 pixel free on the left and
    // 2 on the right.
    const int left = box.x + (box.width - ink.width) / 2;
    const int top = box.y + (box.height - ink.height) / 2;
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const int coverage = text.coverage[static_cast<std::size_t>((ink.y + y) * text.canvasSize + ink.x + x)];
            const int atX = left + x, atY = top + y;
            // The smallest face may be larger than the box, so the target is checked against the
            // picture as well.
            if (coverage == 0 || atX < 0 || atY < 0 || atX >= picture.size || atY >= picture.size) continue;
            std::uint32_t& pixel = picture.argb[static_cast<std::size_t>(atY * picture.size + atX)];
            pixel = Blend(Opaque(kIconNumber), pixel, coverage);
        }
    }
}

}  // namespace

IconPixels DrawDayNumberIcon(int day, int size, bool missedMark, const DrawTextCoverage& drawText) {
    const DayNumberIconLayout layout = LayoutDayNumberIcon(size);
    // The layout may have raised the requested size, so the buffer follows layout.size.
    IconPixels picture{layout.size, std::vector<std::uint32_t>(static_cast<std::size_t>(layout.size * layout.size), 0)};
    Fill(picture, layout.page, kIconRim);
    const int rim = layout.rimWidth;
    Fill(picture, {layout.page.x + rim, layout.page.y + rim, layout.page.width - 2 * rim, layout.page.height - 2 * rim},
         kIconPage);
    Fill(picture, layout.band, kIconBand);
    Fill(picture, layout.leftRing, kIconRings);
    Fill(picture, layout.rightRing, kIconRings);
    DrawNumber(picture, layout.number, FittingText(DayNumberText(day), layout.number, drawText));
    if (missedMark) DrawMissedMark(picture);
    return picture;
}

void DrawMissedMark(IconPixels& picture) {
    // This test must come before the mark is filled in, because the mark's own alpha would hide
    // that the picture had none. Pixels that are wholly zero stay transparent.
    const bool anyAlpha =
        std::any_of(picture.argb.begin(), picture.argb.end(), [](std::uint32_t pixel) { return (pixel & kOpaque) != 0; });
    if (!anyAlpha) {
        for (std::uint32_t& pixel : picture.argb) {
            if ((pixel & kColourBits) != 0) pixel |= kOpaque;
        }
    }
    Fill(picture, LayoutDayNumberIcon(picture.size).missedMark, kIconMissedMark);
}

}  // namespace qelmora
