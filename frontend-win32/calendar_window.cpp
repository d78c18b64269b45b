#include "frontend-win32/calendar_window.hpp"

#include <commctrl.h>

#include <utility>

#include "calendarview/almanac_window_layout.hpp"
#include "calendarview/reminder_marks.hpp"
#include "frontend-win32/label_control.hpp"
#include "frontend-win32/message_box.hpp"
#include "frontend-win32/wide.hpp"

namespace qelmora::win32ui {
namespace {

constexpr int kUpDownMiddle = 50;  // the up-down's position never moves off it: only its direction counts

bool KeyHeld(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

bool ShiftHeld() { return KeyHeld(VK_SHIFT); }

// The 休 or 班 badge of a day cell, in the layout table's place and colours.
std::optional<LabelBadge> BadgeOf(HolidayBadge badge) {
    if (badge == HolidayBadge::None) return std::nullopt;
    const layout::Box& place = layout::kHolidayBadge;
    return LabelBadge{Wide(HolidayBadgeText(badge)),
                      Colour(badge == HolidayBadge::Off ? layout::kHolidayOffBadge : layout::kHolidayWorkBadge),
                      Colour(layout::kHolidayBadgeText),
                      place.left,
                      place.top,
                      place.width,
                      layout::kHolidayBadgeTextPixels,
                      InstalledFaceName(Face::HeiTi)};
}

LabelLook LookOf(const layout::Control& control) {
    return {Colour(control.text.value_or(layout::kBlack)),
            control.background ? std::optional<COLORREF>(Colour(*control.background)) : std::nullopt,
            control.kind == layout::Kind::Panel, control.align == layout::Align::LeftMiddle, nullptr};
}

// Tab in a query edit moves the keyboard focus on round the calendar panel and the two edits,
// instead of being typed into the edit.
LRESULT CALLBACK QueryEditKeys(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR owner) {
    if (message == WM_KEYDOWN && wParam == VK_TAB) {
        static_cast<CalendarWindow*>(reinterpret_cast<void*>(owner))->MoveFocus(edit, ShiftHeld());
        return 0;
    }
    // Enter in either box applies the query as the button does.
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        static_cast<CalendarWindow*>(reinterpret_cast<void*>(owner))->ApplyQuery();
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

LocalDateTime CalendarWindow::SystemClock() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

CalendarWindow::CalendarWindow(Clock clock)
    : presenter_(*this, {std::move(clock), {}, {}, {}}) {}

void CalendarWindow::BuildCalendarWindow(HWND host, int top, int left) {
    static const bool controlsReady = [] {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)controlsReady;
    dpi_ = WindowDpi(host);
    editBrush_ = CreateSolidBrush(Colour(*layout::kYearEdit.background));
    BuildPanels(host, top, left);
    BuildUpDowns();
    BuildYearAndMonthPanels();
    BuildButtons();
    BuildDayCells();
    BuildDetailLabels();
    BuildQueryBox();
    BuildTooltips();
    BuildHolidayNotice(host, top, left);
    Almanac = std::make_unique<AlmanacWindow>(GetAncestor(host, GA_ROOT));
    presenter_.SetAlmanac(&Almanac->Presenter());
    presenter_.Start();
    SetFocus(CalendarControls[control::CalendarPanel]);
}

void CalendarWindow::FocusCalendar() {
    if (CalendarControls[control::CalendarPanel] != nullptr) SetFocus(CalendarControls[control::CalendarPanel]);
}

HWND CalendarWindow::Place(HWND window, const layout::Box& design, Face face, int points) {
    placed_.push_back({window, design, face, points});
    const RECT place = Scaled(design, dpi_);
    SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (points > 0) {
        wchar_t name[32] = {};
        GetClassNameW(window, name, 32);
        HFONT font = fonts_.Get(face, points, dpi_);
        if (lstrcmpW(name, kLabelClassName) == 0) {
            SetLabelText(window, LabelTextColour(window), font);
        } else {
            SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        }
    }
    return window;
}

HWND CalendarWindow::MakeLabel(HWND parent, int id, const layout::Control& control) {
    HWND label = CreateLabel(parent, id, {}, LookOf(control), Wide(control.caption));
    return Place(label, control.place, control.face, control.points);
}

// Below the calendar panel, on the host; hidden while there is nothing to say.
void CalendarWindow::BuildHolidayNotice(HWND host, int top, int left) {
    constexpr int kHolidayNoticeId = kControlIdBase + 5;
    layout::Control design = layout::kHolidayNotice;
    design.place.left += left;
    design.place.top += top;
    HolidayNotice = MakeLabel(host, kHolidayNoticeId, design);
    ShowWindow(HolidayNotice, SW_HIDE);
}

void CalendarWindow::ApplyDpi(UINT dpi) {
    if (dpi == dpi_) return;
    dpi_ = dpi;
    const std::vector<Placed> placed = std::exchange(placed_, {});
    for (const Placed& item : placed) Place(item.window, item.design, item.face, item.points);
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
    if (LabelFont(cell) != font || LabelTextColour(cell) != Colour(layout::kLeapYearText)) {
        SetLabelText(cell, Colour(layout::kLeapYearText), font);
    }
}

void CalendarWindow::BuildPanels(HWND host, int top, int left) {
    layout::Control design = layout::kCalendarPanel;
    design.place.left = left;
    design.place.top = top;
    HWND panel = MakeLabel(host, kControlIdBase + control::CalendarPanel, design);
    SetWindowLongPtrW(panel, GWL_STYLE, GetWindowLongPtrW(panel, GWL_STYLE) | WS_CLIPCHILDREN | WS_TABSTOP);
    SetLabelMessageHandler(panel, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        return PanelMessage(window, message, wParam, lParam);
    });
    CalendarControls[control::CalendarPanel] = panel;
    CalendarControls[control::YearNamePanel] = MakeLabel(panel, kControlIdBase + control::YearNamePanel, layout::kYearNamePanel);
}

void CalendarWindow::BuildUpDowns() {
    HWND panel = CalendarControls[control::CalendarPanel];
    const std::array<std::pair<int, layout::Control>, 2> places{
        {{YearUpDown, layout::kYearUpDown}, {MonthUpDown, layout::kMonthUpDown}}};
    for (const auto& [slot, design] : places) {
        HWND upDown = CreateWindowExW(0, UPDOWN_CLASSW, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, panel,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kUpDownIdBase + slot)),
                                      GetModuleHandleW(nullptr), nullptr);
        SendMessageW(upDown, UDM_SETRANGE32, 0, 2 * kUpDownMiddle);
        SendMessageW(upDown, UDM_SETPOS32, 0, kUpDownMiddle);
        CalendarUpDowns[static_cast<std::size_t>(slot)] = Place(upDown, design.place, design.face, 0);
    }
}

void CalendarWindow::BuildYearAndMonthPanels() {
    HWND panel = CalendarControls[control::CalendarPanel];
    CalendarControls[control::YearPanel] = MakeLabel(panel, kControlIdBase + control::YearPanel, layout::kYearPanel);
    CalendarControls[control::MonthPanel] = MakeLabel(panel, kControlIdBase + control::MonthPanel, layout::kMonthPanel);
}

void CalendarWindow::BuildButtons() {
    HWND panel = CalendarControls[control::CalendarPanel];
    for (int column = 0; column < 7; ++column) {
        const int slot = button::FirstWeekdayHeading + column;
        CalendarButtons[static_cast<std::size_t>(slot)] = MakeLabel(panel, kButtonIdBase + slot, layout::WeekdayHeading(column));
    }
    CalendarButtons[button::TodayButton] = MakeLabel(panel, kButtonIdBase + button::TodayButton, layout::kTodayButton);
}

void CalendarWindow::BuildDayCells() {
    HWND panel = CalendarControls[control::CalendarPanel];
    for (int index = 0; index < kDayCellCount; ++index) {
        CalendarCells[static_cast<std::size_t>(index)] = MakeLabel(panel, kCellIdBase + index, layout::DayCell(index));
    }
}

void CalendarWindow::BuildDetailLabels() {
    HWND panel = CalendarControls[control::CalendarPanel];
    for (const layout::Slotted& label : layout::kDetailLabels) {
        CalendarCells[static_cast<std::size_t>(label.slot)] = MakeLabel(panel, kCellIdBase + label.slot, label.control);
    }
    SetLabelUnderlay(CalendarCells[cell::DayNumberLabel], CalendarCells[cell::DayNumberShadowLabel]);
}

void CalendarWindow::BuildQueryBox() {
    HWND queryPanel = MakeLabel(CalendarControls[control::CalendarPanel], kControlIdBase + control::QueryPanel, layout::kQueryPanel);
    SetWindowLongPtrW(queryPanel, GWL_STYLE, GetWindowLongPtrW(queryPanel, GWL_STYLE) | WS_CLIPCHILDREN);
    CalendarControls[control::QueryPanel] = queryPanel;
    const std::array<std::pair<int, layout::Control>, 2> edits{{{YearEdit, layout::kYearEdit}, {MonthEdit, layout::kMonthEdit}}};
    for (const auto& [slot, design] : edits) {
        HWND edit = CreateWindowExW(0, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                    queryPanel, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditIdBase + slot)),
                                    GetModuleHandleW(nullptr), nullptr);
        CalendarEdits[static_cast<std::size_t>(slot)] = Place(edit, design.place, design.face, design.points);
        SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
        SetWindowSubclass(edit, QueryEditKeys, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    CalendarButtons[button::ApplyButton] = MakeLabel(queryPanel, kButtonIdBase + button::ApplyButton, layout::kApplyButton);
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
        return reinterpret_cast<LRESULT>(editBrush_);
    }
    case WM_TIMER:
        if (wParam == kClockTimerId) presenter_.ClockTick();
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(panel);
        return 0;
    case WM_CONTEXTMENU:
        // A right-click on a day cell, which the cell passes on to the panel.
        for (int index = 0; index < kDayCellCount; ++index) {
            if (reinterpret_cast<HWND>(wParam) == CalendarCells[static_cast<std::size_t>(index)]) {
                presenter_.DayCellRightClick(index);
                return 0;
            }
        }
        return std::nullopt;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        if (wParam == VK_TAB) {
            MoveFocus(panel, ShiftHeld());
            return 0;
        }
        if (CalendarKeyPress(static_cast<UINT>(wParam))) return 0;
        return std::nullopt;
    case WM_DESTROY:
        KillTimer(panel, kClockTimerId);
        if (editBrush_ != nullptr) DeleteObject(std::exchange(editBrush_, nullptr));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void CalendarWindow::ControlCommand(int id, WORD code) {
    if (id >= kCellIdBase && id < kCellIdBase + kDayCellCount) {
        // A click on the grid gives the keys back to the calendar.
        SetFocus(CalendarControls[control::CalendarPanel]);
        if (code == STN_CLICKED) presenter_.DayCellClick(id - kCellIdBase);
        if (code == STN_DBLCLK) presenter_.DayCellDoubleClick(id - kCellIdBase);
        return;
    }
    if (code != STN_CLICKED) return;
    if (id == kCellIdBase + cell::OfficerLabel) presenter_.AlmanacLineClick();
    if (id == kButtonIdBase + button::TodayButton) presenter_.GoToToday();
    if (id == kButtonIdBase + button::ApplyButton) ApplyQuery();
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

bool CalendarWindow::CalendarKeyPress(UINT virtualKey) {
    const std::optional<CalendarKey> key = CalendarKeyOf(virtualKey);
    return key && presenter_.KeyPress(*key);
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
        SetLabelFrame(label, cellView.today ? std::optional<LabelFrame>(LabelFrame{kTodayFrame, kTodayFrameWidth}) : std::nullopt);
        SetLabelCornerMark(label, cellView.reminderMark ? std::optional<COLORREF>(clReminderMark) : std::nullopt);
        SetLabelBadge(label, BadgeOf(cellView.holidayBadge));
    }
    FitLeapYearCell();
    SetLabelCaption(CalendarControls[control::YearNamePanel], Wide(view.yearName));
    SetLabelCaption(CalendarCells[cell::DogDaysAnnouncementLabel], Wide(view.dogDaysAnnouncement));
    SetLabelCaption(CalendarCells[cell::NineNinesAnnouncementLabel], Wide(view.nineNinesAnnouncement));
}

void CalendarWindow::ShowHolidayNotice(const std::string& text) {
    SetLabelCaption(HolidayNotice, Wide(text));
    ShowWindow(HolidayNotice, text.empty() ? SW_HIDE : SW_SHOWNA);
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
    SetLabelBackground(CalendarCells[static_cast<std::size_t>(cell)], highlighted ? clInactiveCaptionText : clSilver);
}

}  // namespace qelmora::win32ui
