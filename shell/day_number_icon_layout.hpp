#pragma once

#include <string>

// The tray icon that shows today's day number: the program's calendar leaf (a red page with a dark
// rim, a darker band at its top and two gold rings above it) with the day's number in white on the
// page instead of the program's 历. Both front-ends draw it from this layout at every pixel size the
// tray asks for, so the number stays on whole pixels and reads the same on both systems.
namespace qelmora {

struct IconRgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The colours of the program's tray icon.
inline constexpr IconRgb kIconPage{0xd3, 0x2f, 0x2f};
inline constexpr IconRgb kIconRim{0x5c, 0x0b, 0x0b};
inline constexpr IconRgb kIconBand{0xa3, 0x16, 0x16};
inline constexpr IconRgb kIconRings{0xff, 0xcc, 0x33};
inline constexpr IconRgb kIconNumber{0xff, 0xff, 0xff};
// The mark of a reminder the user missed: a blue apart from the leaf's reds and gold.
inline constexpr IconRgb kIconMissedMark{0x1e, 0x88, 0xe5};

struct IconRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const IconRect&, const IconRect&) = default;
};

struct DayNumberIconLayout {
    int size = 0;       // the icon is size × size pixels
    IconRect page;      // filled with the page colour, inside the rim
    int rimWidth = 0;   // the rim runs around the page
    IconRect band;      // the darker band at the page's top, inside the rim
    IconRect leftRing;  // the gold rings above the page
    IconRect rightRing;
    IconRect number;    // the box the day number's ink is centred in, as large as it may grow
    // The missed reminder's mark: a square in the top right corner, above the number's box, drawn
    // over the leaf (also over the program's own icon).
    IconRect missedMark;
};

// Trays show icons of 16 pixels and more; a smaller request gets the 16-pixel icon.
inline constexpr int kSmallestDayNumberIcon = 16;

// The layout for an icon of size × size device pixels.
[[nodiscard]] DayNumberIconLayout LayoutDayNumberIcon(int size);

// The text the icon shows: "1" to "31".
[[nodiscard]] std::string DayNumberText(int day);

}  // namespace qelmora
