#include "frontend-win32/calendar_window.hpp"

#include <commctrl.h>

#include <span>

#include "calendarview/almanac_window_layout.hpp"
#include "calendarview/reminder_marks.hpp"
#include "frontend-win32/dialog_controls.hpp"
#include "frontend-win32/label_control.hpp"
#include "frontend-win32/message_box.hpp"
#include "platform/win32/wide_text.hpp"

namespace qelmora::win32ui {
namespace {

using platform::win32::Narrow;
using platform::win32::Wide;

// A control's identifier: its slot plus its table's base (in the order of layout::Table).
constexpr int IdOf(layout::Table table, int slot) {
    constexpr std::array<int, 5> kIdBases{1000, 1200, 1300, 1400, 1500};
    return kIdBases[static_cast<std::size_t>(table)] + slot;
}
constexpr int kFirstCellId = IdOf(layout::Table::Cells, 0);

constexpr int kUpDownMiddle = 50;  // the up-down's position never moves off it: only its direction counts

bool KeyHeld(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

bool ShiftHeld() { return KeyHeld(VK_SHIFT); }

// Tab in a query edit moves the keyboard focus on round the calendar panel and the two edits,
// instead of being typed into the edit.
LRESULT CALLBACK QueryEditKeys(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR owner) {
    auto* calendar = reinterpret_cast<CalendarWindow*>(owner);
    if (message == WM_KEYDOWN && wParam == VK_TAB) {
        calendar->MoveFocus(edit, ShiftHeld());
        return 0;
    }
    // Enter in either box applies the query as the button does.
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        calendar->ApplyQuery();
        return 0;
    }
    if (message == WM_CHAR && (wParam == L'\t' || wParam == L'\r')) return 0;
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

std::optional<CalendarKey> CalendarKeyOf(UINT virtualKey) {
    for (int modifier : {VK_CONTROL, VK_MENU, VK_SHIFT, VK_LWIN, VK_RWIN}) {
        if (KeyHeld(modifier)) return std::nullopt;
    }
    switch (virtualKey) {
    case VK_LEFT: return CalendarKey::Left;
    case VK_RIGHT: return CalendarKey::Right;
    case VK_UP: return CalendarKey::Up;
    case VK_DOWN: return CalendarKey::Down;
    case VK_PRIOR: return CalendarKey::PageUp;
    case VK_NEXT: return CalendarKey::PageDown;
    case VK_HOME: return CalendarKey::Home;
    case VK_RETURN: return CalendarKey::Enter;
    case VK_ESCAPE: return CalendarKey::Escape;
    default: return std::nullopt;
    }
}

void CalendarWindow::BuildCalendarWindow(HWND host, int top, int left) {
    static const bool controlsReady = [] {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)controlsReady;
    dpi_ = WindowDpi(host);
    panelCorner_ = {left, top};
    for (const layout::CalendarPart& part : layout::CalendarParts()) MakePart(host, part);
    ConnectControls();
    BuildTooltips();
    Almanac = std::make_unique<AlmanacWindow>(GetAncestor(host, GA_ROOT));
    presenter_.SetAlmanac(&Almanac->Presenter());
    presenter_.Start();
    SetFocus(CalendarControls[control::CalendarPanel]);
}

void CalendarWindow::FocusCalendar() {
    if (CalendarControls[control::CalendarPanel] != nullptr) SetFocus(CalendarControls[control::CalendarPanel]);
}

HWND& CalendarWindow::Slot(layout::Table table, int slot) {
    // In the order of layout::Table.
    const std::array<std::span<HWND>, 5> tables{CalendarCells, CalendarControls, CalendarButtons, CalendarUpDowns, CalendarEdits};
    return tables[static_cast<std::size_t>(table)][static_cast<std::size_t>(slot)];
}

// Labels, panels and flat buttons are painted labels; the up-downs and the query edits are the
// system's controls.
void CalendarWindow::MakePart(HWND host, const layout::CalendarPart& part) {
    HWND parent = host;
    if (part.parent != layout::Parent::Host) {
        parent = CalendarControls[part.parent == layout::Parent::QueryPanel ? control::QueryPanel : control::CalendarPanel];
    }
    const int id = IdOf(part.table, part.slot);
    HWND& made = Slot(part.table, part.slot);
    const bool upDown = part.control.kind == layout::Kind::UpDown;
    if (upDown || part.control.kind == layout::Kind::Edit) {
        made = CreateWindowExW(0, upDown ? UPDOWN_CLASSW : WC_EDITW, L"",
                               WS_CHILD | WS_VISIBLE | (upDown ? WS_CLIPSIBLINGS : WS_TABSTOP | ES_AUTOHSCROLL), 0, 0, 0, 0,
                               parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    } else {
        made = CreateLabel(parent, id, part.control);
    }
    Place(part);
}

// The control in its place and font for the present DPI.
void CalendarWindow::Place(const layout::CalendarPart& part) {
    HWND window = Slot(part.table, part.slot);
    layout::Box design = part.control.place;
    if (part.parent == layout::Parent::Host) {
        design.left += panelCorner_.x;
        design.top += panelCorner_.y;
    }
    PlaceControl(window, design, dpi_);
    if (part.control.points == 0) return;
    HFONT font = fonts_.Get(part.control.face, part.control.points, dpi_);
    if (part.control.kind == layout::Kind::Edit) {
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    } else {
        SetLabelFont(window, font);
    }
}

// The panels clip their children and hear the controls on them; Tab and Enter in a query edit
// are the calendar's; the up-downs' position stays in the middle of their range.
void CalendarWindow::ConnectControls() {
    HWND panel = CalendarControls[control::CalendarPanel];
    SetWindowLongPtrW(panel, GWL_STYLE, GetWindowLongPtrW(panel, GWL_STYLE) | WS_CLIPCHILDREN | WS_TABSTOP);
    SetWindowSubclass(panel, PanelProcedure, 1, reinterpret_cast<DWORD_PTR>(this));
    HWND queryPanel = CalendarControls[control::QueryPanel];
    SetWindowLongPtrW(queryPanel, GWL_STYLE, GetWindowLongPtrW(queryPanel, GWL_STYLE) | WS_CLIPCHILDREN);
    for (HWND edit : {CalendarEdits[YearEdit], CalendarEdits[MonthEdit]}) {
        SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
        SetWindowSubclass(edit, QueryEditKeys, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    for (HWND upDown : {CalendarUpDowns[YearUpDown], CalendarUpDowns[MonthUpDown]}) {
        SendMessageW(upDown, UDM_SETRANGE32, 0, 2 * kUpDownMiddle);
        SendMessageW(upDown, UDM_SETPOS32, 0, kUpDownMiddle);
    }
    SetLabelUnderlay(CalendarCells[cell::DayNumberLabel], CalendarCells[cell::DayNumberShadowLabel]);
    // Below the calendar panel, on the host; hidden while there is nothing to say.
    ShowWindow(CalendarControls[control::HolidayNotice], SW_HIDE);
}

void CalendarWindow::ApplyDpi(UINT dpi) {
    if (dpi == dpi_) return;
    dpi_ = dpi;
    for (const layout::CalendarPart& part : layout::CalendarParts()) Place(part);
    if (Tooltip != nullptr) SendMessageW(Tooltip, TTM_SETMAXTIPWIDTH, 0, Scaled(layout::kDayTooltipWidth, dpi_));
    // The leap-year cell has a face of its own, fitted to its text.
    FitLeapYearCell();
}

// The leap-year text in its face and colour, as large as the layout allows while its two lines
// (" 闰 " over "4月") fit the cell whole at the face's own line spacing, so they never touch.
void CalendarWindow::FitLeapYearCell() {
    HWND cell = CalendarCells[kLeapYearCell];
    const std::wstring caption = LabelCaption(cell);
    RECT room{};
    GetClientRect(cell, &room);
    HDC dc = GetDC(cell);
    HFONT font = nullptr;
    for (int points = layout::kLeapYearPoints; points >= layout::kLeapYearSmallestPoints; --points) {
        font = fonts_.Get(layout::kLeapYearFace, points, dpi_);
        const HGDIOBJ old = SelectObject(dc, font);
        RECT needed = room;
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed, DT_CALCRECT | DT_NOPREFIX | DT_CENTER);
        SelectObject(dc, old);
        if (needed.bottom - needed.top <= room.bottom && needed.right - needed.left <= room.right) break;
    }
    ReleaseDC(cell, dc);
    SetLabelFont(cell, font);
}

// Each day cell shows its tooltip (festivals, the seasonal hint, the reminders of its day); the
// tooltip asks the panel for the text each time it shows. Its lines are separated by line feeds.
void CalendarWindow::BuildTooltips() {
    HWND panel = CalendarControls[control::CalendarPanel];
    Tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0,
                              panel, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(Tooltip, TTM_SETMAXTIPWIDTH, 0, Scaled(layout::kDayTooltipWidth, dpi_));
    const auto addTool = [&](HWND label) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = panel;
        tool.uId = reinterpret_cast<UINT_PTR>(label);
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(Tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    };
    for (int index = 0; index < kDayCellCount; ++index) addTool(CalendarCells[static_cast<std::size_t>(index)]);
    // The almanac line says that a click on it opens the almanac.
    SetLabelHint(CalendarCells[cell::OfficerLabel], Wide(layout::kAlmanacLineTip));
    addTool(CalendarCells[cell::OfficerLabel]);
}

LRESULT CALLBACK CalendarWindow::PanelProcedure(HWND panel, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                DWORD_PTR owner) {
    const std::optional<LRESULT> answer = reinterpret_cast<CalendarWindow*>(owner)->PanelMessage(panel, message, wParam, lParam);
    return answer ? *answer : DefSubclassProc(panel, message, wParam, lParam);
}

std::optional<LRESULT> CalendarWindow::PanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        ControlCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == UDN_DELTAPOS) {
            const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
            const StepDirection direction = change->iDelta > 0 ? StepDirection::Up : StepDirection::Down;
            if (header->hwndFrom == CalendarUpDowns[YearUpDown]) presenter_.YearStep(direction);
            if (header->hwndFrom == CalendarUpDowns[MonthUpDown]) presenter_.MonthStep(direction);
            return TRUE;  // the position stays in the middle
        }
        if (header->code == TTN_GETDISPINFOW) {
            auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
            hintBuffer_ = LabelHint(reinterpret_cast<HWND>(header->idFrom));
            info->lpszText = hintBuffer_.data();
            return 0;
        }
        return 0;
    }
    case WM_CTLCOLOREDIT: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, Colour(*layout::kYearEdit.text));
        SetBkColor(dc, Colour(*layout::kYearEdit.background));
        SetDCBrushColor(dc, Colour(*layout::kYearEdit.background));
        return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
    }
    case WM_TIMER:
        if (wParam == kClockTimerId) presenter_.ClockTick();
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(panel);
        return 0;
    case WM_CONTEXTMENU:
        // A right-click on a day cell, which the cell passes on to the panel.
        if (const int cell = GetDlgCtrlID(reinterpret_cast<HWND>(wParam)) - kFirstCellId; cell >= 0 && cell < kDayCellCount) {
            presenter_.DayCellRightClick(cell);
            return 0;
        }
        return std::nullopt;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        if (wParam == VK_TAB) {
            MoveFocus(panel, ShiftHeld());
            return 0;
        }
        if (const std::optional<CalendarKey> key = CalendarKeyOf(static_cast<UINT>(wParam)); key && presenter_.KeyPress(*key)) {
            return 0;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void CalendarWindow::ControlCommand(int id, WORD code) {
    if (id >= kFirstCellId && id < kFirstCellId + kDayCellCount) {
        // A click on the grid gives the keys back to the calendar.
        SetFocus(CalendarControls[control::CalendarPanel]);
        if (code == STN_CLICKED) presenter_.DayCellClick(id - kFirstCellId);
        if (code == STN_DBLCLK) presenter_.DayCellDoubleClick(id - kFirstCellId);
        return;
    }
    if (code != STN_CLICKED) return;
    if (id == IdOf(layout::Table::Cells, cell::OfficerLabel)) presenter_.AlmanacLineClick();
    if (id == IdOf(layout::Table::Buttons, button::TodayButton)) presenter_.GoToToday();
    if (id == IdOf(layout::Table::Buttons, button::ApplyButton)) ApplyQuery();
}

void CalendarWindow::MoveFocus(HWND from, bool backwards) {
    const std::array<HWND, 3> ring{CalendarControls[control::CalendarPanel], CalendarEdits[YearEdit], CalendarEdits[MonthEdit]};
    std::size_t at = 0;
    while (at < ring.size() && ring[at] != from) ++at;
    const std::size_t next = backwards ? (at + ring.size() - 1) % ring.size() : (at + 1) % ring.size();
    SetFocus(ring[next]);
}

void CalendarWindow::ApplyQuery() {
    presenter_.ApplyQuery(Narrow(LabelCaption(CalendarEdits[YearEdit])), Narrow(LabelCaption(CalendarEdits[MonthEdit])));
}

void CalendarWindow::ShowYearAndMonth(const std::string& yearCaption, const std::string& monthCaption) {
    SetLabelCaption(CalendarControls[control::YearPanel], Wide(yearCaption));
    SetLabelCaption(CalendarControls[control::MonthPanel], Wide(monthCaption));
}

void CalendarWindow::RenderMonthView(const MonthView& view) {
    for (int index = 0; index < kDayCellCount; ++index) {
        const DayCellView& cellView = view.cells[static_cast<std::size_t>(index)];
        HWND label = CalendarCells[static_cast<std::size_t>(index)];
        SetDayCellHighlight(index, cellView.highlighted);
        SetLabelCaption(label, Wide(cellView.caption));
        SetLabelHint(label, Wide(DayCellTooltip(cellView)));
        SetLabelMarks(label, MarksOf(cellView));
    }
    FitLeapYearCell();
    SetLabelCaption(CalendarControls[control::YearNamePanel], Wide(view.yearName));
    SetLabelCaption(CalendarCells[cell::DogDaysAnnouncementLabel], Wide(view.dogDaysAnnouncement));
    SetLabelCaption(CalendarCells[cell::NineNinesAnnouncementLabel], Wide(view.nineNinesAnnouncement));
    SetLabelCaption(CalendarControls[control::HolidayNotice], Wide(view.holidayNotice));
    ShowWindow(CalendarControls[control::HolidayNotice], view.holidayNotice.empty() ? SW_HIDE : SW_SHOWNA);
}

void CalendarWindow::RenderDayDetail(const DayDetail& detail) {
    for (const layout::SlotCaption& label : layout::DetailCaptions(detail)) {
        SetLabelCaption(CalendarCells[static_cast<std::size_t>(label.slot)], Wide(*label.caption));
    }
}

void CalendarWindow::HighlightDayCell(int cell) {
    for (int index = 0; index < kSelectableCellCount; ++index) SetDayCellHighlight(index, index == cell);
    UpdateWindow(CalendarCells[static_cast<std::size_t>(cell)]);
}

void CalendarWindow::SetClockTexts(const ClockTexts& texts) {
    SetLabelCaption(CalendarCells[cell::SecondsLabel], Wide(texts.seconds));
    SetLabelCaption(CalendarCells[cell::ClockLabel], Wide(texts.clock));
}

void CalendarWindow::ShowMessage(const presenter::UserMessage& message) {
    ShowMessageBox(GetAncestor(CalendarControls[control::CalendarPanel], GA_ROOT), ToWindowsMessage(message));
}

void CalendarWindow::StartClockTimer(int intervalMilliseconds) {
    SetTimer(CalendarControls[control::CalendarPanel], kClockTimerId, static_cast<UINT>(intervalMilliseconds), nullptr);
}

void CalendarWindow::SetDayCellHighlight(int cell, bool highlighted) {
    SetLabelBackground(CalendarCells[static_cast<std::size_t>(cell)], highlighted ? Colour(layout::kSelectedDay) : Colour(layout::kSilver));
}

}  // namespace qelmora::win32ui
