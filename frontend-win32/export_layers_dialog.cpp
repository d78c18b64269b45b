#include "frontend-win32/export_layers_dialog.hpp"

#include "frontend-win32/resource_ids.h"
#include "frontend-win32/wide.hpp"
#include "shell/window_texts.hpp"

namespace qelmora::win32ui {
namespace {

struct Choice {
    CalendarLayers layers;
};

void SetUp(HWND dialog, const CalendarLayers& proposed) {
    SetWindowTextW(dialog, Wide(kExportDialogCaption).c_str());
    SetDlgItemTextW(dialog, IDC_EXPORT_PROMPT, Wide(kExportLayersPrompt).c_str());
    const struct {
        int id;
        std::string_view caption;
        bool checked;
    } boxes[] = {{IDC_EXPORT_REMINDERS, kExportRemindersItem, true},
                 {IDC_EXPORT_HOLIDAYS, kExportHolidaysItem, proposed.holidays},
                 {IDC_EXPORT_FESTIVALS, kExportFestivalsItem, proposed.festivals},
                 {IDC_EXPORT_TERMS, kExportTermsItem, proposed.terms}};
    for (const auto& box : boxes) {
        SetDlgItemTextW(dialog, box.id, Wide(box.caption).c_str());
        CheckDlgButton(dialog, box.id, box.checked ? BST_CHECKED : BST_UNCHECKED);
    }
    SetDlgItemTextW(dialog, IDOK, Wide(kOkButtonCaption).c_str());
    SetDlgItemTextW(dialog, IDCANCEL, Wide(kCancelButtonCaption).c_str());
}

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetUp(dialog, reinterpret_cast<Choice*>(lParam)->layers);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            auto* choice = reinterpret_cast<Choice*>(GetWindowLongPtrW(dialog, DWLP_USER));
            choice->layers = {Checked(dialog, IDC_EXPORT_HOLIDAYS), Checked(dialog, IDC_EXPORT_FESTIVALS),
                              Checked(dialog, IDC_EXPORT_TERMS)};
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

}  // namespace

std::optional<CalendarLayers> RunExportLayersDialog(HWND owner, const CalendarLayers& proposed) {
    Choice choice{proposed};
    const INT_PTR answer = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_EXPORT_LAYERS), owner, Procedure,
                                           reinterpret_cast<LPARAM>(&choice));
    if (answer != IDOK) return std::nullopt;
    return choice.layers;
}

}  // namespace qelmora::win32ui
