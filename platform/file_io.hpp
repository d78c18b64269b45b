#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Reading and replacing a small data file (the reminder store, the start-at-login entry) safely:
// a read never blocks on a pipe or device and never reads more than a limit; a replacement never
// leaves a partly written file.
namespace qelmora::platform {

// What one look at a file tells about its content without reading it: when any of these differ,
// the file may have changed. (A write that keeps the size and sets the modification time back
// goes unseen; editors and our own saves do neither.)
struct FileIdentity {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint64_t fileId = 0;             // inode, or the Windows file index
    std::uint64_t volumeId = 0;           // device, or the Windows volume serial number

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// What a read or a replacement does with a symbolic link at the path. Follow suits a file the user
// may have linked on purpose (the reminder file); NotFollowed suits a file the program alone
// writes in a folder of its own (a holiday year file), where a link can only be a trap: a read
// refuses it, and a replacement puts the new file in the link's place and leaves its target as
// it is.
enum class LinkPolicy { Follow, NotFollowed };

enum class ReadOutcome {
    Read,            // bytes holds the whole file
    Missing,         // no file (and no folder) at the path
    Folder,          // a folder, after following links
    NotRegularFile,  // a pipe, device or socket, after following links (or a link not followed):
                     // never opened for reading
    TooLarge,        // above the limit: not read
    Failed,          // could not be opened or read; reason says why
};

struct FileRead {
    ReadOutcome outcome = ReadOutcome::Failed;
    std::string bytes;
    FileIdentity identity;
    std::string reason;  // for Failed: the system's words
};

// The identity of what stands at the path now, links followed; exists is false when nothing does
// or it cannot be looked at.
[[nodiscard]] FileIdentity IdentifyFile(const std::filesystem::path& path);

// Reads a regular file of at most maxBytes whole.
[[nodiscard]] FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                       LinkPolicy links = LinkPolicy::Follow);

// Replaces the file's content with bytes as one step: a temporary file in the same folder is
// written, flushed to the disk and renamed over the file, so a crash or power loss leaves either
// the old content or the new one. A file that is a symbolic link has its target replaced (with
// LinkPolicy::NotFollowed: the link itself is replaced), and a replaced file keeps its
// permissions. Missing folders are made. Temporary files that an earlier replacement killed half
// way left beside the file are removed. A file that may not be written (read-only: the Windows
// attribute, or no write permission for its owner on Linux; or one the user has no right to
// write) is refused, although a rename could replace it: the user protected it. std::nullopt on
// success, else why it failed; the file is then as it was. Safe to call from several threads at
// once.
[[nodiscard]] std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& path,
                                                               std::string_view bytes,
                                                               LinkPolicy links = LinkPolicy::Follow);

// The marker in the names of the temporary files ReplaceFileAtomically makes beside a file.
inline constexpr std::string_view kTemporaryFileMarker = ".qelmora-save-";

// The path as a user reads it in a message (UTF-8, the system's separators).
[[nodiscard]] std::string DisplayPath(const std::filesystem::path& path);

}  // namespace qelmora::platform
