#include "frontend-win32/reminder_editor.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "calendarview/editor_window_layout.hpp"
#include "frontend-win32/label_control.hpp"
#include "frontend-win32/look.hpp"
#include "frontend-win32/message_box.hpp"
#include "frontend-win32/resource_ids.h"
#include "frontend-win32/wide.hpp"

namespace qelmora::win32ui {
namespace {

using reminders::HourChoice;
using reminders::ReminderKind;

using layout::EditorItem;

constexpr COLORREF kBackground = Colour(layout::kEditorBackground);
constexpr COLORREF kGroupBackground = Colour(layout::kEditorGroupBackground);
constexpr UINT_PTR kLoadTimer = 1;

constexpr std::array<std::pair<int, HourChoice>, 4> kHourButtons{{
    {editor::RadioButton3, HourChoice::EveryFullHour},
    {editor::RadioButton4, HourChoice::TenOClock},
    {editor::RadioButton5, HourChoice::NoonTwelve},
    {editor::RadioButton6, HourChoice::SeventeenOClock},
}};

// The dialog's items have the identifiers editor::GroupBox1 to editor::SpeedButton2 in the
// layout table's order.
constexpr int IdOf(EditorItem item) { return editor::GroupBox1 + static_cast<int>(item); }
static_assert(IdOf(EditorItem::Close) == editor::SpeedButton2);
static_assert(IdOf(EditorItem::Note) == editor::Memo1);

// Which radio buttons exclude each other: the kind's two, the four hours.
enum class TabGroup { Kind, Note, Hours };
TabGroup TabGroupOf(EditorItem item) {
    switch (item) {
    case EditorItem::SolarKind:
    case EditorItem::LunarKind: return TabGroup::Kind;
    case EditorItem::Note: return TabGroup::Note;
    default: return TabGroup::Hours;
    }
}

HFONT PixelFont(const layout::PixelFont& font, UINT dpi) {
    LOGFONTW face{};
    face.lfHeight = -Scaled(font.pixels, dpi);
    face.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(face.lfFaceName, InstalledFaceName(font.face).c_str(), LF_FACESIZE);
    return CreateFontIndirectW(&face);
}

}  // namespace

ReminderEditor::~ReminderEditor() {
    // The dialog goes with its owner when that is destroyed first.
    if (dialog_ != nullptr && IsWindow(dialog_)) DestroyWindow(dialog_);
    for (HGDIOBJ object : std::initializer_list<HGDIOBJ>{background_, groupBackground_}) {
        if (object != nullptr) DeleteObject(object);
    }
    for (HFONT font : fonts_) {
        if (font != nullptr) DeleteObject(font);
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
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto make = [&](const wchar_t* className, EditorItem item, const std::wstring& text, DWORD style) {
        CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, dialog_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(item))), instance, nullptr);
    };
    const auto hourCaption = [](EditorItem item) {
        for (const auto& [id, hour] : kHourButtons) {
            if (id == IdOf(item)) return Wide(reminders::HourChoiceCaption(hour));
        }
        return std::wstring();
    };
    make(L"BUTTON", EditorItem::KindGroup, Wide(presenter::kKindGroupCaption), BS_GROUPBOX);
    // Made in the keyboard's order; the first control of each group starts it (WS_GROUP): the
    // radio buttons of a group exclude each other.
    std::optional<TabGroup> group;
    for (EditorItem item : layout::kEditorTabOrder) {
        const DWORD starts = TabGroupOf(item) != group ? WS_GROUP | WS_TABSTOP : 0;
        group = TabGroupOf(item);
        if (item == EditorItem::Note) {
            make(L"EDIT", item, L"", WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | starts);
        } else {
            make(L"BUTTON", item, hourCaption(item), BS_AUTORADIOBUTTON | starts);
        }
        if (item != EditorItem::LunarKind) continue;
        // Each key twice: the red label lies over the light one, a pixel up and left.
        for (const auto& [shadow, key] : {std::pair{EditorItem::SolarKeyShadow, EditorItem::SolarKey},
                                          std::pair{EditorItem::LunarKeyShadow, EditorItem::LunarKey}}) {
            CreateLabel(dialog_, IdOf(shadow), {}, {Colour(layout::kEditorKeyShadow), kGroupBackground, false, true, nullptr}, L"");
            CreateLabel(dialog_, IdOf(key), {}, {Colour(layout::kEditorKeyText), std::nullopt, false, true, nullptr}, L"");
            SetLabelUnderlay(Item(IdOf(key)), Item(IdOf(shadow)));
        }
    }
    // Flat buttons take no keyboard focus.
    make(L"BUTTON", EditorItem::Save, Wide(presenter::kSaveCaption), BS_PUSHBUTTON | BS_FLAT | WS_GROUP);
    make(L"BUTTON", EditorItem::Delete, Wide(presenter::kDeleteCaption), BS_PUSHBUTTON | BS_FLAT);
    make(L"BUTTON", EditorItem::Close, Wide(presenter::kCloseCaption), BS_PUSHBUTTON | BS_FLAT);
    EnableWindow(Item(editor::SpeedButton3), FALSE);
    SetWindowTextW(dialog_, Wide(presenter::kEditorCaption).c_str());
}

void ReminderEditor::Layout() {
    dpi_ = WindowDpi(dialog_);
    for (HFONT& font : fonts_) {
        if (font != nullptr) DeleteObject(std::exchange(font, nullptr));
    }
    const auto fontOf = [this](const layout::PixelFont& font) {
        for (std::size_t index = 0; index < kFontKinds.size(); ++index) {
            if (kFontKinds[index].face == font.face && kFontKinds[index].pixels == font.pixels &&
                kFontKinds[index].bold == font.bold) {
                if (fonts_[index] == nullptr) fonts_[index] = PixelFont(font, dpi_);
                return fonts_[index];
            }
        }
        return static_cast<HFONT>(nullptr);
    };

    HDC dc = GetDC(dialog_);
    HGDIOBJ old = SelectObject(dc, fontOf(layout::kEditorKeyFont));
    int widest = 0;
    for (std::string_view key : layout::kEditorWidestKeys) {
        const std::wstring text = Wide(key);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(dc, old);
    ReleaseDC(dialog_, dc);
    const int widestAt96 = MulDiv(widest, 96, static_cast<int>(dpi_));
    keyWidth_ = layout::EditorKeyWidth(widestAt96);

    const layout::Box groupPlace = layout::EditorControlOf(EditorItem::KindGroup).place;
    for (const layout::EditorControl& control : layout::kEditorControls) {
        layout::Box place = control.place;
        if (control.inKindGroup) {
            place.left += groupPlace.left;
            place.top += groupPlace.top;
        }
        if (control.item == EditorItem::KindGroup) place.width = layout::EditorGroupWidth(widestAt96);
        if (control.font == layout::kEditorKeyFont) place.width = keyWidth_;
        const RECT scaled = Scaled(place, dpi_);
        HWND item = Item(IdOf(control.item));
        SetWindowPos(item, nullptr, scaled.left, scaled.top, scaled.right - scaled.left, scaled.bottom - scaled.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (control.font == layout::kToolkitFont) continue;
        const HFONT font = fontOf(control.font);
        if (control.font == layout::kEditorKeyFont) {
            SetLabelText(item, LabelTextColour(item), font);
        } else {
            SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        }
    }

    // The outer size, centred on the desktop, on top of other windows.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = Scaled(layout::kEditorOuter.width, dpi_);
    const int height = Scaled(layout::kEditorOuter.height, dpi_);
    SetWindowPos(dialog_, HWND_TOPMOST, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, width, height, SWP_NOACTIVATE);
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

void ReminderEditor::ClearNote() { SetWindowTextW(Item(editor::Memo1), L""); }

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
    HWND groupBox = Item(editor::GroupBox1);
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

void ReminderEditor::ShowDateKeys(const reminders::DateReminderKeys& keys, bool lunarKindChoosable) {
    SetLabelCaption(Item(editor::Label1), Wide(keys.solar));
    SetLabelCaption(Item(editor::Label2), Wide(keys.solar));
    SetLabelCaption(Item(editor::Label3), Wide(keys.lunar));
    SetLabelCaption(Item(editor::Label4), Wide(keys.lunar));
    EnableWindow(Item(editor::RadioButton2), lunarKindChoosable ? TRUE : FALSE);
}

reminders::DateReminderKeys ReminderEditor::DateKeys() const {
    return {Narrow(LabelCaption(Item(editor::Label1))), Narrow(LabelCaption(Item(editor::Label3)))};
}

bool ReminderEditor::IsChecked(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void ReminderEditor::ShowReminder(const reminders::ShownReminder& reminder) {
    const auto check = [&](int id, bool checked) { SendMessageW(Item(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0); };
    check(editor::RadioButton1, reminder.kind == ReminderKind::Solar);
    check(editor::RadioButton2, reminder.kind == ReminderKind::Lunar);
    for (const auto& [id, hour] : kHourButtons) check(id, reminder.hour != HourChoice::None && reminder.hour == hour);
    SetWindowTextW(Item(editor::Memo1), WithCrLf(Wide(reminder.note)).c_str());
    EnableWindow(Item(editor::SpeedButton3), reminder.deletable ? TRUE : FALSE);
}

reminders::EditorEntries ReminderEditor::Entries() const {
    reminders::EditorEntries entries;
    if (IsChecked(editor::RadioButton1)) entries.kind = ReminderKind::Solar;
    if (IsChecked(editor::RadioButton2)) entries.kind = ReminderKind::Lunar;
    for (const auto& [id, hour] : kHourButtons) {
        if (IsChecked(id)) entries.hour = hour;
    }
    // The memo's CR LF: the presenter keeps line feeds only.
    entries.note = Narrow(LabelCaption(Item(editor::Memo1)));
    return entries;
}

namespace {

// The program's icon in the editor's caption and its taskbar button, not the default window icon.
void ShowProgramIcon(HWND dialog) {
    for (const auto& [kind, metric] : {std::pair{ICON_SMALL, SM_CXSMICON}, std::pair{ICON_BIG, SM_CXICON}}) {
        const int size = GetSystemMetrics(metric);
        const HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QELMORA), IMAGE_ICON, size, size, LR_SHARED);
        if (icon != nullptr) SendMessageW(dialog, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
    }
}

}  // namespace

INT_PTR CALLBACK ReminderEditor::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ReminderEditor*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (self == nullptr && message != WM_INITDIALOG) return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        self = reinterpret_cast<ReminderEditor*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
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
        const bool inGroup = reinterpret_cast<HWND>(lParam) == self->Item(editor::RadioButton1) ||
                             reinterpret_cast<HWND>(lParam) == self->Item(editor::RadioButton2);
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
        case editor::SpeedButton1:
            if (self->presenter_ != nullptr) self->presenter_->Save();
            return TRUE;
        case editor::SpeedButton3:
            if (self->presenter_ != nullptr) self->presenter_->Delete();
            return TRUE;
        case editor::SpeedButton2:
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
