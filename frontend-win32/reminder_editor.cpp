#include "frontend-win32/reminder_editor.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "frontend-win32/label_control.hpp"
#include "frontend-win32/look.hpp"
#include "frontend-win32/message_box.hpp"
#include "frontend-win32/resource_ids.h"
#include "frontend-win32/wide.hpp"

namespace qelmora::win32ui {
namespace {

using reminders::HourChoice;
using reminders::ReminderKind;

constexpr int kOuterWidth = 398;
constexpr int kOuterHeight = 300;
constexpr COLORREF kBackground = RGB(192, 220, 192);
// The light colour under the red key text: the system colour of button highlights.
constexpr COLORREF kKeyShadow = RGB(255, 255, 255);
constexpr UINT_PTR kLoadTimer = 1;

constexpr std::array<std::pair<int, HourChoice>, 4> kHourButtons{{
    {editor::RadioButton3, HourChoice::EveryFullHour},
    {editor::RadioButton4, HourChoice::TenOClock},
    {editor::RadioButton5, HourChoice::NoonTwelve},
    {editor::RadioButton6, HourChoice::SeventeenOClock},
}};

struct Design {
    int id;
    RECT place;  // left, top, right, bottom at 96 DPI in the dialog's client area
};

RECT Box(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

HFONT PixelFont(Face face, int pixels, UINT dpi, bool bold = false) {
    LOGFONTW font{};
    font.lfHeight = -Scaled(pixels, dpi);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(font.lfFaceName, InstalledFaceName(face).c_str(), LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

// The note as the program holds it: line feeds only.
std::string NoteOf(const std::wstring& memo) {
    std::wstring note;
    note.reserve(memo.size());
    for (std::size_t i = 0; i < memo.size(); ++i) {
        if (memo[i] == L'\r' && i + 1 < memo.size() && memo[i + 1] == L'\n') continue;
        note += memo[i];
    }
    return Narrow(note);
}

}  // namespace

ReminderEditor::~ReminderEditor() {
    // The dialog goes with its owner when that is destroyed first.
    if (dialog_ != nullptr && IsWindow(dialog_)) DestroyWindow(dialog_);
    for (HGDIOBJ object : std::initializer_list<HGDIOBJ>{background_, groupBackground_, keyFont_, hourFont_, memoFont_}) {
        if (object != nullptr) DeleteObject(object);
    }
}

bool ReminderEditor::Create(HWND owner) {
    owner_ = owner;
    background_ = CreateSolidBrush(kBackground);
    groupBackground_ = CreateSolidBrush(clActiveBorder);
    dialog_ = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_REMINDER_EDITOR), owner, Procedure,
                                 reinterpret_cast<LPARAM>(this));
    return dialog_ != nullptr;
}

void ReminderEditor::BuildControls() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto make = [&](const wchar_t* className, int id, const std::wstring& text, DWORD style) {
        return CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, dialog_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    // Made in the keyboard's order: the kind, the note, then the hours with 早 10 点 first. A
    // radio button with WS_GROUP starts a group whose buttons exclude each other.
    make(L"BUTTON", editor::GroupBox1, Wide(presenter::kKindGroupCaption), BS_GROUPBOX);
    make(L"BUTTON", editor::RadioButton1, L"", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP);
    make(L"BUTTON", editor::RadioButton2, L"", BS_AUTORADIOBUTTON);
    // Each key twice: the red label lies over the light one, a pixel up and left.
    CreateLabel(dialog_, editor::Label1, {}, {kKeyShadow, clActiveBorder, false, true, nullptr}, L"");
    CreateLabel(dialog_, editor::Label2, {}, {clRed, std::nullopt, false, true, nullptr}, L"");
    SetLabelUnderlay(Item(editor::Label2), Item(editor::Label1));
    CreateLabel(dialog_, editor::Label3, {}, {kKeyShadow, clActiveBorder, false, true, nullptr}, L"");
    CreateLabel(dialog_, editor::Label4, {}, {clRed, std::nullopt, false, true, nullptr}, L"");
    SetLabelUnderlay(Item(editor::Label4), Item(editor::Label3));
    make(L"EDIT", editor::Memo1, L"",
         WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_GROUP | WS_TABSTOP);
    const auto hourCaption = [](HourChoice hour) { return Wide(reminders::HourChoiceCaption(hour)); };
    make(L"BUTTON", editor::RadioButton4, hourCaption(HourChoice::TenOClock), BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP);
    make(L"BUTTON", editor::RadioButton3, hourCaption(HourChoice::EveryFullHour), BS_AUTORADIOBUTTON);
    make(L"BUTTON", editor::RadioButton5, hourCaption(HourChoice::NoonTwelve), BS_AUTORADIOBUTTON);
    make(L"BUTTON", editor::RadioButton6, hourCaption(HourChoice::SeventeenOClock), BS_AUTORADIOBUTTON);
    // Flat buttons take no keyboard focus.
    make(L"BUTTON", editor::SpeedButton1, Wide(presenter::kSaveCaption), BS_PUSHBUTTON | BS_FLAT | WS_GROUP);
    make(L"BUTTON", editor::SpeedButton3, Wide(presenter::kDeleteCaption), BS_PUSHBUTTON | BS_FLAT);
    make(L"BUTTON", editor::SpeedButton2, Wide(presenter::kCloseCaption), BS_PUSHBUTTON | BS_FLAT);
    EnableWindow(Item(editor::SpeedButton3), FALSE);
    SetWindowTextW(dialog_, Wide(presenter::kEditorCaption).c_str());
}

void ReminderEditor::Layout() {
    dpi_ = WindowDpi(dialog_);
    for (HFONT* font : {&keyFont_, &hourFont_, &memoFont_}) {
        if (*font != nullptr) DeleteObject(std::exchange(*font, nullptr));
    }
    keyFont_ = PixelFont(Face::HeiTi, 20, dpi_, true);
    hourFont_ = PixelFont(Face::SongTi, 14, dpi_);
    memoFont_ = PixelFont(Face::SongTi, 16, dpi_);

    // A solar key is four characters and four digits, a lunar key up to five characters: the
    // group box grows to hold the longest, so no key is ever cut.
    HDC dc = GetDC(dialog_);
    HGDIOBJ old = SelectObject(dc, keyFont_);
    int widest = 0;
    for (const wchar_t* key : {L"00月00日", L"十一月廿九"}) {
        SIZE size{};
        GetTextExtentPoint32W(dc, key, lstrlenW(key), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(dc, old);
    ReleaseDC(dialog_, dc);
    keyWidth_ = std::max(65, MulDiv(widest, 96, static_cast<int>(dpi_)) + 2);
    const int groupWidth = std::max(145, 42 + keyWidth_ + 8);

    // The kind's buttons and keys lie in the group box at (24, 16).
    const std::array<Design, 15> designs{{
        {editor::GroupBox1, Box(24, 16, groupWidth, 89)},
        {editor::RadioButton1, Box(24 + 16, 16 + 28, 25, 17)},
        {editor::RadioButton2, Box(24 + 16, 16 + 53, 25, 17)},
        {editor::Label1, Box(24 + 42, 16 + 27, keyWidth_, 20)},
        {editor::Label2, Box(24 + 41, 16 + 26, keyWidth_, 20)},
        {editor::Label3, Box(24 + 42, 16 + 51, keyWidth_, 20)},
        {editor::Label4, Box(24 + 41, 16 + 50, keyWidth_, 20)},
        {editor::RadioButton3, Box(208, 16, 113, 17)},
        {editor::RadioButton4, Box(208, 40, 113, 17)},
        {editor::RadioButton5, Box(208, 64, 113, 17)},
        {editor::RadioButton6, Box(208, 88, 113, 17)},
        {editor::Memo1, Box(8, 128, 369, 65)},
        {editor::SpeedButton1, Box(40, 208, 81, 41)},
        {editor::SpeedButton3, Box(152, 208, 81, 41)},
        {editor::SpeedButton2, Box(264, 208, 81, 41)},
    }};
    for (const Design& design : designs) {
        const RECT place = Scaled(design.place, dpi_);
        SetWindowPos(Item(design.id), nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (int id : {editor::Label1, editor::Label2, editor::Label3, editor::Label4}) {
        SetLabelText(Item(id), LabelTextColour(Item(id)), keyFont_);
    }
    for (const auto& [id, hour] : kHourButtons) SendMessageW(Item(id), WM_SETFONT, reinterpret_cast<WPARAM>(hourFont_), TRUE);
    SendMessageW(Item(editor::Memo1), WM_SETFONT, reinterpret_cast<WPARAM>(memoFont_), TRUE);

    // The outer size, centred on the desktop, on top of other windows.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = Scaled(kOuterWidth, dpi_);
    const int height = Scaled(kOuterHeight, dpi_);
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
// key labels in the group stand on the same colour as the group box itself.
void ReminderEditor::EraseBackground(HDC dc) {
    RECT client{};
    GetClientRect(dialog_, &client);
    FillRect(dc, &client, background_);
    RECT group{};
    GetWindowRect(Item(editor::GroupBox1), &group);
    MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&group), 2);
    FillRect(dc, &group, groupBackground_);
}

// A reminder brought up after its second says when it was due, after the dialog's own caption.
void ReminderEditor::ShowLateMark(const std::string& mark) {
    SetWindowTextW(dialog_, Wide(presenter::EditorCaption(mark)).c_str());
}

void ReminderEditor::SetDateKeys(const reminders::DateReminderKeys& keys) {
    SetLabelCaption(Item(editor::Label1), Wide(keys.solar));
    SetLabelCaption(Item(editor::Label2), Wide(keys.solar));
    SetLabelCaption(Item(editor::Label3), Wide(keys.lunar));
    SetLabelCaption(Item(editor::Label4), Wide(keys.lunar));
    // Outside the calendar's years a date has no lunar key, so no lunar reminder.
    EnableWindow(Item(editor::RadioButton2), keys.lunar.empty() ? FALSE : TRUE);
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
    entries.note = NoteOf(LabelCaption(Item(editor::Memo1)));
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
        const bool inGroup = reinterpret_cast<HWND>(lParam) == self->Item(editor::GroupBox1) ||
                             reinterpret_cast<HWND>(lParam) == self->Item(editor::RadioButton1) ||
                             reinterpret_cast<HWND>(lParam) == self->Item(editor::RadioButton2);
        SetBkColor(dc, inGroup ? clActiveBorder : kBackground);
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
