#include "frontend-win32/label_control.hpp"

#include <algorithm>
#include <vector>

#include "frontend-win32/look.hpp"
#include "platform/win32/wide_text.hpp"
#include "frontend-win32/window_class.hpp"

namespace qelmora::win32ui {
namespace {

constexpr wchar_t kLabelClassName[] = L"QelmoraLabel";

struct LabelState {
    LabelLook look;
    std::wstring hint;
    DayMarks marks;
    HWND underlay = nullptr;
    std::vector<HWND> overlays;  // labels drawn over this one, repainted with it
};

LabelState* StateOf(HWND label) { return reinterpret_cast<LabelState*>(GetWindowLongPtrW(label, GWLP_USERDATA)); }

bool IsLabel(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return lstrcmpW(name, kLabelClassName) == 0;
}

void PaintLabel(HWND label, HDC dc);

// The device context's own brush in this colour: nothing to create or delete.
HBRUSH Brush(HDC dc, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

// A transparent label shows what lies below it: its parent's background, and over that the label
// it was put over where that one reaches (the red day number lies 2 pixels beside its shadow, so
// a strip of it shows the panel).
void PaintBelow(HWND label, const LabelState& state, HDC dc, const RECT& client) {
    // The strip the underlay leaves uncovered takes the underlay's own fill where it has one (the
    // editor's key labels over the group box), else the parent's.
    const LabelState* underlayState = state.underlay != nullptr ? StateOf(state.underlay) : nullptr;
    HWND parent = GetParent(label);
    const LabelState* parentState = IsLabel(parent) ? StateOf(parent) : nullptr;
    COLORREF colour = GetSysColor(COLOR_BTNFACE);
    if (underlayState != nullptr && underlayState->look.background) {
        colour = *underlayState->look.background;
    } else if (parentState != nullptr && parentState->look.background) {
        colour = *parentState->look.background;
    }
    FillRect(dc, &client, Brush(dc, colour));
    if (state.underlay == nullptr) return;
    RECT below{};
    GetWindowRect(state.underlay, &below);
    MapWindowPoints(HWND_DESKTOP, label, reinterpret_cast<POINT*>(&below), 2);
    POINT origin{};
    SetViewportOrgEx(dc, below.left, below.top, &origin);
    PaintLabel(state.underlay, dc);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

// The mark stays clear of the centred texts; it is drawn over the frame, so a framed today shows
// all of it.
void PaintCornerMark(HDC dc, const RECT& client, UINT dpi) {
    const int size = Scaled(layout::kReminderMarkSize, dpi);
    const POINT corner[3] = {{client.right - size, client.top}, {client.right, client.top}, {client.right, client.top + size}};
    const int saved = SaveDC(dc);
    SelectObject(dc, Brush(dc, Colour(layout::kReminderMark)));
    SelectObject(dc, GetStockObject(DC_PEN));
    SetDCPenColor(dc, Colour(layout::kReminderMark));
    Polygon(dc, corner, 3);
    RestoreDC(dc, saved);
}

void PaintTodayFrame(HDC dc, const RECT& client, UINT dpi) {
    const int width = std::max(1, Scaled(layout::kTodayFrameWidth, dpi));
    for (int ring = 0; ring < width; ++ring) {
        const RECT edge{client.left + ring, client.top + ring, client.right - ring, client.bottom - ring};
        FrameRect(dc, &edge, Brush(dc, Colour(layout::kTodayFrame)));
    }
}

// The badge's character, white on the fill of a day off or an adjusted working day.
void PaintBadge(HDC dc, HolidayBadge badge, UINT dpi) {
    RECT place = Scaled(layout::kHolidayBadge, dpi);
    FillRect(dc, &place, Brush(dc, Colour(badge == HolidayBadge::Off ? layout::kHolidayOffBadge : layout::kHolidayWorkBadge)));
    static FontCache fonts;
    HGDIOBJ oldFont = SelectObject(dc, fonts.Get(layout::PixelFont{Face::HeiTi, layout::kHolidayBadgeTextPixels}, dpi));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Colour(layout::kHolidayBadgeText));
    const std::wstring text = platform::win32::Wide(HolidayBadgeText(badge));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, oldFont);
}

void PaintMarks(HWND label, const DayMarks& marks, HDC dc, const RECT& client) {
    const UINT dpi = WindowDpi(label);
    if (marks.today) PaintTodayFrame(dc, client, dpi);
    if (marks.reminder) PaintCornerMark(dc, client, dpi);
    if (marks.badge != HolidayBadge::None) PaintBadge(dc, marks.badge, dpi);
}

// The caption's lines, centred as a block. Where the face's line height would make the block
// taller than the label (the Chinese faces that stand in for 黑体 under Wine have a generous line
// gap), the lines share the label's height evenly instead, each with the middle of its
// characters in the middle of its share, so that none is cut.
void DrawCaption(HDC dc, const std::wstring& caption, const RECT& client, UINT horizontal) {
    RECT measured = client;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured, DT_CALCRECT | DT_NOPREFIX | horizontal);
    const int textHeight = measured.bottom - measured.top;
    const int clientHeight = client.bottom - client.top;
    const auto lines = static_cast<int>(std::count(caption.begin(), caption.end(), L'\n')) + 1;
    if (textHeight <= clientHeight || lines == 1) {
        RECT place = client;
        place.top = client.top + (clientHeight - textHeight) / 2;
        place.bottom = place.top + textHeight;
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &place, DT_NOPREFIX | DT_NOCLIP | horizontal);
        return;
    }
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // A Chinese character's middle lies about 0.38 em above the base line.
    const int em = metrics.tmHeight - metrics.tmInternalLeading;
    const int middleFromTop = metrics.tmAscent - em * 38 / 100;
    std::size_t start = 0;
    for (int line = 0; line < lines; ++line) {
        const std::size_t end = std::min(caption.find(L'\n', start), caption.size());
        const int middle = client.top + clientHeight * (2 * line + 1) / (2 * lines);
        RECT place{client.left, middle - middleFromTop, client.right, middle - middleFromTop + metrics.tmHeight};
        DrawTextW(dc, caption.c_str() + start, static_cast<int>(end - start), &place,
                  DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | horizontal);
        start = end + 1;
    }
}

void PaintLabel(HWND label, HDC dc) {
    const LabelState* state = StateOf(label);
    if (state == nullptr) return;
    RECT client{};
    GetClientRect(label, &client);
    if (state->look.background) {
        FillRect(dc, &client, Brush(dc, *state->look.background));
    } else {
        PaintBelow(label, *state, dc, client);
    }
    if (state->look.raised) DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
    if (state->marks != DayMarks{}) PaintMarks(label, state->marks, dc, client);

    const std::wstring caption = LabelCaption(label);
    if (caption.empty()) return;
    HGDIOBJ oldFont = SelectObject(dc, state->look.font != nullptr ? state->look.font : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, state->look.text);
    const UINT horizontal = state->look.leftAligned ? DT_LEFT : DT_CENTER;
    const std::size_t lineEnd = caption.find(L'\n');
    if (state->marks.badge == HolidayBadge::None || lineEnd == std::wstring::npos) {
        DrawCaption(dc, caption, client, horizontal);
    } else {
        // Beside a badge the first line is centred in the room right of it; each line is drawn in
        // a two-line block whose other line is a blank, so both keep the block's line positions.
        RECT beside = client;
        beside.left += Scaled(layout::kHolidayNumberIndent, WindowDpi(label));
        DrawCaption(dc, caption.substr(0, lineEnd) + L"\n ", beside, horizontal);
        DrawCaption(dc, L" \n" + caption.substr(lineEnd + 1), client, horizontal);
    }
    SelectObject(dc, oldFont);
}

void Repaint(HWND label) {
    InvalidateRect(label, nullptr, FALSE);
    if (const LabelState* state = StateOf(label)) {
        for (HWND overlay : state->overlays) InvalidateRect(overlay, nullptr, FALSE);
    }
}

// Sets a part of the label's state, and repaints the label when the part changed.
template <typename Value>
void Change(HWND label, Value& part, const Value& value) {
    if (part == value) return;
    part = value;
    Repaint(label);
}

void Notify(HWND label, WORD code) {
    SendMessageW(GetParent(label), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(label), code), reinterpret_cast<LPARAM>(label));
}

LRESULT CALLBACK LabelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    LabelState* state = StateOf(label);
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(label, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new LabelState));
        break;
    case WM_NCDESTROY:
        delete state;
        SetWindowLongPtrW(label, GWLP_USERDATA, 0);
        break;
    case WM_ERASEBKGND:
        return 1;  // the paint fills the whole label
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(label, &paint);
        RECT client{};
        GetClientRect(label, &client);
        // Drawn off screen first, so that a caption change never flickers.
        HDC buffer = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
        HGDIOBJ old = SelectObject(buffer, bitmap);
        PaintLabel(label, buffer);
        BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
        SelectObject(buffer, old);
        DeleteObject(bitmap);
        DeleteDC(buffer);
        EndPaint(label, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        PaintLabel(label, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(label, message, wParam, lParam);
        Repaint(label);
        return result;
    }
    case WM_LBUTTONDOWN:
        Notify(label, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        Notify(label, STN_DBLCLK);
        return 0;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return SendMessageW(GetParent(label), message, wParam, lParam);
    default:
        break;
    }
    return DefWindowProcW(label, message, wParam, lParam);
}

}  // namespace

HWND CreateLabel(HWND parent, int id, const RECT& place, const LabelLook& look, std::wstring_view caption) {
    static const bool registered = RegisterWindowClass({kLabelClassName, LabelProcedure, CS_DBLCLKS});
    (void)registered;
    const std::wstring text(caption);
    HWND label = CreateWindowExW(0, kLabelClassName, text.c_str(), WS_CHILD | WS_CLIPSIBLINGS, place.left, place.top,
                                 place.right - place.left, place.bottom - place.top, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (label == nullptr) return nullptr;
    StateOf(label)->look = look;
    // Later labels lie over earlier ones, where they overlap.
    SetWindowPos(label, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(label, SW_SHOWNA);
    return label;
}

HWND CreateLabel(HWND parent, int id, const layout::Control& control) {
    const LabelLook look{Colour(control.text.value_or(layout::kBlack)),
                         control.background ? std::optional<COLORREF>(Colour(*control.background)) : std::nullopt,
                         control.kind == layout::Kind::Panel, control.align == layout::Align::LeftMiddle, nullptr};
    return CreateLabel(parent, id, {}, look, platform::win32::Wide(control.caption));
}

void SetLabelCaption(HWND label, std::wstring_view caption) {
    if (LabelCaption(label) == caption) return;
    const std::wstring text(caption);
    SetWindowTextW(label, text.c_str());
}

std::wstring LabelCaption(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void SetLabelBackground(HWND label, COLORREF background) {
    Change(label, StateOf(label)->look.background, std::optional<COLORREF>(background));
}

void SetLabelFont(HWND label, HFONT font) { Change(label, StateOf(label)->look.font, font); }

const LabelLook& LabelLookOf(HWND label) { return StateOf(label)->look; }

void SetLabelHint(HWND label, std::wstring hint) { StateOf(label)->hint = std::move(hint); }

const std::wstring& LabelHint(HWND label) { return StateOf(label)->hint; }

void SetLabelMarks(HWND label, const DayMarks& marks) { Change(label, StateOf(label)->marks, marks); }

const DayMarks& LabelMarks(HWND label) { return StateOf(label)->marks; }

void SetLabelUnderlay(HWND label, HWND underlay) {
    StateOf(label)->underlay = underlay;
    StateOf(underlay)->overlays.push_back(label);
}

}  // namespace qelmora::win32ui
