#include "reminders/file_encoding.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/text_codec.hpp"
#include "reminders/utf8_text.hpp"

namespace qelmora::reminders {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianBom = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianBom = "\xFE\xFF";

// Windows code page 936 writes the euro sign as the single byte 0x80, which GB18030 leaves
// unassigned (its euro sign is A2 E3). A GBK file with a euro sign in a note must still read, so a
// 0x80 that stands where a character starts is taken as that euro sign. Elsewhere 0x80 is the
// second byte of a two-byte character and stays.
std::string WithCodePage936EuroSign(std::string_view bytes) {
    std::string result;
    result.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        if (lead == 0x80U) {
            result += "\xA2\xE3";
            ++i;
            continue;
        }
        if (lead >= 0x81U && lead <= 0xFEU && i + 1 < bytes.size()) {
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            length = (second >= 0x30U && second <= 0x39U) ? 4 : 2;
        }
        result.append(bytes.substr(i, length));
        i += length;
    }
    return result;
}

// GB18030 never uses the byte 0x0A inside a character, so the file can be checked line by line to
// name the first line that does not decode.
std::string DescribeUndecodableGb18030(std::string_view bytes) {
    std::size_t lineNumber = 1;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        if (!platform::Gb18030ToUtf8(bytes.substr(start, end - start))) {
            return "line " + std::to_string(lineNumber) +
                   " holds bytes that are not GBK or GB18030 text; the file was left as it is";
        }
        start = end + 1;
        ++lineNumber;
    }
    return "the file holds bytes that are not GBK or GB18030 text; the file was left as it is";
}

}  // namespace

std::variant<DecodedFile, std::string> DecodeReminderFile(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        if (!IsValidUtf8(bytes)) {
            return std::string("the file starts as UTF-8 text but holds bytes that are not UTF-8; "
                               "the file was left as it is");
        }
        return DecodedFile{std::string(bytes), FileEncoding::Utf8};
    }
    if (bytes.starts_with(kUtf16LittleEndianBom) || bytes.starts_with(kUtf16BigEndianBom)) {
        return std::string("the file is UTF-16 text, which is not read; save it as GBK (ANSI) or "
                           "UTF-8 text; the file was left as it is");
    }
    const std::string repaired = WithCodePage936EuroSign(bytes);
    if (auto text = platform::Gb18030ToUtf8(repaired)) {
        return DecodedFile{std::move(*text), FileEncoding::Gb18030};
    }
    return DescribeUndecodableGb18030(repaired);
}

std::optional<std::string> EncodeReminderFile(std::string_view text, FileEncoding encoding) {
    if (encoding == FileEncoding::Utf8) {
        if (!IsValidUtf8(text)) return std::nullopt;
        return std::string(text);
    }
    return platform::Utf8ToGb18030(text);
}

}  // namespace qelmora::reminders
