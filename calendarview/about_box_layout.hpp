#pragma once

#include "calendarview/window_layout.hpp"

// The about box's controls, a part of the windows' layout table. Both front-ends build the box
// from it; positions are pixels at 96 DPI in the client area, fonts are in pixels.
namespace qelmora::layout {

inline constexpr Box kAboutOuter{0, 0, 476, 419};
inline constexpr Box kAboutClient{0, 0, 465, 385};
// The box's background: the colour of an active title bar in the system's scheme; where the system
// has none, that colour of the standard Windows scheme.
inline constexpr SchemeColour kAboutBackground{SystemColour::ActiveCaption, {153, 180, 209}};
inline constexpr Box kAboutText{8, 8, 449, 321};
inline constexpr Box kAboutCloseButton{184, 336, 129, 41};
// 宋体 16 px for the text and the button.
inline constexpr PixelFont kAboutFont{Face::SongTi, 16, false};

}  // namespace qelmora::layout
