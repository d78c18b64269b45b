#include "reminders/reminder_file.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include "reminders/store_error.hpp"

namespace qelmora::reminders {
namespace {

QString ToQString(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

ReminderStoreError ReadError(const std::filesystem::path& path, const std::string& reason) {
    return ReminderStoreError("Unable to read " + DisplayPath(path), reason);
}

ReminderStoreError WriteError(const std::filesystem::path& path, const std::string& reason) {
    return ReminderStoreError("Unable to write to " + DisplayPath(path), reason);
}

std::string ReadAllBytes(const std::filesystem::path& path, QFile& file) {
    if (QFileInfo(file).isDir()) throw ReadError(path, "it is a folder, not a file");
    if (!file.open(QIODevice::ReadOnly)) throw ReadError(path, file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw ReadError(path, file.errorString().toStdString());
    return bytes.toStdString();
}

}  // namespace

std::string DisplayPath(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(ToQString(path)).toStdString();
}

ReminderFile LoadReminderFile(const std::filesystem::path& path) {
    QFile file(ToQString(path));
    if (!file.exists()) return ReminderFile{};
    const std::string bytes = ReadAllBytes(path, file);
    auto decoded = DecodeReminderFile(bytes);
    if (const auto* reason = std::get_if<std::string>(&decoded)) throw ReadError(path, *reason);
    auto& text = std::get<DecodedFile>(decoded);
    return ReminderFile{IniDocument::Parse(text.text), text.encoding};
}

void SaveReminderFile(const std::filesystem::path& path, const ReminderFile& file) {
    const auto bytes = EncodeReminderFile(file.document.Serialize(), file.encoding);
    if (!bytes) throw WriteError(path, "the text to write is not valid UTF-8");

    const QString fileName = ToQString(path);
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder)) throw WriteError(path, "its folder cannot be created");

    // Without a direct-write fallback: if no temporary file can be made beside the target, the
    // write fails rather than overwriting the file in place.
    QSaveFile out(fileName);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) throw WriteError(path, out.errorString().toStdString());
    const auto size = static_cast<qint64>(bytes->size());
    if (out.write(bytes->data(), size) != size) {
        const std::string reason = out.errorString().toStdString();
        out.cancelWriting();
        throw WriteError(path, reason);
    }
    if (!out.commit()) throw WriteError(path, out.errorString().toStdString());
}

}  // namespace qelmora::reminders
