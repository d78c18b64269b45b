#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include "calendarview/window_layout.hpp"

// The colours and faces the Qt windows are drawn in.
namespace qelmora::look {

[[nodiscard]] inline QColor Colour(const layout::Rgb& colour) { return {colour.red, colour.green, colour.blue}; }

// The three Windows faces the layout names. They render through the substitutes that
// InstallChineseFontSubstitutes sets up.
inline const QString kSongTi = QStringLiteral("宋体");
inline const QString kHeiTi = QStringLiteral("黑体");
inline const QString kLiShu = QStringLiteral("隶书");

// Maps 宋体, 黑体 and 隶书 to the installed Chinese faces (AR PL UMing, Noto Sans CJK SC or
// WenQuanYi Zen Hei, AR PL UKai). Call once before any widget is created.
void InstallChineseFontSubstitutes();

[[nodiscard]] QFont DesignFont(const QString& family, int points);
// The font of a face of the layout table.
[[nodiscard]] QFont FaceFont(layout::Face face, int points);
// The font of a face of the layout table at its height in pixels.
[[nodiscard]] QFont PixelFaceFont(const layout::PixelFont& font);

// A box of the layout table as a widget's geometry.
[[nodiscard]] inline QRect Place(const layout::Box& box) { return {box.left, box.top, box.width, box.height}; }

// Puts the widget in the table's place and pixel font (a font of 0 pixels: the toolkit's own).
void PlaceInFont(QWidget& widget, const layout::Box& place, const layout::PixelFont& font);

// A window's palette in its designed colours whatever the desktop's palette (dark ones included):
// the background with black text on it, grey button faces, white text boxes.
[[nodiscard]] QPalette DesignedPalette(const QColor& background);

}  // namespace qelmora::look
