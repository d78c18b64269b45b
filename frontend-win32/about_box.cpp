/*
 * Runs the about box as a modal dialog whose memo the user may edit. ShowModal hands the object to
 * the dialog procedure, which fills and lays out the controls at the start and lays them out again
 * when the DPI changes. The memo's text lives in text_ between openings: it is written to the
 * control on opening and read back on closing.
 */
#include "frontend-win32/about_box.hpp"

#include "calendarview/about_box_layout.hpp"
#include "shell/about_text.hpp"
#include "frontend-win32/label_control.hpp"
#include "frontend-win32/look.hpp"
#include "frontend-win32/resource_ids.h"
#include "platform/win32/wide_text.hpp"

namespace qelmora::win32ui {

// A multi-line edit control breaks lines at CR LF, so the text is converted once here, and what is
// read back can be shown again as it is.
AboutBox::AboutBox() : text_(platform::win32::WithCrLf(platform::win32::Wide(kAboutText))) {}

void AboutBox::ShowModal(HWND owner) {
    // The call returns after the dialog has ended, so the pointer to this object stays valid for
    // as long as the procedure uses it.
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUT), owner, Procedure,
                    reinterpret_cast<LPARAM>(this));
}

void AboutBox::Layout(HWND dialog) {
    const UINT dpi = WindowDpi(dialog);
    for (const auto& [id, box] : {std::pair{IDC_ABOUT_TEXT, layout::kAboutText}, std::pair{IDOK, layout::kAboutCloseButton}}) {
        PlaceControl(GetDlgItem(dialog, id), box, dpi);
        // The control does not own its font; fonts_ has to outlive the dialog.
        SendMessageW(GetDlgItem(dialog, id), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(layout::kAboutFont, dpi)), TRUE);
    }
    CentreOnDesktop(dialog, layout::kAboutOuter, dpi);
}

INT_PTR CALLBACK AboutBox::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = DialogOwner<AboutBox>(dialog, message, lParam);
    switch (message) {
    case WM_INITDIALOG:
        SetWindowTextW(dialog, platform::win32::Wide(kAboutCaption).c_str());
        SetDlgItemTextW(dialog, IDOK, platform::win32::Wide(kAboutCloseCaption).c_str());
        SetDlgItemTextW(dialog, IDC_ABOUT_TEXT, self->text_.c_str());
        self->Layout(dialog);
        SetFocus(GetDlgItem(dialog, IDOK));
        return FALSE;  // the focus is set
    case WM_CTLCOLORDLG:
        // The system's own brush, which follows a change of the scheme; it is never deleted.
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(SystemColourIndex(layout::kAboutBackground.system)));
    case WM_DPICHANGED:
        self->Layout(dialog);
        return TRUE;
    case WM_COMMAND:
        // Escape and the title bar's close button arrive as IDCANCEL, so they keep the edits just
        // as the button does.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // What the user typed into the memo stays for the next opening.
            self->text_ = LabelCaption(GetDlgItem(dialog, IDC_ABOUT_TEXT));
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace qelmora::win32ui
