#include "frontend-win32/reminder_editor.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "calendarview/editor_window_layout.hpp"
#include "frontend-win32/label_control.hpp"
#include "frontend-win32/look.hpp"
#include "frontend-win32/message_box.hpp"
#include "frontend-win32/resource_ids.h"
#include "platform/win32/wide_text.hpp"
#include "frontend-win32/window_class.hpp"

namespace qelmora::win32ui {
namespace {

using platform::win32::Narrow;
using platform::win32::Wide;
using platform::win32::WithCrLf;

using layout::EditorItem;

constexpr COLORREF kBackground = Colour(layout::kEditorBackground);
constexpr COLORREF kGroupBackground = Colour(layout::kEditorGroupBackground);
constexpr UINT_PTR kLoadTimer = 1;

// An hour button's caption; the kind's buttons have none.
std::string_view HourCaption(EditorItem item) {
    for (const auto& [button, hour] : layout::kEditorHourButtons) {
        if (button == item) return reminders::HourChoiceCaption(hour);
    }
    return {};
}

// The controls in the keyboard's order; the first control of each group starts it (WS_GROUP):
// the radio buttons of a group exclude each other. Flat buttons take no keyboard focus.
std::vector<ControlRow> ControlRows() {
    std::vector<ControlRow> rows{{L"BUTTON", EditorId(EditorItem::KindGroup), presenter::kKindGroupCaption, BS_GROUPBOX}};
    for (EditorItem item : layout::kEditorTabOrder) {
        const DWORD starts = layout::StartsEditorTabGroup(item) ? WS_GROUP | WS_TABSTOP : 0;
        if (item == EditorItem::Note) {
            rows.push_back({L"EDIT", EditorId(item), "",
                            WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | starts});
        } else {
            rows.push_back({L"BUTTON", EditorId(item), HourCaption(item), BS_AUTORADIOBUTTON | starts});
        }
    }
    rows.push_back({L"BUTTON", EditorId(EditorItem::Save), presenter::kSaveCaption, BS_PUSHBUTTON | BS_FLAT | WS_GROUP});
    rows.push_back({L"BUTTON", EditorId(EditorItem::Delete), presenter::kDeleteCaption, BS_PUSHBUTTON | BS_FLAT | WS_DISABLED});
    rows.push_back({L"BUTTON", EditorId(EditorItem::Close), presenter::kCloseCaption, BS_PUSHBUTTON | BS_FLAT});
    return rows;
}

// The widest key in the key font, in pixels at 96 DPI.
int WidestKeyAt96(HWND dialog, HFONT keyFont, UINT dpi) {
    HDC dc = GetDC(dialog);
    HGDIOBJ old = SelectObject(dc, keyFont);
    int widest = 0;
    for (std::string_view key : layout::kEditorWidestKeys) {
        const std::wstring text = Wide(key);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    return MulDiv(widest, 96, static_cast<int>(dpi));
}

}  // namespace

ReminderEditor::~ReminderEditor() {
    // The dialog goes with its owner when that is destroyed first.
    if (dialog_ != nullptr && IsWindow(dialog_)) DestroyWindow(dialog_);
    for (HGDIOBJ object : std::initializer_list<HGDIOBJ>{background_, groupBackground_}) {
        if (object != nullptr) DeleteObject(object);
    }
}

bool ReminderEditor::Create(HWND owner) {
    owner_ = owner;
    background_ = CreateSolidBrush(kBackground);
    groupBackground_ = CreateSolidBrush(kGroupBackground);
    dialog_ = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_REMINDER_EDITOR), owner, Procedure,
                                 reinterpret_cast<LPARAM>(this));
    return dialog_ != nullptr;
}

void ReminderEditor::BuildControls() {
    const std::vector<ControlRow> rows = ControlRows();
    MakeControls(dialog_, rows);
    // Each key twice: the red label lies over the light one, a pixel up and left.
    for (const auto& [shadow, key] : {std::pair{EditorItem::SolarKeyShadow, EditorItem::SolarKey},
                                      std::pair{EditorItem::LunarKeyShadow, EditorItem::LunarKey}}) {
        CreateLabel(dialog_, EditorId(shadow), {}, {Colour(layout::kEditorKeyShadow), kGroupBackground, false, true, nullptr}, L"");
        CreateLabel(dialog_, EditorId(key), {}, {Colour(layout::kEditorKeyText), std::nullopt, false, true, nullptr}, L"");
        SetLabelUnderlay(Item(key), Item(shadow));
    }
    SetWindowTextW(dialog_, Wide(presenter::kEditorCaption).c_str());
}

void ReminderEditor::Layout() {
    const UINT dpi = WindowDpi(dialog_);
    const int widestAt96 = WidestKeyAt96(dialog_, fonts_.Get(layout::kEditorKeyFont, dpi), dpi);
    const layout::Box groupPlace = layout::EditorControlOf(EditorItem::KindGroup).place;
    for (const layout::EditorControl& control : layout::kEditorControls) {
        layout::Box place = control.place;
        if (control.inKindGroup) {
            place.left += groupPlace.left;
            place.top += groupPlace.top;
        }
        if (control.item == EditorItem::KindGroup) place.width = layout::EditorGroupWidth(widestAt96);
        if (control.font == layout::kEditorKeyFont) place.width = layout::EditorKeyWidth(widestAt96);
        HWND item = Item(control.item);
        PlaceControl(item, place, dpi);
        if (control.font == layout::kToolkitFont) continue;
        const HFONT font = fonts_.Get(control.font, dpi);
        if (control.font == layout::kEditorKeyFont) {
            SetLabelFont(item, font);
        } else {
            SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        }
    }
    CentreOnDesktop(dialog_, layout::kEditorOuter, dpi);
}

void ReminderEditor::RunModal() {
    if (open_) return;
    open_ = true;
    closing_ = false;
    // Restored as it was: an owner that another modal window (the about box) keeps disabled stays
    // disabled when this dialog closes.
    const bool ownerWasEnabled = IsWindowEnabled(owner_) != FALSE;
    EnableWindow(owner_, FALSE);
    SetWindowPos(dialog_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(dialog_, SW_SHOW);
    SetForegroundWindow(dialog_);
    if (presenter_ != nullptr) presenter_->Shown();
    MSG message{};
    bool quit = false;
    while (!closing_) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            quit = true;
            break;
        }
        if (!IsDialogMessageW(dialog_, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (ownerWasEnabled && IsWindow(owner_)) EnableWindow(owner_, TRUE);
    if (IsWindow(dialog_)) ShowWindow(dialog_, SW_HIDE);
    open_ = false;
    // The program's end was asked for while the dialog was open: pass it on to the main loop.
    if (quit) PostQuitMessage(static_cast<int>(message.wParam));
}

void ReminderEditor::EndModal() {
    closing_ = true;
    // Wakes the modal loop.
    if (IsWindow(dialog_)) PostMessageW(dialog_, WM_NULL, 0, 0);
}

void ReminderEditor::StartLoadTimer() { SetTimer(dialog_, kLoadTimer, presenter::EditorView::kLoadDelay, nullptr); }

void ReminderEditor::StopLoadTimer() { KillTimer(dialog_, kLoadTimer); }

void ReminderEditor::Tell(const presenter::UserMessage& message) { ShowMessageBox(dialog_, ToWindowsMessage(message)); }

void ReminderEditor::CloseRequested() {
    if (presenter_ != nullptr && presenter_->IsOpen()) {
        presenter_->Close();
    } else {
        EndModal();
    }
}

// One fill for the dialog and one for the group box's inside, so that the radio buttons and the
// key labels in the group stand on the same colour as the group box itself. The group's fill
// starts below its caption, which stands on the frame line, so no grey shows above the line.
void ReminderEditor::EraseBackground(HDC dc) {
    RECT client{};
    GetClientRect(dialog_, &client);
    FillRect(dc, &client, background_);
    HWND groupBox = Item(EditorItem::KindGroup);
    RECT group{};
    GetWindowRect(groupBox, &group);
    MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&group), 2);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(groupBox, WM_GETFONT, 0, 0)));
    TEXTMETRICW caption{};
    GetTextMetricsW(dc, &caption);
    SelectObject(dc, old);
    group.top += caption.tmHeight;
    FillRect(dc, &group, groupBackground_);
}

// A reminder brought up after its second says when it was due, after the dialog's own caption.
void ReminderEditor::ShowLateMark(const std::string& mark) {
    SetWindowTextW(dialog_, Wide(presenter::EditorCaption(mark)).c_str());
}

// The memo shows line feeds as CR LF; the presenter keeps line feeds only.
void ReminderEditor::SetItemText(EditorItem item, const std::string& text) {
    if (item == EditorItem::Note) {
        SetWindowTextW(Item(item), WithCrLf(Wide(text)).c_str());
    } else {
        SetLabelCaption(Item(item), Wide(text));
    }
}

std::string ReminderEditor::ItemText(EditorItem item) const { return Narrow(LabelCaption(Item(item))); }

void ReminderEditor::SetItemChecked(EditorItem item, bool checked) {
    SendMessageW(Item(item), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool ReminderEditor::ItemChecked(EditorItem item) const { return SendMessageW(Item(item), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void ReminderEditor::EnableItem(EditorItem item, bool enabled) { EnableWindow(Item(item), enabled ? TRUE : FALSE); }

namespace {

// The program's icon in the editor's caption and its taskbar button, not the default window icon.
void ShowProgramIcon(HWND dialog) {
    for (const auto& [kind, metric] : {std::pair{ICON_SMALL, SM_CXSMICON}, std::pair{ICON_BIG, SM_CXICON}}) {
        const HICON icon = LoadResourceIcon(IDI_QELMORA, GetSystemMetrics(metric), LR_SHARED);
        if (icon != nullptr) SendMessageW(dialog, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
    }
}

}  // namespace

INT_PTR CALLBACK ReminderEditor::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = DialogOwner<ReminderEditor>(dialog, message, lParam);
    if (self == nullptr) return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        self->dialog_ = dialog;
        ShowProgramIcon(dialog);
        self->BuildControls();
        self->Layout();
        return FALSE;
    case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(self->background_);
    case WM_ERASEBKGND:
        self->EraseBackground(reinterpret_cast<HDC>(wParam));
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        // The group box's caption stands on the dialog's colour, above the group's fill.
        const bool inGroup = reinterpret_cast<HWND>(lParam) == self->Item(EditorItem::SolarKind) ||
                             reinterpret_cast<HWND>(lParam) == self->Item(EditorItem::LunarKind);
        SetBkColor(dc, inGroup ? kGroupBackground : kBackground);
        return reinterpret_cast<INT_PTR>(inGroup ? self->groupBackground_ : self->background_);
    }
    case WM_TIMER:
        if (wParam == kLoadTimer && self->presenter_ != nullptr) self->presenter_->LoadTimer();
        return TRUE;
    case WM_DPICHANGED:
        self->Layout();
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case EditorId(EditorItem::Save):
            if (self->presenter_ != nullptr) self->presenter_->Save();
            return TRUE;
        case EditorId(EditorItem::Delete):
            if (self->presenter_ != nullptr) self->presenter_->Delete();
            return TRUE;
        case EditorId(EditorItem::Close):
        case IDCANCEL:  // Escape and the close box
            self->CloseRequested();
            return TRUE;
        default: return FALSE;
        }
    case WM_CLOSE:
        self->CloseRequested();
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace qelmora::win32ui
