#include "frontend-win32/export_layers_dialog.hpp"

#include "frontend-win32/dialog_controls.hpp"
#include "frontend-win32/resource_ids.h"
#include "platform/win32/wide_text.hpp"
#include "shell/window_texts.hpp"

namespace qelmora::win32ui {
namespace {

void SetUp(HWND dialog, const CalendarLayers& proposed) {
    SetWindowTextW(dialog, platform::win32::Wide(kExportDialogCaption).c_str());
    SetDlgItemTextW(dialog, IDC_EXPORT_PROMPT, platform::win32::Wide(kExportLayersPrompt).c_str());
    const struct {
        int id;
        std::string_view caption;
        bool checked;
    } boxes[] = {{IDC_EXPORT_REMINDERS, kExportRemindersItem, true},
                 {IDC_EXPORT_HOLIDAYS, kExportHolidaysItem, proposed.holidays},
                 {IDC_EXPORT_FESTIVALS, kExportFestivalsItem, proposed.festivals},
                 {IDC_EXPORT_TERMS, kExportTermsItem, proposed.terms}};
    for (const auto& box : boxes) {
        SetDlgItemTextW(dialog, box.id, platform::win32::Wide(box.caption).c_str());
        CheckDlgButton(dialog, box.id, box.checked ? BST_CHECKED : BST_UNCHECKED);
    }
    SetDlgItemTextW(dialog, IDOK, platform::win32::Wide(kOkButtonCaption).c_str());
    SetDlgItemTextW(dialog, IDCANCEL, platform::win32::Wide(kCancelButtonCaption).c_str());
}

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// Serves the layers the dialog starts from and, on OK, gives back.
INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* layers = DialogOwner<CalendarLayers>(dialog, message, lParam);
    switch (message) {
    case WM_INITDIALOG:
        SetUp(dialog, *layers);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) break;
        if (LOWORD(wParam) == IDOK) {
            *layers = {Checked(dialog, IDC_EXPORT_HOLIDAYS), Checked(dialog, IDC_EXPORT_FESTIVALS), Checked(dialog, IDC_EXPORT_TERMS)};
        }
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    default:
        break;
    }
    return FALSE;
}

}  // namespace

std::optional<CalendarLayers> RunExportLayersDialog(HWND owner, const CalendarLayers& proposed) {
    CalendarLayers layers = proposed;
    const INT_PTR answer = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_EXPORT_LAYERS), owner, Procedure,
                                           reinterpret_cast<LPARAM>(&layers));
    if (answer != IDOK) return std::nullopt;
    return layers;
}

}  // namespace qelmora::win32ui
