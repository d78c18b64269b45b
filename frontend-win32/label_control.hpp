#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "calendarview/month_view_model.hpp"
#include "calendarview/window_layout.hpp"

// The painted text control the calendar is made of: labels, raised panels with a centred
// caption, flat buttons and the day cells. Its caption is the window text (WM_SETTEXT,
// GetWindowTextW); lines are separated by line feeds and centred vertically as a block. A press
// of the left button sends the parent WM_COMMAND with STN_CLICKED, a double-click STN_DBLCLK.
// Messages that controls send to their parent (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOREDIT) travel
// on to the label's own parent, unless a subclass of the label answers them first.
namespace qelmora::win32ui {

struct LabelLook {
    COLORREF text = RGB(0, 0, 0);
    std::optional<COLORREF> background;  // none: the label is transparent
    bool raised = false;                 // a panel's raised edge
    bool leftAligned = false;            // else centred
    HFONT font = nullptr;
};

// Made at its place in the parent, on top of the labels made before it, and shown.
HWND CreateLabel(HWND parent, int id, const RECT& place, const LabelLook& look, std::wstring_view caption);
// A label as a control of the layout table draws it: its caption, colours, alignment and a
// panel's raised edge. The window places it and gives it its font at its DPI.
HWND CreateLabel(HWND parent, int id, const layout::Control& control);

void SetLabelCaption(HWND label, std::wstring_view caption);
[[nodiscard]] std::wstring LabelCaption(HWND window);
void SetLabelBackground(HWND label, COLORREF background);
void SetLabelFont(HWND label, HFONT font);
[[nodiscard]] const LabelLook& LabelLookOf(HWND label);
// The tooltip text; the tooltip control asks for it when it shows.
void SetLabelHint(HWND label, std::wstring hint);
[[nodiscard]] const std::wstring& LabelHint(HWND label);
// A day cell's marks (today's frame, the reminder corner, the holiday badge beside the caption),
// drawn in the layout table's places and colours, scaled by the label's DPI.
void SetLabelMarks(HWND label, const DayMarks& marks);
[[nodiscard]] const DayMarks& LabelMarks(HWND label);
// A transparent label drawn over another: the one below is drawn first in its place.
void SetLabelUnderlay(HWND label, HWND underlay);

}  // namespace qelmora::win32ui
