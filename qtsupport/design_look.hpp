#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

// The colours and faces the calendar window is drawn in.
namespace qelmora::look {

inline const QColor clGreen{0, 128, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clBlack{0, 0, 0};
inline const QColor clRed{255, 0, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clYellow{255, 255, 0};
inline const QColor clSilver{192, 192, 192};
// The border colour of an active window: a warm light grey, the window's own background.
inline const QColor clActiveBorder{212, 208, 200};
// The selected day's background. A light amber: the day cells keep black text, which must stay
// readable on it, and it must stand out clearly among the silver cells around it.
inline const QColor clInactiveCaptionText{255, 196, 64};
// The corner of a day that holds a reminder: a deep red that stands out on the silver cells and
// on the amber selection alike.
inline const QColor clReminderMark{200, 0, 40};
// Today's cell is framed in blue: at least 4.5:1 against both the silver cells and the amber
// selection, and apart from the black text.
inline const QColor kTodayFrame{0, 0, 255};
inline constexpr int kTodayFrameWidth = 2;
// The weekday headings on the green panel and 设定查询年月 on the grey query box: the designed
// red moved by the least (in CIELAB) that gives 3:1 contrast against the background, from
// 1.28:1 and 2.6:1.
inline const QColor kWeekdayHeadingText{255, 184, 115};
inline const QColor kApplyButtonText{234, 0, 0};

// The three Windows faces the layout names. They render through the substitutes that
// InstallChineseFontSubstitutes sets up.
inline const QString kSongTi = QStringLiteral("宋体");
inline const QString kHeiTi = QStringLiteral("黑体");
inline const QString kLiShu = QStringLiteral("隶书");

// Maps 宋体, 黑体 and 隶书 to the installed Chinese faces (AR PL UMing, Noto Sans CJK SC or
// WenQuanYi Zen Hei, AR PL UKai). Call once before any widget is created.
void InstallChineseFontSubstitutes();

[[nodiscard]] QFont DesignFont(const QString& family, int points);

// A window's palette in its designed colours whatever the desktop's palette (dark ones included):
// the background with black text on it, grey button faces, white text boxes.
[[nodiscard]] QPalette DesignedPalette(const QColor& background);

}  // namespace qelmora::look
