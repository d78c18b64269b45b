#include "frontend-win32/about_box.hpp"

#include "calendarview/about_box_layout.hpp"
#include "shell/about_text.hpp"
#include "frontend-win32/label_control.hpp"
#include "frontend-win32/look.hpp"
#include "frontend-win32/resource_ids.h"
#include "frontend-win32/wide.hpp"

namespace qelmora::win32ui {
namespace {


void CentreOnDesktop(HWND window, int width, int height) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    SetWindowPos(window, HWND_TOPMOST, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, width, height, 0);
}

}  // namespace

AboutBox::AboutBox() : text_(WithCrLf(Wide(kAboutText))) {}

void AboutBox::ShowModal(HWND owner) {
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUT), owner, Procedure,
                    reinterpret_cast<LPARAM>(this));
}

void AboutBox::Layout(HWND dialog) {
    const UINT dpi = WindowDpi(dialog);
    if (font_ != nullptr) DeleteObject(font_);
    LOGFONTW face{};
    face.lfHeight = -Scaled(layout::kAboutFontPixels, dpi);
    face.lfCharSet = GB2312_CHARSET;
    lstrcpynW(face.lfFaceName, InstalledFaceName(layout::kAboutFace).c_str(), LF_FACESIZE);
    font_ = CreateFontIndirectW(&face);
    const auto place = [&](int id, const layout::Box& box) {
        HWND control = GetDlgItem(dialog, id);
        const RECT scaled = Scaled(box, dpi);
        SetWindowPos(control, nullptr, scaled.left, scaled.top, scaled.right - scaled.left, scaled.bottom - scaled.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    };
    place(IDC_ABOUT_TEXT, layout::kAboutText);
    place(IDOK, layout::kAboutCloseButton);
    CentreOnDesktop(dialog, Scaled(layout::kAboutOuter.width, dpi), Scaled(layout::kAboutOuter.height, dpi));
}

INT_PTR CALLBACK AboutBox::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<AboutBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        self = reinterpret_cast<AboutBox*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetWindowTextW(dialog, Wide(kAboutCaption).c_str());
        SetDlgItemTextW(dialog, IDOK, Wide(kAboutCloseCaption).c_str());
        SetDlgItemTextW(dialog, IDC_ABOUT_TEXT, self->text_.c_str());
        self->Layout(dialog);
        SetFocus(GetDlgItem(dialog, IDOK));
        return FALSE;  // the focus is set
    }
    case WM_CTLCOLORDLG:
        // The system's own brush, which follows a change of the scheme; it is never deleted.
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(SystemColourIndex(layout::kAboutBackground.system)));
    case WM_DPICHANGED:
        self->Layout(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // What the user typed into the memo stays for the next opening.
            self->text_ = LabelCaption(GetDlgItem(dialog, IDC_ABOUT_TEXT));
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        if (self != nullptr && self->font_ != nullptr) {
            DeleteObject(self->font_);
            self->font_ = nullptr;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace qelmora::win32ui
