#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QToolButton;
class QWidget;

// What every window of the Qt front-end does the same way when it is built.
namespace qelmora {

// The window in the design's palette over the given background, whatever the desktop's palette,
// with the background filled.
void FillDesignedBackground(QWidget& window, const QColor& background);

// Moves the window to the middle of the primary screen's free area (without panels).
void CentreOnScreen(QWidget& window);

// A flat button with a caption: raised only under the mouse, and never taking the keyboard focus.
[[nodiscard]] QToolButton* MakeFlatButton(QWidget* parent, QRect geometry, const QString& caption);

}  // namespace qelmora
