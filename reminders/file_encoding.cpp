#include "reminders/file_encoding.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/message_language.hpp"
#include "reminders/gb18030.hpp"
#include "reminders/ini_document.hpp"
#include "reminders/utf8_text.hpp"

namespace qelmora::reminders {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianBom = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianBom = "\xFE\xFF";
constexpr std::string_view kGb18030Bom = "\x84\x31\x95\x33";

std::string Utf16Refusal() {
    return std::string(platform::InMessageLanguage(
        "the file is UTF-16 text, which is not read; save it as GBK (ANSI) or UTF-8 text; the file was left as it is",
        "文件是 UTF-16 文本，无法读取；请另存为 GBK（ANSI）或 UTF-8 文本；文件未作改动"));
}

// Windows code page 936 writes the euro sign as the single byte 0x80, which GB18030 leaves
// unassigned (its own euro sign is A2 E3, which code page 936 reads as a private-use character).
// Files are shared with programs that read them as code page 936, so the euro sign is read from
// and written as 0x80. Only a 0x80 where a character starts is the euro sign; elsewhere it is the
// second byte of a two-byte character.
constexpr char kEuroByte = '\x80';
constexpr std::string_view kEuroSign = "\u20AC";

// The bytes between euro signs, each a run of whole GB18030 characters.
std::vector<std::string_view> SplitAtEuroBytes(std::string_view bytes) {
    std::vector<std::string_view> runs;
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (bytes[i] == kEuroByte) {
            runs.push_back(bytes.substr(runStart, i - runStart));
            runStart = ++i;
            continue;
        }
        std::size_t length = 1;
        if (lead >= 0x81U && lead <= 0xFEU && i + 1 < bytes.size()) {
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            length = (second >= 0x30U && second <= 0x39U) ? 4 : 2;
        }
        i += length;
    }
    runs.push_back(bytes.substr(runStart));
    return runs;
}

std::optional<std::string> DecodeGb18030WithEuroByte(std::string_view bytes) {
    std::string text;
    bool first = true;
    for (const std::string_view run : SplitAtEuroBytes(bytes)) {
        const auto decoded = Gb18030ToUtf8(run);
        if (!decoded) return std::nullopt;
        if (!first) text += kEuroSign;
        text += *decoded;
        first = false;
    }
    return text;
}

TextConversion EncodeGb18030WithEuroByte(std::string_view text) {
    std::string bytes;
    std::size_t start = 0;
    while (true) {
        const std::size_t euro = text.find(kEuroSign, start);
        TextConversion encoded = EncodeGb18030(text.substr(start, euro == std::string_view::npos ? euro : euro - start));
        if (!encoded.text) return encoded;
        bytes += *encoded.text;
        if (euro == std::string_view::npos) return TextConversion{std::move(bytes), {}};
        bytes += kEuroByte;
        start = euro + kEuroSign.size();
    }
}

// GB18030 never uses the byte 0x0A inside a character, so the file can be checked line by line to
// name the first line that does not decode.
std::string DescribeUndecodableGb18030(std::string_view bytes) {
    std::size_t lineNumber = 1;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        if (!DecodeGb18030WithEuroByte(bytes.substr(start, end - start))) {
            const std::string number = std::to_string(lineNumber);
            return platform::CurrentMessageLanguage() == platform::MessageLanguage::Chinese
                       ? "第 " + number + " 行含有不是 GBK 或 GB18030 文本的字节；文件未作改动"
                       : "line " + number + " holds bytes that are not GBK or GB18030 text; the file was left as it is";
        }
        start = end + 1;
        ++lineNumber;
    }
    return std::string(platform::InMessageLanguage(
        "the file holds bytes that are not GBK or GB18030 text; the file was left as it is",
        "文件含有不是 GBK 或 GB18030 文本的字节；文件未作改动"));
}

}  // namespace

std::variant<DecodedFile, std::string> DecodeReminderFile(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        if (!IsValidUtf8(bytes)) {
            return std::string(platform::InMessageLanguage(
                "the file starts as UTF-8 text but holds bytes that are not UTF-8; the file was left as it is",
                "文件以 UTF-8 文本开头，却含有不是 UTF-8 的字节；文件未作改动"));
        }
        return DecodedFile{std::string(bytes), FileEncoding::Utf8};
    }
    if (bytes.starts_with(kUtf16LittleEndianBom) || bytes.starts_with(kUtf16BigEndianBom)) {
        return Utf16Refusal();
    }
    if (auto text = DecodeGb18030WithEuroByte(bytes)) return DecodedFile{std::move(*text), FileEncoding::Gb18030};
    return DescribeUndecodableGb18030(bytes);
}

std::variant<DecodedLines, std::string> DecodeReminderLines(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LittleEndianBom) || bytes.starts_with(kUtf16BigEndianBom)) {
        return Utf16Refusal();
    }
    DecodedLines file;
    if (bytes.starts_with(kUtf8Bom)) {
        file.byteOrderMark = kUtf8Bom;
        file.encoding = FileEncoding::Utf8;
    } else if (bytes.starts_with(kGb18030Bom)) {
        file.byteOrderMark = kGb18030Bom;
    }
    bytes.remove_prefix(file.byteOrderMark.size());

    const auto decode = [&](std::string_view text) -> std::optional<std::string> {
        if (file.encoding == FileEncoding::Utf8) {
            return IsValidUtf8(text) ? std::optional<std::string>(text) : std::nullopt;
        }
        return DecodeGb18030WithEuroByte(text);
    };
    const std::vector<IniDocument::SplitLine> rawLines = IniDocument::SplitIntoLines(bytes);
    file.lines.reserve(rawLines.size());
    // Decoding the whole file at once is much faster than line by line; lines are decoded one by
    // one only when some line does not decode.
    const std::optional<std::string> whole = decode(bytes);
    const std::vector<IniDocument::SplitLine> textLines =
        whole ? IniDocument::SplitIntoLines(*whole) : std::vector<IniDocument::SplitLine>{};
    const bool linesMatch = whole && textLines.size() == rawLines.size();
    for (std::size_t i = 0; i < rawLines.size(); ++i) {
        const auto& raw = rawLines[i];
        std::optional<std::string> text = linesMatch ? std::optional<std::string>(textLines[i].text) : decode(raw.text);
        std::optional<std::string> beforeEquals;
        if (!text && raw.text.find('=') != std::string_view::npos) beforeEquals = decode(raw.text.substr(0, raw.text.find('=')));
        file.lines.push_back(
            DecodedLine{std::string(raw.text), std::string(raw.ending), std::move(text), std::move(beforeEquals)});
    }
    return file;
}

TextConversion EncodeReminderFile(std::string_view text, FileEncoding encoding) {
    if (encoding == FileEncoding::Utf8) {
        if (!IsValidUtf8(text)) return TextConversion{std::nullopt, "the text is not valid UTF-8"};
        return TextConversion{std::string(text), {}};
    }
    return EncodeGb18030WithEuroByte(text);
}

}  // namespace qelmora::reminders
