#include "platform/text_codec.hpp"

#include "wide_text.hpp"

#include <windows.h>

namespace qelmora::platform {

namespace {

constexpr unsigned kGb18030CodePage = 54936;
constexpr unsigned kGbkCodePage = 936;

// Some systems (Wine among them) lack GB18030. GBK, its two-byte part, then still reads and
// writes every GBK text byte for byte; a character outside GBK is refused, never replaced.
unsigned FileCodePage() {
    static const unsigned codePage = IsValidCodePage(kGb18030CodePage) ? kGb18030CodePage : kGbkCodePage;
    return codePage;
}

std::optional<std::string> Recode(unsigned fromCodePage, unsigned toCodePage, std::string_view bytes) {
    const std::optional<std::wstring> text = win32::DecodeCodePage(fromCodePage, bytes);
    if (!text) return std::nullopt;
    return win32::EncodeCodePage(toCodePage, *text);
}

}  // namespace

std::optional<std::string> Gb18030ToUtf8(std::string_view bytes) {
    return Recode(FileCodePage(), CP_UTF8, bytes);
}

std::optional<std::string> Utf8ToGb18030(std::string_view text) {
    return Recode(CP_UTF8, FileCodePage(), text);
}

}  // namespace qelmora::platform
