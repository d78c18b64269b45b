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

// The corner of a day that holds a reminder: a deep red that stands out on the silver cells and
// on the amber selection alike.
inline constexpr COLORREF clReminderMark = RGB(200, 0, 40);
// Today's cell is framed in blue, apart from the selection's amber and the black texts.
inline constexpr COLORREF kTodayFrame = RGB(0, 0, 255);
inline constexpr int kTodayFrameWidth = 2;
// The weekday headings on the green panel and 设定查询年月 on the grey query box: the designed
// red moved just enough to be readable (3:1) on their backgrounds.
inline constexpr COLORREF kWeekdayHeadingText = RGB(255, 184, 115);
inline constexpr COLORREF kApplyButtonText = RGB(234, 0, 0);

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
