// The front-end's text conversions: UTF-8 to UTF-16 and back, and line ends for edit controls.
#include "platform/win32/wide_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora::platform::win32 {
namespace {

TEST(WideText, ConvertsUtf8AndUtf16BothWays) {
    // The emoji lies outside the BMP, so its UTF-16 form is a surrogate pair of two wchar_t that
    // must be joined again on the way back.
    const std::vector<std::pair<std::string, std::wstring>> rows{
        {"", L""}, {"Qelmora", L"Qelmora"}, {"提醒日，信息", L"提醒日，信息"}, {"😀 2026", L"\U0001F600 2026"}};
    for (const auto& [utf8, utf16] : rows) {
        EXPECT_EQ(Wide(utf8), utf16) << utf8;
        EXPECT_EQ(Narrow(utf16), utf8) << utf8;
    }
}

TEST(WideText, InvalidTextComesThroughEmpty) {
    // One bad byte or a lone surrogate empties the whole result; the valid "ab" before it is not
    // kept.
    EXPECT_EQ(Wide("ab\xFF"), L"");
    EXPECT_EQ(Narrow(std::wstring(L"ab") + wchar_t{0xD800}), "");
}

TEST(WideText, LineFeedsGetACarriageReturnOnce) {
    // An existing CRLF must not become CR CR LF, and consecutive line feeds each get their own
    // carriage return.
    const std::vector<std::pair<std::wstring, std::wstring>> rows{
        {L"", L""}, {L"one line", L"one line"}, {L"a\nb", L"a\r\nb"}, {L"a\r\nb", L"a\r\nb"}, {L"\n\n", L"\r\n\r\n"}};
    for (const auto& [text, shown] : rows) EXPECT_EQ(WithCrLf(text), shown);
}

}  // namespace
}  // namespace qelmora::platform::win32
