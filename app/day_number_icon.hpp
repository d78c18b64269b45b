#pragma once

#include <QIcon>
#include <QImage>

// The tray icon that shows today's day number in place of the program's icon, drawn from the
// shared pixels (shell/day_number_icon_pixels.hpp), with Qt's fonts for the digits, for each size
// the tray may ask for.
namespace qelmora {

// The sizes in logical pixels that the icon holds a pixmap for: the trays' usual sizes.
inline constexpr int kDayNumberIconSizes[] = {16, 22, 24, 32, 48, 64};

// One size of the icon, drawn for size × size device pixels: at a scaled screen the caller passes
// the logical size times the scale, so that the number is drawn on the screen's own pixels instead
// of being stretched.
// With missedMark, the missed reminder's mark is drawn over it.
[[nodiscard]] QImage RenderDayNumberIcon(int day, int devicePixels, bool missedMark = false);

// The icon for day 1..31, with a pixmap for each size in kDayNumberIconSizes at the device pixel
// ratios 1 and 2 and at devicePixelRatio (the tray's screen).
[[nodiscard]] QIcon DayNumberIcon(int day, qreal devicePixelRatio = 1.0, bool missedMark = false);

// The program's own icon with the missed reminder's mark drawn over each of its sizes.
[[nodiscard]] QIcon WithMissedMark(const QIcon& icon, qreal devicePixelRatio = 1.0);

}  // namespace qelmora
