#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include "calendarview/window_layout.hpp"

class QLabel;
class QToolButton;
class QWidget;

// What every window of the Qt front-end does the same way when it is built.
namespace qelmora {

// The window in the design's palette over the given background, whatever the desktop's palette,
// with the background filled.
void FillDesignedBackground(QWidget& window, const QColor& background);

// Moves the window to the middle of the primary screen's free area (without panels).
void CentreOnScreen(QWidget& window);

// Whether the program runs on Qt's Wayland platform, where the compositor, not the client, places
// windows and menus.
[[nodiscard]] bool RunsOnWayland();

// Wayland has no window type by which a client could say "dialog", and a tiling compositor (sway)
// tiles every top-level window whose size may change, full-screen when it is alone. A window of
// fixed size floats at that size: on Wayland the window's present size becomes fixed; elsewhere
// nothing changes (where the window manager floats dialogs by their type, a window the user may
// resize stays resizable).
void FloatAtItsSizeOnWayland(QWidget& window);

// A flat button with a caption: raised only under the mouse, and never taking the keyboard focus.
[[nodiscard]] QToolButton* MakeFlatButton(QWidget* parent, QRect geometry, const QString& caption);

// A label of the layout table: its caption as plain text, aligned as the table says, a panel with
// a raised edge, in the table's colours.
void SetUpLayoutLabel(QLabel& label, const layout::Control& control);

// The control's background (none: transparent) and text colour (none: the toolkit's).
void SetLayoutColours(QWidget& widget, const layout::Control& control);

// Fills the widget's background with the colour; a widget already in it is left as it is.
void SetBackground(QWidget& widget, const QColor& colour);

}  // namespace qelmora
