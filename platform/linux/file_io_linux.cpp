#include "platform/file_io.hpp"
#include "platform/message_language.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <system_error>

namespace qelmora::platform {
namespace {

namespace fs = std::filesystem;

// A temporary file older than this cannot belong to a replacement still under way: writing a
// small file takes milliseconds.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(1);

// The C library's words for the error, or the Chinese ones for the errors a save meets.
std::string SystemReason(int error) {
    if (CurrentMessageLanguage() != MessageLanguage::Chinese) return std::strerror(error);
    switch (error) {
        case ENOSPC: return "磁盘空间不足";
        case EDQUOT: return "超出磁盘配额";
        case EACCES:
        case EPERM: return "没有权限";
        case EROFS: return "文件系统是只读的";
        case ENOENT: return "文件或文件夹不存在";
        case ENOTDIR: return "路径中的一段不是文件夹";
        case EISDIR: return "这是一个文件夹";
        case EIO: return "读写出错";
        case ENAMETOOLONG: return "文件名过长";
        case EMFILE:
        case ENFILE: return "打开的文件过多";
        default: return std::string(std::strerror(error)) + "（错误 " + std::to_string(error) + "）";
    }
}

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileIdentity IdentityOf(const struct stat& info) {
    return FileIdentity{true,
                        static_cast<std::uint64_t>(info.st_size),
                        Nanoseconds(info.st_mtim),
                        static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::uint64_t>(info.st_dev)};
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int get() const { return fd_; }
    // Closes now, so that a failing close can be reported.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a replacement writes: the target of a symbolic link, so the link stays a link, when
// links are followed; else the path itself, whose link the rename then replaces.
fs::path FileToReplace(const fs::path& path, LinkPolicy links) {
    std::error_code error;
    if (links == LinkPolicy::NotFollowed || !fs::is_symlink(fs::symlink_status(path, error))) return path;
    fs::path target = path;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, error)); ++hops) {
        const fs::path next = fs::read_symlink(target, error);
        if (error) return path;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

std::string TemporaryName(const fs::path& file) {
    // One generator a thread: a worker's replacement (the holiday update) and the window's (a
    // save) may name their temporaries at the same moment.
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = file.filename().string() + std::string(kTemporaryFileMarker);
    for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof(kLetters) - 1)];
    return (file.parent_path() / name).string();
}

// Temporary files of this file's earlier replacements that were killed before their rename.
void RemoveStaleTemporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTemporaryFileMarker);
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix) || name.size() != prefix.size() + 6) continue;
        std::error_code ignored;
        if (!entry->is_regular_file(ignored) || entry->is_symlink(ignored)) continue;
        const auto modified = entry->last_write_time(ignored);
        if (!ignored && now - modified > kStaleTemporaryAge) fs::remove(entry->path(), ignored);
    }
}

// A file in the folder that has no name until it is complete, where the file system can make
// one: a replacement killed half way then leaves nothing behind. Else a named one.
struct Temporary {
    int fd = -1;
    bool unnamed = false;
    std::string name;
};

Temporary OpenTemporary(const fs::path& file) {
    const int unnamed = ::open(file.parent_path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (unnamed >= 0) return Temporary{unnamed, true, {}};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName(file);
        const int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) return Temporary{fd, false, std::move(name)};
        if (errno != EEXIST) break;
    }
    return Temporary{};
}

// Gives the unnamed file its temporary name, just before the rename.
bool NameTemporary(Temporary& temporary, const fs::path& file) {
    if (!temporary.unnamed) return true;
    const std::string descriptorPath = "/proc/self/fd/" + std::to_string(temporary.fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName(file);
        if (::linkat(AT_FDCWD, descriptorPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary.name = std::move(name);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// stat(), or lstat() when links are not followed.
int StatOf(const fs::path& path, LinkPolicy links, struct stat& info) {
    return links == LinkPolicy::Follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
}

// A rename needs only the folder's permission, so it would replace a file that may not be written.
// A file its owner may not write was protected on purpose (the owner bit is checked because root
// may write anything), and one the user may not write belongs to someone else: both are refused,
// as writing into them would be. Nothing at the path, or anything else than a regular file, is
// left to the replacement itself.
std::optional<std::string> ProtectionOf(const fs::path& file, LinkPolicy links) {
    struct stat info {};
    if (StatOf(file, links, info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    if ((info.st_mode & S_IWUSR) == 0) {
        return std::string(InMessageLanguage("the file is read-only (its owner has no write permission), so it was left as it is",
                                             "文件是只读的（文件所有者没有写入权限），因此未作改动"));
    }
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM)) {
        return std::string(InMessageLanguage("you have no permission to write to the file, so it was left as it is",
                                             "你没有写入这个文件的权限，因此未作改动"));
    }
    return std::nullopt;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);  // the rename is done; a folder that cannot be flushed changes nothing
    ::close(fd);
}

}  // namespace

FileIdentity IdentifyFile(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return FileIdentity{};
    return IdentityOf(info);
}

FileRead ReadRegularFile(const fs::path& path, std::size_t maxBytes, LinkPolicy links) {
    FileRead result;
    struct stat info {};
    if (StatOf(path, links, info) != 0) {
        // ENOTDIR: a part of the path is a file, so nothing stands at the path either.
        result.outcome = (errno == ENOENT || errno == ENOTDIR) ? ReadOutcome::Missing : ReadOutcome::Failed;
        result.reason = SystemReason(errno);
        return result;
    }
    result.identity = IdentityOf(info);
    if (S_ISDIR(info.st_mode)) return FileRead{ReadOutcome::Folder, {}, result.identity, {}};
    if (!S_ISREG(info.st_mode)) return FileRead{ReadOutcome::NotRegularFile, {}, result.identity, {}};
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        return FileRead{ReadOutcome::TooLarge, {}, result.identity, {}};
    }

    // O_NONBLOCK: should a pipe have taken the file's place since the look above, the open
    // returns at once instead of waiting for a writer; the check below then refuses it.
    // O_NOFOLLOW: a link put in the file's place since then is refused, not read.
    const int noFollow = links == LinkPolicy::NotFollowed ? O_NOFOLLOW : 0;
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow));
    if (fd.get() < 0 && errno == ELOOP && noFollow != 0) return FileRead{ReadOutcome::NotRegularFile, {}, result.identity, {}};
    if (fd.get() < 0) return FileRead{ReadOutcome::Failed, {}, result.identity, SystemReason(errno)};
    if (::fstat(fd.get(), &info) != 0) return FileRead{ReadOutcome::Failed, {}, result.identity, SystemReason(errno)};
    result.identity = IdentityOf(info);
    if (S_ISDIR(info.st_mode)) return FileRead{ReadOutcome::Folder, {}, result.identity, {}};
    if (!S_ISREG(info.st_mode)) return FileRead{ReadOutcome::NotRegularFile, {}, result.identity, {}};

    // Reads up to one byte past the limit, so a file that grew since the look is caught too.
    std::string bytes(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), maxBytes) + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) return FileRead{ReadOutcome::TooLarge, {}, result.identity, {}};
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t count = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return FileRead{ReadOutcome::Failed, {}, result.identity, SystemReason(errno)};
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return FileRead{ReadOutcome::Read, std::move(bytes), result.identity, {}};
}

std::optional<std::string> ReplaceFileAtomically(const fs::path& path, std::string_view bytes, LinkPolicy links) {
    const fs::path file = FileToReplace(path, links);
    std::error_code error;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), error);
    if (error) {
        return std::string(InMessageLanguage("its folder cannot be created (", "无法建立它所在的文件夹（")) +
               SystemReason(error.value()) + std::string(InMessageLanguage(")", "）"));
    }
    if (auto protection = ProtectionOf(file, links)) return protection;
    RemoveStaleTemporaries(file);

    Temporary temporary = OpenTemporary(file);
    if (temporary.fd < 0) {
        const int code = errno;
        return std::string(InMessageLanguage("no temporary file can be made beside it (", "无法在它旁边建立临时文件（")) +
               SystemReason(code) + std::string(InMessageLanguage(")", "）"));
    }
    Descriptor fd(temporary.fd);
    const auto fail = [&](int code) -> std::optional<std::string> {
        if (!temporary.name.empty()) ::unlink(temporary.name.c_str());
        return SystemReason(code);
    };

    struct stat old {};
    if (StatOf(file, links, old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd.get(), old.st_mode & 07777) != 0) {
        return fail(errno);
    }
    if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) return fail(errno);
    if (!NameTemporary(temporary, file)) return fail(errno);
    if (!fd.Close()) return fail(errno);
    if (::rename(temporary.name.c_str(), file.c_str()) != 0) return fail(errno);
    SyncFolder(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    return std::nullopt;
}

std::string DisplayPath(const fs::path& path) { return path.string(); }

}  // namespace qelmora::platform
