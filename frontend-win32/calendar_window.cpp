#include "frontend-win32/calendar_window.hpp"

#include <commctrl.h>

#include <string_view>
#include <utility>

#include "calendarview/query_parser.hpp"
#include "calendarview/reminder_marks.hpp"
#include "frontend-win32/label_control.hpp"
#include "frontend-win32/wide.hpp"

namespace qelmora::win32ui {
namespace {

constexpr UINT kClockInterval = 999;  // not 1000, so that no second of the clock is skipped
constexpr int kCalendarPanelWidth = 550;
constexpr int kCalendarPanelHeight = 380;
constexpr int kCellPitchAcross = 50;
constexpr int kCellPitchDown = 41;
constexpr int kCellWidth = 48;
constexpr int kCellHeight = 39;
constexpr int kUpDownWidth = 17;
constexpr std::wstring_view kWeekdayHeadings = L"星期日星期一星期二星期三星期四星期五星期六";
constexpr int kTooltipWidth = 320;  // wide enough for a festival and a reminder line; longer lines wrap
constexpr int kUpDownMiddle = 50;  // the up-down's position never moves off it: only its direction counts

RECT Box(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

bool ShiftHeld() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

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

LocalDateTime CalendarWindow::SystemClock() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

CalendarWindow::CalendarWindow(Clock clock) : clock_(std::move(clock)) { CaptureToday(); }

void CalendarWindow::CaptureToday() {
    const LocalDateTime now = clock_();
    today_ = DayOf(now);
    const TodayTexts today = TodayTextsOf(now);
    TodayYear = today.year;
    TodayMonth = today.month;
    TodayDay = today.day;
}

void CalendarWindow::BuildCalendarWindow(HWND host, int top, int left) {
    static const bool controlsReady = [] {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)controlsReady;
    dpi_ = WindowDpi(host);
    editBrush_ = CreateSolidBrush(clBlack);
    BuildPanels(host, top, left);
    BuildUpDowns();
    BuildYearAndMonthPanels();
    BuildClockTimer();
    BuildButtons();
    BuildDayCells();
    BuildDetailLabels();
    BuildQueryBox();
    BuildTooltips();
    SelectedDay = std::stoi(TodayDay);
    shown_ = ShownMonthOfToday(std::stoi(TodayYear), std::stoi(TodayMonth));
    RefreshMonthView();
    SetFocus(CalendarControls[control::CalendarPanel]);
}

HWND CalendarWindow::Place(HWND window, const RECT& design, Face face, int points) {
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

void CalendarWindow::ApplyDpi(UINT dpi) {
    if (dpi == dpi_) return;
    dpi_ = dpi;
    const std::vector<Placed> placed = std::exchange(placed_, {});
    for (const Placed& item : placed) Place(item.window, item.design, item.face, item.points);
    if (Tooltip != nullptr) SendMessageW(Tooltip, TTM_SETMAXTIPWIDTH, 0, Scaled(kTooltipWidth, dpi_));
    // The leap-year cell has a face of its own, set by the month view.
    RefreshMonthView();
}

void CalendarWindow::BuildPanels(HWND host, int top, int left) {
    HWND panel = CreateLabel(host, kControlIdBase + control::CalendarPanel, {}, {clBlack, clGreen, true, false, nullptr}, L"");
    SetWindowLongPtrW(panel, GWL_STYLE, GetWindowLongPtrW(panel, GWL_STYLE) | WS_CLIPCHILDREN | WS_TABSTOP);
    Place(panel, Box(left, top, kCalendarPanelWidth, kCalendarPanelHeight), Face::SongTi, 0);
    SetLabelMessageHandler(panel, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        return PanelMessage(window, message, wParam, lParam);
    });
    CalendarControls[control::CalendarPanel] = panel;
    HWND yearName = CreateLabel(panel, kControlIdBase + control::YearNamePanel, {}, {clBlue, clWhite, true, false, nullptr}, L"");
    CalendarControls[control::YearNamePanel] = Place(yearName, Box(10, 10, 120, 30), Face::LiShu, 18);
}

void CalendarWindow::BuildUpDowns() {
    HWND panel = CalendarControls[control::CalendarPanel];
    const std::array<std::pair<int, int>, 2> places{{{YearUpDown, 200}, {MonthUpDown, 250}}};
    for (const auto& [slot, left] : places) {
        HWND upDown = CreateWindowExW(0, UPDOWN_CLASSW, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, panel,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kUpDownIdBase + slot)),
                                      GetModuleHandleW(nullptr), nullptr);
        SendMessageW(upDown, UDM_SETRANGE32, 0, 2 * kUpDownMiddle);
        SendMessageW(upDown, UDM_SETPOS32, 0, kUpDownMiddle);
        CalendarUpDowns[static_cast<std::size_t>(slot)] = Place(upDown, Box(left, 10, kUpDownWidth, 30), Face::SongTi, 0);
    }
}

void CalendarWindow::BuildYearAndMonthPanels() {
    HWND panel = CalendarControls[control::CalendarPanel];
    const LabelLook look{clWhite, clBlack, true, false, nullptr};
    CalendarControls[control::YearPanel] =
        Place(CreateLabel(panel, kControlIdBase + control::YearPanel, {}, look, Wide(TodayYear)), Box(147, 10, 50, 30),
              Face::LiShu, 16);
    CalendarControls[control::MonthPanel] =
        Place(CreateLabel(panel, kControlIdBase + control::MonthPanel, {}, look, Wide(TodayMonth)), Box(220, 10, 27, 30),
              Face::LiShu, 16);
}

void CalendarWindow::BuildClockTimer() { SetTimer(CalendarControls[control::CalendarPanel], kClockTimerId, kClockInterval, nullptr); }

void CalendarWindow::BuildButtons() {
    HWND panel = CalendarControls[control::CalendarPanel];
    for (int column = 0; column < 7; ++column) {
        const std::wstring_view heading = kWeekdayHeadings.substr(static_cast<std::size_t>(column) * 3, 3);
        const int slot = button::FirstWeekdayHeading + column;
        HWND label = CreateLabel(panel, kButtonIdBase + slot, {}, {kWeekdayHeadingText, std::nullopt, false, false, nullptr}, heading);
        CalendarButtons[static_cast<std::size_t>(slot)] =
            Place(label, Box(10 + kCellPitchAcross * column, 48, 50, 30), Face::HeiTi, 10);
    }
    HWND today = CreateLabel(panel, kButtonIdBase + button::TodayButton, {}, {clBlack, std::nullopt, false, false, nullptr}, L"今天");
    CalendarButtons[button::TodayButton] = Place(today, Box(290, 10, 70, 30), Face::LiShu, 18);
}

void CalendarWindow::BuildDayCells() {
    HWND panel = CalendarControls[control::CalendarPanel];
    for (int index = 0; index < kDayCellCount; ++index) {
        HWND cell = CreateLabel(panel, kCellIdBase + index, {}, {clBlack, clActiveBorder, false, false, nullptr}, L"");
        CalendarCells[static_cast<std::size_t>(index)] =
            Place(cell,
                  Box(10 + kCellPitchAcross * (index % 7), 80 + kCellPitchDown * (index / 7), kCellWidth, kCellHeight),
                  Face::SongTi, 10);
    }
}

void CalendarWindow::BuildDetailLabels() {
    HWND panel = CalendarControls[control::CalendarPanel];
    const auto place = [&](int index, RECT design, Face face, int points, COLORREF text, std::optional<COLORREF> background,
                           bool left, std::wstring_view caption) {
        HWND label = CreateLabel(panel, kCellIdBase + index, {}, {text, background, false, left, nullptr}, caption);
        CalendarCells[static_cast<std::size_t>(index)] = Place(label, design, face, points);
    };
    // Created in this order: where labels overlap, the later one is drawn over the earlier.
    place(cell::DateLabel, Box(363, 55, 185, 20), Face::HeiTi, 15, clYellow, clGreen, false, L"8888-88-88 星期日");
    place(cell::DayNumberShadowLabel, Box(363, 80, 185, 55), Face::HeiTi, 45, clBlack, clGreen, false, L"00");
    place(cell::DayNumberLabel, Box(361, 78, 185, 55), Face::HeiTi, 45, clRed, std::nullopt, false, L"00");
    SetLabelUnderlay(CalendarCells[cell::DayNumberLabel], CalendarCells[cell::DayNumberShadowLabel]);
    place(cell::LunarDateLabel, Box(363, 135, 185, 25), Face::HeiTi, 12, clYellow, clGreen, false, L"农历某年 某月 某日");
    place(cell::TermLabel, Box(363, 160, 185, 25), Face::HeiTi, 12, clYellow, clGreen, false, L"节气 数九");
    place(cell::DayStemBranchLabel, Box(485, 105, 50, 25), Face::HeiTi, 12, clWhite, clGreen, false, L"天干日");
    place(cell::MonthStemBranchLabel, Box(375, 105, 50, 25), Face::HeiTi, 12, clWhite, clGreen, false, L"天干月");
    place(cell::OfficerLabel, Box(30, 330, 310, 40), Face::HeiTi, 12, clBlue, clWhite, true, L"12建星");
    place(cell::NineNinesAnnouncementLabel, Box(363, 225, 185, 20), Face::SongTi, 12, clBlue, clWhite, false,
          L"冬至开始，数九了");
    place(cell::ClockLabel, Box(363, 13, 185, 25), Face::LiShu, 12, clWhite, clBlack, false, L"现在时刻     ");
    place(cell::SecondsLabel, Box(519, 13, 23, 25), Face::LiShu, 12, clWhite, clBlack, false, L"");
    place(cell::DogDaysAnnouncementLabel, Box(363, 195, 185, 20), Face::SongTi, 12, clWhite, clRed, false, L"今年三伏天");
}

void CalendarWindow::BuildQueryBox() {
    HWND queryPanel = CreateLabel(CalendarControls[control::CalendarPanel], kControlIdBase + control::QueryPanel, {},
                                  {clWhite, clActiveBorder, true, false, nullptr}, L"");
    SetWindowLongPtrW(queryPanel, GWL_STYLE, GetWindowLongPtrW(queryPanel, GWL_STYLE) | WS_CLIPCHILDREN);
    CalendarControls[control::QueryPanel] = Place(queryPanel, Box(370, 270, 170, 100), Face::LiShu, 16);
    const std::array<std::pair<int, RECT>, 2> edits{{{YearEdit, Box(30, 20, 55, 25)}, {MonthEdit, Box(110, 20, 29, 25)}}};
    for (const auto& [slot, design] : edits) {
        HWND edit = CreateWindowExW(0, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                    queryPanel, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditIdBase + slot)),
                                    GetModuleHandleW(nullptr), nullptr);
        CalendarEdits[static_cast<std::size_t>(slot)] = Place(edit, design, Face::SongTi, 14);
        SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
        SetWindowSubclass(edit, QueryEditKeys, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    HWND apply = CreateLabel(queryPanel, kButtonIdBase + button::ApplyButton, {}, {kApplyButtonText, std::nullopt, false, false, nullptr},
                             L"设定查询年月");
    CalendarButtons[button::ApplyButton] = Place(apply, Box(20, 60, 130, 25), Face::SongTi, 11);
}

// Each day cell shows its tooltip (festivals, the seasonal hint, the reminders of its day); the
// tooltip asks the panel for the text each time it shows. Its lines are separated by line feeds.
void CalendarWindow::BuildTooltips() {
    HWND panel = CalendarControls[control::CalendarPanel];
    Tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0,
                              panel, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(Tooltip, TTM_SETMAXTIPWIDTH, 0, Scaled(kTooltipWidth, dpi_));
    for (int index = 0; index < kDayCellCount; ++index) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = panel;
        tool.uId = reinterpret_cast<UINT_PTR>(CalendarCells[static_cast<std::size_t>(index)]);
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(Tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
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
            if (header->hwndFrom == CalendarUpDowns[YearUpDown]) YearStep(direction);
            if (header->hwndFrom == CalendarUpDowns[MonthUpDown]) MonthStep(direction);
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
        SetTextColor(dc, clWhite);
        SetBkColor(dc, clBlack);
        return reinterpret_cast<LRESULT>(editBrush_);
    }
    case WM_TIMER:
        if (wParam == kClockTimerId) ClockTick();
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(panel);
        return 0;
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
        if (code == STN_CLICKED) DayCellClick(id - kCellIdBase);
        if (code == STN_DBLCLK) DayCellDoubleClick(id - kCellIdBase);
        return;
    }
    if (code != STN_CLICKED) return;
    if (id == kButtonIdBase + button::TodayButton) GoToToday();
    if (id == kButtonIdBase + button::ApplyButton) ApplyQuery();
}

void CalendarWindow::MoveFocus(HWND from, bool backwards) {
    const std::array<HWND, 3> ring{CalendarControls[control::CalendarPanel], CalendarEdits[YearEdit], CalendarEdits[MonthEdit]};
    std::size_t at = 0;
    while (at < ring.size() && ring[at] != from) ++at;
    const std::size_t next = backwards ? (at + ring.size() - 1) % ring.size() : (at + 1) % ring.size();
    SetFocus(ring[next]);
}

void CalendarWindow::ClockTick() {
    const LocalDateTime now = clock_();
    if (DayOf(now) != today_) TakeNewToday(now);
    const ClockTexts texts = FormatClock(now);
    SetLabelCaption(CalendarCells[cell::SecondsLabel], Wide(texts.seconds));
    SetLabelCaption(CalendarCells[cell::ClockLabel], Wide(texts.clock));
}

void CalendarWindow::TakeNewToday(const LocalDateTime& now) {
    const DaySelection next = SelectionForNewToday({shown_, SelectedDay}, today_, now);
    today_ = DayOf(now);
    const TodayTexts today = TodayTextsOf(now);
    TodayYear = today.year;
    TodayMonth = today.month;
    TodayDay = today.day;
    SelectedDay = next.day;
    ShowMonth(next.shown);
}

void CalendarWindow::SetTraditionalFestivals(bool on) {
    if (traditionalFestivals_ == on) return;
    traditionalFestivals_ = on;
    if (IsBuilt()) RefreshMonthView();
}

void CalendarWindow::RefreshReminderMarks() {
    if (IsBuilt()) RefreshMonthView();
}

void CalendarWindow::GoToToday() {
    const LocalDateTime now = clock_();
    SelectedDay = now.day;
    ShowMonth(ShownMonthOfToday(now.year, now.month));
}

void CalendarWindow::ApplyQuery() {
    const std::wstring yearText = LabelCaption(CalendarEdits[YearEdit]);
    const std::wstring monthText = LabelCaption(CalendarEdits[MonthEdit]);
    const std::optional<ShownMonth> query = ParseQuery(Narrow(yearText), Narrow(monthText));
    if (!query) {
        // The panels show what was typed while the message is up, then today's month.
        SetLabelCaption(CalendarControls[control::YearPanel], yearText);
        SetLabelCaption(CalendarControls[control::MonthPanel], monthText);
        MessageBoxW(GetAncestor(CalendarControls[control::CalendarPanel], GA_ROOT), Wide(BadQueryMessageText()).c_str(),
                    L"Qelmora", MB_OK);
        GoToToday();
        return;
    }
    SelectedDay = std::stoi(TodayDay);
    ShowMonth(*query);
}

void CalendarWindow::YearStep(StepDirection direction) { ShowMonth(StepYear(shown_, direction)); }

void CalendarWindow::MonthStep(StepDirection direction) { ShowMonth(StepMonth(shown_, direction)); }

void CalendarWindow::DayCellClick(int tag) {
    const std::optional<int> day = DayAtCell(shown_.year, shown_.month, tag);
    if (!day) return;
    for (int index = 0; index < kSelectableCellCount; ++index) SetDayCellHighlight(index, index == tag);
    // The highlight shows before the detail panel is filled.
    UpdateWindow(CalendarCells[static_cast<std::size_t>(tag)]);
    SelectedDay = *day;
    FillDayDetail();
}

void CalendarWindow::DayCellDoubleClick(int tag) {
    if (!DayAtCell(shown_.year, shown_.month, tag)) return;
    if (PauseReminderCheck) PauseReminderCheck();
    if (OpenReminderEditor) OpenReminderEditor(SelectedSolarKey, SelectedLunarKey);
}

bool CalendarWindow::CalendarKeyPress(UINT virtualKey) {
    // With Ctrl, Alt or Shift held the keys are not the calendar's.
    for (int modifier : {VK_CONTROL, VK_MENU, VK_SHIFT, VK_LWIN, VK_RWIN}) {
        if ((GetKeyState(modifier) & 0x8000) != 0) return false;
    }
    switch (virtualKey) {
    case VK_LEFT: MoveSelectedDay(DayMove::PreviousDay); return true;
    case VK_RIGHT: MoveSelectedDay(DayMove::NextDay); return true;
    case VK_UP: MoveSelectedDay(DayMove::PreviousWeek); return true;
    case VK_DOWN: MoveSelectedDay(DayMove::NextWeek); return true;
    case VK_PRIOR: MoveSelectedDay(DayMove::PreviousMonth); return true;
    case VK_NEXT: MoveSelectedDay(DayMove::NextMonth); return true;
    case VK_HOME: MoveSelectedDay(DayMove::Today); return true;
    case VK_RETURN: DayCellDoubleClick(FirstDayCell(shown_.year, shown_.month) + SelectedDay - 1); return true;
    case VK_ESCAPE:
        if (RequestHide) RequestHide();
        return true;
    default: return false;
    }
}

void CalendarWindow::MoveSelectedDay(DayMove move) {
    const DaySelection moved = MoveSelection({shown_, SelectedDay}, move, clock_());
    SelectedDay = moved.day;
    ShowMonth(moved.shown);
}

void CalendarWindow::RefreshMonthView() {
    MonthView view = ComputeMonthView(shown_, SelectedDay, traditionalFestivals_, today_);
    if (ReadReminders) MarkReminderDays(view, shown_, ReadReminders());
    SelectedDay = view.selectedDay;
    RenderMonthView(view);
}

void CalendarWindow::FillDayDetail() { RenderDayDetail(ComputeDayDetail(shown_, SelectedDay)); }

void CalendarWindow::ShowMonth(ShownMonth shown) {
    shown_ = std::move(shown);
    SetLabelCaption(CalendarControls[control::YearPanel], Wide(shown_.yearCaption));
    SetLabelCaption(CalendarControls[control::MonthPanel], Wide(shown_.monthCaption));
    RefreshMonthView();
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
    }
    SetLabelText(CalendarCells[kLeapYearCell], clBlue, fonts_.Get(Face::HeiTi, 15, dpi_));
    SetLabelCaption(CalendarControls[control::YearNamePanel], Wide(view.yearName));
    SetLabelCaption(CalendarCells[cell::DogDaysAnnouncementLabel], Wide(view.dogDaysAnnouncement));
    SetLabelCaption(CalendarCells[cell::NineNinesAnnouncementLabel], Wide(view.nineNinesAnnouncement));
    RenderDayDetail(view.detail);
}

void CalendarWindow::RenderDayDetail(const DayDetail& detail) {
    SetLabelCaption(CalendarCells[cell::DateLabel], Wide(detail.dateLine));
    SetLabelCaption(CalendarCells[cell::DayNumberShadowLabel], Wide(detail.dayNumber));
    SetLabelCaption(CalendarCells[cell::DayNumberLabel], Wide(detail.dayNumber));
    SetLabelCaption(CalendarCells[cell::LunarDateLabel], Wide(detail.lunarDateLine));
    SetLabelCaption(CalendarCells[cell::TermLabel], Wide(detail.termLine));
    SetLabelCaption(CalendarCells[cell::DayStemBranchLabel], Wide(detail.dayStemBranch));
    SetLabelCaption(CalendarCells[cell::MonthStemBranchLabel], Wide(detail.monthStemBranch));
    SetLabelCaption(CalendarCells[cell::OfficerLabel], Wide(detail.officerAdvice));
    SelectedSolarKey = detail.solarKey;
    SelectedLunarKey = detail.lunarKey;
}

void CalendarWindow::SetDayCellHighlight(int cell, bool highlighted) {
    SetLabelBackground(CalendarCells[static_cast<std::size_t>(cell)], highlighted ? clInactiveCaptionText : clSilver);
}

}  // namespace qelmora::win32ui
