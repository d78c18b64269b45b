#include "frontend-win32/wide.hpp"

#include <windows.h>

#include "platform/win32/wide_text.hpp"

namespace qelmora::win32ui {

// The core's texts are valid UTF-8 and the controls' texts valid UTF-16; a text that is not
// (a lone surrogate typed into an edit) comes through empty rather than altered.
std::wstring Wide(std::string_view utf8) {
    return platform::win32::DecodeCodePage(CP_UTF8, utf8).value_or(std::wstring());
}

std::string Narrow(std::wstring_view utf16) {
    return platform::win32::EncodeCodePage(CP_UTF8, utf16).value_or(std::string());
}

std::wstring WithCrLf(std::wstring_view text) {
    std::wstring result;
    result.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) result += L'\r';
        result += text[i];
    }
    return result;
}

}  // namespace qelmora::win32ui
