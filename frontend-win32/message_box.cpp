/*
 * Converts a presenter's message into the icon flag and wide strings a Windows message box takes,
 * and shows such a box.
 */
#include "frontend-win32/message_box.hpp"

#include "platform/win32/wide_text.hpp"

namespace qelmora::win32ui {
namespace {

UINT IconOf(presenter::Tone tone) {
    switch (tone) {
    case presenter::Tone::Plain: return 0;
    case presenter::Tone::Information: return MB_ICONINFORMATION;
    case presenter::Tone::Warning: return MB_ICONWARNING;
    case presenter::Tone::Error: return MB_ICONERROR;
    }
    // Reached only by a value outside the four tones; 0 adds no icon flag.
    return 0;
}

}  // namespace

WindowsMessage ToWindowsMessage(const presenter::UserMessage& message) {
    std::wstring text = platform::win32::Wide(message.text);
    // An empty detail adds nothing, so the text then ends without blank lines; "A" with detail "B"
    // gives "A\n\nB".
    if (!message.detail.empty()) text += L"\n\n" + platform::win32::Wide(message.detail);
    return {IconOf(message.tone), platform::win32::Wide(message.caption), text};
}

void ShowMessageBox(HWND owner, const WindowsMessage& message, UINT placement) {
    MessageBoxW(owner, message.text.c_str(), message.caption.c_str(), MB_OK | placement | message.icon);
}

}  // namespace qelmora::win32ui
