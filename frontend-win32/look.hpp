#pragma once

#include <windows.h>

#include <array>
#include <map>
#include <string>
#include <tuple>

#include "calendarview/window_layout.hpp"

// The colours, faces and scale the Windows program is drawn in. The layout is given in pixels at
// 96 dots per inch and scaled by the monitor's DPI.
namespace qelmora::win32ui {

[[nodiscard]] constexpr COLORREF Colour(const layout::Rgb& colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

// The border colour of an active window, the main window's background.
inline constexpr COLORREF clActiveBorder = Colour(layout::kActiveBorder);

// The system's index of a colour of its scheme (GetSysColor, GetSysColorBrush), in the order of
// layout::SystemColour.
[[nodiscard]] constexpr int SystemColourIndex(layout::SystemColour colour) {
    constexpr std::array<int, 1> kIndices{COLOR_ACTIVECAPTION};
    return kIndices.at(static_cast<std::size_t>(colour));
}

// The three faces of the layout: 宋体, 黑体 and 隶书.
using layout::Face;

// The face a font of this kind is created with: the Windows face (SimSun, SimHei, LiSu) when it
// is installed, else another installed Chinese face, so that the texts never come out as boxes.
[[nodiscard]] const std::wstring& InstalledFaceName(Face face);

[[nodiscard]] inline int Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }
[[nodiscard]] RECT Scaled(const RECT& pixels, UINT dpi);
// A box of the layout table, scaled: left, top, right, bottom.
[[nodiscard]] RECT Scaled(const layout::Box& box, UINT dpi);

// The DPI of the monitor a window is on (the system's DPI without a window).
[[nodiscard]] UINT WindowDpi(HWND window);

// Fonts by face, size and DPI, made once and kept until the cache goes: the calendar's sizes are
// in points (drawn with ClearType), the dialogs' in the layout's pixel heights.
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    [[nodiscard]] HFONT Get(Face face, int points, UINT dpi);
    [[nodiscard]] HFONT Get(const layout::PixelFont& font, UINT dpi);

private:
    // height: the character height in device pixels (a font's negative lfHeight).
    HFONT Made(Face face, int height, LONG weight, BYTE quality);

    std::map<std::tuple<Face, int, LONG, BYTE>, HFONT> fonts_;
};

}  // namespace qelmora::win32ui
