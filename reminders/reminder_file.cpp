#include "reminders/reminder_file.hpp"

#include <utility>

#include "platform/message_language.hpp"
#include "reminders/store_error.hpp"

namespace qelmora::reminders {
namespace {

// What an undecodable line stands as in the document: a header of no section a program uses
// when its bytes have a header's form, so the entries below it are not taken for entries of the
// section above; an entry of its key with kUndecodableValue when the key decodes; else a comment.
std::string StandInFor(const DecodedLine& line) {
    const std::string_view bytes = line.bytes;
    const std::size_t first = bytes.find_first_not_of(" \t\v\f");
    if (first != std::string_view::npos && bytes[first] == '[' && bytes.find(']', first + 1) != std::string_view::npos) {
        return "[\x01 undecodable]";
    }
    if (line.textBeforeEquals && first != std::string_view::npos && bytes[first] != ';') {
        std::string entry = *line.textBeforeEquals;
        entry.append("=").append(kUndecodableValue);
        return entry;
    }
    return "; undecodable";
}

ReminderStoreError ReadError(const std::filesystem::path& path, const std::string& reason) {
    return ReminderStoreError("Unable to read " + DisplayPath(path), reason);
}

ReminderStoreError WriteError(const std::filesystem::path& path, const std::string& reason) {
    return ReminderStoreError("Unable to write to " + DisplayPath(path), reason);
}

std::string ReadBytesOrThrow(const std::filesystem::path& path, platform::FileRead& read) {
    switch (read.outcome) {
        case platform::ReadOutcome::Read: return std::move(read.bytes);
        case platform::ReadOutcome::Missing: return {};
        case platform::ReadOutcome::Folder:
            throw ReadError(path, std::string(platform::InMessageLanguage("it is a folder, not a file", "这是文件夹，不是文件")));
        case platform::ReadOutcome::NotRegularFile:
            throw ReadError(path, std::string(platform::InMessageLanguage(
                                      "it is not a regular file (a pipe, device or socket), so it is not read",
                                      "这不是普通文件（而是管道、设备或套接字），因此未读取")));
        case platform::ReadOutcome::TooLarge: {
            const std::string megabytes = std::to_string(kMaxReminderFileBytes / (1024 * 1024));
            throw ReadError(path, platform::CurrentMessageLanguage() == platform::MessageLanguage::Chinese
                                      ? "文件大于 " + megabytes + " MB，远超提醒文件应有的大小，因此未读取"
                                      : "it is larger than " + megabytes +
                                            " MB, far more than a reminder file holds, so it is not read");
        }
        case platform::ReadOutcome::Failed: break;
    }
    throw ReadError(path, read.reason);
}

}  // namespace

std::string DisplayPath(const std::filesystem::path& path) { return platform::DisplayPath(path); }

ReminderFile LoadReminderFile(const std::filesystem::path& path) {
    platform::FileRead read = platform::ReadRegularFile(path, kMaxReminderFileBytes);
    ReminderFile file;
    file.identity = read.identity;
    const std::string bytes = ReadBytesOrThrow(path, read);
    auto decoded = DecodeReminderLines(bytes);
    if (const auto* reason = std::get_if<std::string>(&decoded)) throw ReadError(path, *reason);
    auto& lines = std::get<DecodedLines>(decoded);

    std::vector<IniDocument::Line> documentLines;
    documentLines.reserve(lines.lines.size());
    file.originalLines.reserve(lines.lines.size());
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        DecodedLine& line = lines.lines[i];
        if (!line.text) file.undecodableLines.push_back(i + 1);
        std::string text = line.text ? std::move(*line.text) : StandInFor(line);
        documentLines.push_back(IniDocument::Line{std::move(text), std::move(line.ending), std::nullopt});
        file.originalLines.push_back(std::move(line.bytes));
    }
    file.document = IniDocument::FromLines(std::move(documentLines));
    file.encoding = lines.encoding;
    file.byteOrderMark = std::move(lines.byteOrderMark);
    return file;
}

TextConversion EncodeReminderFileBytes(const ReminderFile& file) {
    std::string bytes = file.byteOrderMark;
    for (const IniDocument::Line& line : file.document.Lines()) {
        if (line.origin && *line.origin < file.originalLines.size()) {
            bytes += file.originalLines[*line.origin];
        } else {
            TextConversion encoded = EncodeReminderFile(line.text, file.encoding);
            if (!encoded.text) return encoded;
            bytes += *encoded.text;
        }
        bytes += line.ending;  // CR and LF are the same byte in both encodings
    }
    return TextConversion{std::move(bytes), {}};
}

void SaveReminderFile(const std::filesystem::path& path, const ReminderFile& file) {
    const TextConversion bytes = EncodeReminderFileBytes(file);
    if (!bytes.text) {
        throw WriteError(path, bytes.problem + std::string(platform::InMessageLanguage("; the file was left as it is",
                                                                                       "；文件未作改动")));
    }
    if (const auto failure = platform::ReplaceFileAtomically(path, *bytes.text)) throw WriteError(path, *failure);
}

}  // namespace qelmora::reminders
