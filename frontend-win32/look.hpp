#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

// The colours, faces and scale the Windows program is drawn in. The layout is given in pixels at
// 96 dots per inch and scaled by the monitor's DPI.
namespace qelmora::win32ui {

inline constexpr COLORREF clGreen = RGB(0, 128, 0);
inline constexpr COLORREF clWhite = RGB(255, 255, 255);
inline constexpr COLORREF clBlack = RGB(0, 0, 0);
inline constexpr COLORREF clRed = RGB(255, 0, 0);
inline constexpr COLORREF clBlue = RGB(0, 0, 255);
inline constexpr COLORREF clYellow = RGB(255, 255, 0);
inline constexpr COLORREF clSilver = RGB(192, 192, 192);
// The main window's background: a warm light grey, as the Linux program draws it.
inline constexpr COLORREF clActiveBorder = RGB(212, 208, 200);
// The selected day's background: light amber, so that the black day texts stay readable on it.
inline constexpr COLORREF clInactiveCaptionText = RGB(255, 196, 64);

// The three faces of the layout: 宋体, 黑体 and 隶书.
enum class Face { SongTi, HeiTi, LiShu };

// The face a font of this kind is created with: the Windows face (SimSun, SimHei, LiSu) when it
// is installed, else another installed Chinese face, so that the texts never come out as boxes.
[[nodiscard]] const std::wstring& InstalledFaceName(Face face);

[[nodiscard]] inline int Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }
[[nodiscard]] RECT Scaled(const RECT& pixels, UINT dpi);

// The DPI of the monitor a window is on (96 where the system cannot say).
[[nodiscard]] UINT WindowDpi(HWND window);

// Fonts by face, size in points, weight and DPI, made once and kept until the cache goes.
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    [[nodiscard]] HFONT Get(Face face, int points, UINT dpi, bool bold = false);

private:
    std::map<std::tuple<Face, int, UINT, bool>, HFONT> fonts_;
};

}  // namespace qelmora::win32ui
