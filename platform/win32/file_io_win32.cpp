/*
 * Identifies files, reads them whole up to a size limit, and replaces them by a rename. A read
 * first looks at the path's attributes, then checks the opened handle again, so that the answer
 * describes the file really opened. A replacement settles which file is meant, checks that it may
 * be written, writes the bytes to a temporary file in the same folder and renames that over the
 * target. Up to the rename the old content stays untouched, and a failed attempt deletes its
 * temporary file.
 */
#include "platform/file_io.hpp"

#include "platform/message_language.hpp"
#include "wide_text.hpp"

#include <windows.h>

#include <atomic>
#include <system_error>

namespace qelmora::platform {
namespace {

namespace fs = std::filesystem;

// A temporary file older than this cannot belong to a replacement still under way.
constexpr std::int64_t kStaleTemporaryAge = 60LL * 10'000'000;  // in 100 ns units of FILETIME

// Falls back to the bare number, such as "error 5", when the system has no text for the code or
// the text cannot be encoded.
std::string SystemReason(DWORD error) {
    wchar_t* text = nullptr;
    // Without IGNORE_INSERTS a message holding %1 would call for arguments that are not given
    // here. The system allocates the buffer, so it must go back through LocalFree.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length > 0 ? std::wstring(text, length) : std::wstring();
    if (text != nullptr) LocalFree(text);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' ')) {
        message.pop_back();
    }
    const std::string number = std::string(InMessageLanguage("error ", "错误 ")) + std::to_string(error);
    if (message.empty()) return number;
    return win32::EncodeCodePage(CP_UTF8, message).value_or(number);
}

// Joins the halves into one count of 100 ns units, so that two times can be subtracted.
std::int64_t Ticks(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

// Sole owner of a handle from CreateFileW, whose failure value is INVALID_HANDLE_VALUE and not
// null. Copying is ruled out because two owners would close the same handle twice.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (valid()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    [[nodiscard]] HANDLE get() const { return handle_; }
    [[nodiscard]] bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // For a valid handle only. The member is cleared first, so the destructor does not close it
    // again; the result matters after writing, where a failed close counts as a failed
    // replacement.
    bool Close() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

// The volume's serial number goes with the file index because an index tells files apart only
// within one volume.
FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return FileIdentity{true,
                        (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
                        Ticks(info.ftLastWriteTime) * 100,
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                        info.dwVolumeSerialNumber};
}

// Lets other programs go on reading, writing, renaming or deleting the file while it is open here.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// Builds the file's name, the marker and exactly six digits (42 becomes 000042), the length
// RemoveStaleTemporaries looks for. The counter sets apart calls made within the same clock tick.
// Names can still collide, so the caller must create the file with CREATE_NEW.
std::wstring TemporaryName(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    const unsigned number = (GetCurrentProcessId() * 7919U + GetTickCount() + counter++) % 1'000'000U;
    wchar_t digits[8];
    wsprintfW(digits, L"%06u", number);
    std::wstring name = file.filename().wstring();
    for (const char c : kTemporaryFileMarker) name += static_cast<wchar_t>(c);
    return (file.parent_path() / (name + digits)).wstring();
}

// Clears what interrupted replacements of this same file left behind. Failures are ignored, since
// a leftover does not hinder the new replacement.
void RemoveStaleTemporaries(const fs::path& file) {
    std::wstring pattern = file.filename().wstring();
    for (const char c : kTemporaryFileMarker) pattern += static_cast<wchar_t>(c);
    const std::size_t prefixLength = pattern.size();
    pattern += L"*";
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((file.parent_path() / pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    do {
        const std::wstring name = found.cFileName;
        // The wildcard also matches longer and shorter endings; only names with six characters
        // after the marker go on.
        if (name.size() != prefixLength + 6) continue;
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) continue;
        // Written 61 seconds ago, the difference is 610,000,000 units against a limit of
        // 600,000,000, and the file goes. A younger one may belong to another process still
        // writing it.
        if (Ticks(now) - Ticks(found.ftLastWriteTime) > kStaleTemporaryAge) {
            DeleteFileW((file.parent_path() / name).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// Writes in pieces of at most 1 MiB, as WriteFile takes a 32-bit count: 2,500,000 bytes go out as
// 1,048,576, 1,048,576 and 402,848. A write that takes nothing counts as failure, or the loop
// would not end.
bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// MoveFileExW renames over a file marked read-only on some systems (Wine among them), and over
// one whose access rights forbid writing wherever the folder allows deleting: both are refused
// here, as writing into them would be. Nothing at the path, or a folder, is left to the
// replacement itself.
std::optional<std::string> ProtectionOf(const fs::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return std::string(InMessageLanguage("the file is read-only (its read-only attribute is set), so it was left as it is",
                                             "文件是只读的（设置了只读属性），因此未作改动"));
    }
    // Opening with the right to write data, without writing, makes the system check the access
    // rights. Other failures, such as a sharing violation, are not a matter of permission and
    // pass.
    const Handle opened(CreateFileW(file.c_str(), FILE_WRITE_DATA, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!opened.valid() && GetLastError() == ERROR_ACCESS_DENIED) {
        return std::string(InMessageLanguage("you have no permission to write to the file, so it was left as it is",
                                             "你没有写入这个文件的权限，因此未作改动"));
    }
    return std::nullopt;
}

}  // namespace

// Follows links, so the identity is the target's. BACKUP_SEMANTICS is what lets a folder be opened
// too; a path that cannot be opened gives a default FileIdentity.
FileIdentity IdentifyFile(const fs::path& path) {
    const Handle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !GetFileInformationByHandle(file.get(), &info)) return FileIdentity{};
    return IdentityOf(info);
}

// A file of exactly maxBytes is still read. Refusals made after the file is opened carry its
// identity where it could be obtained.
FileRead ReadRegularFile(const fs::path& path, std::size_t maxBytes, LinkPolicy links) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return FileRead{IsMissing(error) ? ReadOutcome::Missing : ReadOutcome::Failed, {}, {}, SystemReason(error)};
    }
    const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (link && links == LinkPolicy::NotFollowed) return FileRead{ReadOutcome::NotRegularFile, {}, {}, {}};
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return FileRead{ReadOutcome::Folder, {}, {}, {}};

    // FILE_FLAG_OPEN_REPARSE_POINT: a link put in the file's place since the look above is opened
    // as itself, and refused below as no regular file.
    const DWORD noFollow = links == LinkPolicy::NotFollowed ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
    const Handle file(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | noFollow, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        return FileRead{IsMissing(error) ? ReadOutcome::Missing : ReadOutcome::Failed, {}, {}, SystemReason(error)};
    }
    // Pipes, consoles and other devices also open by name, but have no size to rely on.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return FileRead{ReadOutcome::NotRegularFile, {}, {}, {}};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info)) {
        return FileRead{ReadOutcome::Failed, {}, {}, SystemReason(GetLastError())};
    }
    const FileIdentity identity = IdentityOf(info);
    if (noFollow != 0 && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return FileRead{ReadOutcome::NotRegularFile, {}, identity, {}};
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return FileRead{ReadOutcome::Folder, {}, identity, {}};
    // Refused before the buffer is allocated, so a huge file costs no memory.
    if (identity.size > maxBytes) return FileRead{ReadOutcome::TooLarge, {}, identity, {}};

    // The spare byte lets a file of unchanged size end without growing the buffer: for 10 bytes
    // the buffer is 11, the first read fills 10 and the next returns 0.
    std::string bytes(static_cast<std::size_t>(identity.size) + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        // A full buffer means the file grew after its size was taken. With maxBytes 100 and a size
        // of 30 the buffer goes 31, 62, 101; once 101 bytes are filled the limit is passed.
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) return FileRead{ReadOutcome::TooLarge, {}, identity, {}};
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        DWORD count = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1U << 20));
        if (!ReadFile(file.get(), bytes.data() + filled, wanted, &count, nullptr)) {
            return FileRead{ReadOutcome::Failed, {}, identity, SystemReason(GetLastError())};
        }
        if (count == 0) break;
        filled += count;
    }
    bytes.resize(filled);
    return FileRead{ReadOutcome::Read, std::move(bytes), identity, {}};
}

// Returns nothing on success, otherwise the reason as text.
std::optional<std::string> ReplaceFileAtomically(const fs::path& path, std::string_view bytes, LinkPolicy links) {
    std::error_code error;
    fs::path file = path;
    const bool link = fs::is_symlink(fs::symlink_status(path, error));
    if (link && links == LinkPolicy::Follow) {
        // Working on the resolved target keeps the link itself in place and puts the temporary
        // file beside the target.
        const fs::path target = fs::canonical(path, error);
        if (!error) file = target;
    }
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), error);
    if (error) {
        return std::string(InMessageLanguage("its folder cannot be created (", "无法建立它所在的文件夹（")) +
               error.message() + std::string(InMessageLanguage(")", "）"));
    }
    // A link that is not followed is renamed over: its target's protection is none of its business.
    if (!(link && links == LinkPolicy::NotFollowed)) {
        if (auto protection = ProtectionOf(file)) return protection;
    }
    RemoveStaleTemporaries(file);

    std::wstring temporaryName;
    HANDLE created = INVALID_HANDLE_VALUE;
    // Only a name already taken is worth another try with a new number; any other error would come
    // back each time.
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporaryName = TemporaryName(file);
        created = CreateFileW(temporaryName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (created == INVALID_HANDLE_VALUE) {
        return std::string(InMessageLanguage("no temporary file can be made beside it (", "无法在它旁边建立临时文件（")) +
               SystemReason(GetLastError()) + std::string(InMessageLanguage(")", "）"));
    }
    Handle temporary(created);
    // Takes the error code as an argument because closing and deleting can overwrite GetLastError.
    // The handle is closed first: it was opened without sharing, so the file could not be deleted
    // while open.
    const auto fail = [&](DWORD code) -> std::optional<std::string> {
        if (temporary.valid()) temporary.Close();
        DeleteFileW(temporaryName.c_str());
        return SystemReason(code);
    };
    // Flushed before the rename, so that the new name does not come to stand for data not yet on
    // the disk.
    if (!WriteAll(temporary.get(), bytes) || !FlushFileBuffers(temporary.get())) return fail(GetLastError());
    // The rename needs the handle closed, as it shares nothing, not even deletion.
    if (!temporary.Close()) return fail(GetLastError());
    if (!MoveFileExW(temporaryName.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return fail(GetLastError());
    }
    return std::nullopt;
}

// Resolves dots and turns slashes round without touching the disk: C:/a/../b shows as C:\b.
std::string DisplayPath(const fs::path& path) {
    return win32::EncodeCodePage(CP_UTF8, path.lexically_normal().make_preferred().wstring()).value_or(path.string());
}

}  // namespace qelmora::platform
