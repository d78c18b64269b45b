#pragma once

#include <windows.h>

#include <string>

#include "frontend-win32/dialog_controls.hpp"

// The about box: the version history and a short description in an editable memo, and a button
// that closes it. A change the user types into the memo stays until the program ends.
namespace qelmora::win32ui {

class AboutBox {
public:
    AboutBox();
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;

    // Shows the box modally over owner (which may be hidden) and returns when it closes.
    void ShowModal(HWND owner);

private:
    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void Layout(HWND dialog);

    std::wstring text_;
    FontCache fonts_;
};

}  // namespace qelmora::win32ui
