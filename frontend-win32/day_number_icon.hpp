#pragma once

#include <windows.h>

// The tray icon with today's day number, drawn from the shared pixels (shell/day_number_icon_pixels.hpp)
// with GDI's digits, at the size the notification area shows small icons in.
namespace qelmora::win32ui {

// The notification area's icon size at a DPI (96 at 100 %): 16 pixels at 96, 24 at 144.
[[nodiscard]] int SmallIconSizeForDpi(UINT dpi);

// An icon of pixels × pixels with the day's number, with its alpha channel, and with missedMark the
// missed reminder's mark over it; the caller destroys it with DestroyIcon. nullptr when GDI fails.
[[nodiscard]] HICON CreateDayNumberIcon(int day, int pixels, bool missedMark = false);

// The icon base drawn at pixels × pixels with the missed reminder's mark over it; the caller
// destroys it with DestroyIcon. nullptr when GDI fails.
[[nodiscard]] HICON CreateMarkedIcon(HICON base, int pixels);

// Owns the icon for today: Update draws it anew when the day, the mark or the DPI changed (at
// midnight, after a clock change, when the taskbar moved to another scale) and says whether it
// did. Day 0 is the program's icon, programIcon, with the mark.
class DayNumberIcon {
public:
    DayNumberIcon() = default;
    ~DayNumberIcon();
    DayNumberIcon(const DayNumberIcon&) = delete;
    DayNumberIcon& operator=(const DayNumberIcon&) = delete;

    bool Update(int day, bool missedMark, HICON programIcon, UINT dpi);
    [[nodiscard]] HICON Handle() const { return icon_; }

private:
    HICON icon_ = nullptr;
    int day_ = 0;
    bool missedMark_ = false;
    int pixels_ = 0;
};

}  // namespace qelmora::win32ui
