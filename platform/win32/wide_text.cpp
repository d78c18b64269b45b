#include "wide_text.hpp"

#include <windows.h>

#include <limits>

namespace qelmora::platform::win32 {

namespace {

constexpr std::size_t kMaxCallLength = static_cast<std::size_t>(std::numeric_limits<int>::max());

}  // namespace

std::optional<std::wstring> DecodeCodePage(unsigned codePage, std::string_view bytes) {
    if (bytes.empty()) return std::wstring();
    if (bytes.size() > kMaxCallLength) return std::nullopt;
    const int byteCount = static_cast<int>(bytes.size());
    const int wideCount = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), byteCount, nullptr, 0);
    if (wideCount <= 0) return std::nullopt;
    std::wstring text(static_cast<std::size_t>(wideCount), L'\0');
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), byteCount, text.data(), wideCount) !=
        wideCount) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> EncodeCodePage(unsigned codePage, std::wstring_view text) {
    if (text.empty()) return std::string();
    if (text.size() > kMaxCallLength) return std::nullopt;
    const int wideCount = static_cast<int>(text.size());
    // Without these checks a character the code page lacks would silently become '?'. UTF-8
    // reports such input through a flag; the other code pages through usedDefault.
    const bool reportsInvalid = codePage == CP_UTF8;
    const DWORD flags = reportsInvalid ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* const usedDefaultOut = reportsInvalid ? nullptr : &usedDefault;
    const int byteCount =
        WideCharToMultiByte(codePage, flags, text.data(), wideCount, nullptr, 0, nullptr, usedDefaultOut);
    if (byteCount <= 0 || usedDefault) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(byteCount), '\0');
    if (WideCharToMultiByte(codePage, flags, text.data(), wideCount, bytes.data(), byteCount, nullptr,
                            usedDefaultOut) != byteCount ||
        usedDefault) {
        return std::nullopt;
    }
    return bytes;
}

std::wstring Wide(std::string_view utf8) { return DecodeCodePage(CP_UTF8, utf8).value_or(std::wstring()); }

std::string Narrow(std::wstring_view utf16) { return EncodeCodePage(CP_UTF8, utf16).value_or(std::string()); }

std::wstring WithCrLf(std::wstring_view text) {
    std::wstring result;
    result.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) result += L'\r';
        result += text[i];
    }
    return result;
}

}  // namespace qelmora::platform::win32
