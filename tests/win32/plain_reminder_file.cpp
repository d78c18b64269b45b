// The reminder file's access for the Wine tests, which have no Qt: reminders/reminder_file.cpp
// with the same decoding, encoding and errors, but plain file streams in place of QFile and
// QSaveFile, so a write here is not atomic. What the tests compare with Windows (the bytes in the
// file and how they read) is decided by file_encoding.cpp and ini_document.cpp, which are the
// store's own.
#include "reminders/reminder_file.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include "reminders/store_error.hpp"

namespace qelmora::reminders {

std::string DisplayPath(const std::filesystem::path& path) {
    return path.string();
}

ReminderFile LoadReminderFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return ReminderFile{};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ReminderStoreError("Unable to read " + DisplayPath(path), "it cannot be opened");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = DecodeReminderFile(bytes);
    if (const auto* reason = std::get_if<std::string>(&decoded)) {
        throw ReminderStoreError("Unable to read " + DisplayPath(path), *reason);
    }
    auto& text = std::get<DecodedFile>(decoded);
    return ReminderFile{IniDocument::Parse(text.text), text.encoding};
}

void SaveReminderFile(const std::filesystem::path& path, const ReminderFile& file) {
    const auto bytes = EncodeReminderFile(file.document.Serialize(), file.encoding);
    if (!bytes) throw ReminderStoreError("Unable to write to " + DisplayPath(path), "the text is not valid UTF-8");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    if (!out.flush()) throw ReminderStoreError("Unable to write to " + DisplayPath(path), "the write failed");
}

}  // namespace qelmora::reminders
