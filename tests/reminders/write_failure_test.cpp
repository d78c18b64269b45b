// A write that fails half way must leave the old file exactly as it was and report the path.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "reminders/reminder_store.hpp"
#include "reminders/store_error.hpp"
#include "temp_folder.hpp"

namespace qelmora::reminders {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

enum ChildOutcome { kRefusedWithPath = 0, kWriteSucceeded = 1, kWrongMessage = 2, kOtherFailure = 3 };

// Runs in a child process whose file size limit lets the new file grow to only a part of its size,
// so the write fails after the temporary file has been partly written (works as root too).
[[noreturn]] void WriteUnderSizeLimit(const std::filesystem::path& path, rlim_t limit) {
    signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of ending the process
    const rlimit sizeLimit{limit, limit};
    setrlimit(RLIMIT_FSIZE, &sizeLimit);
    try {
        ReminderStore(path).WriteReminder("03月08日", "10," + std::string(64 * 1024, 'x'));
        _exit(kWriteSucceeded);
    } catch (const ReminderStoreError& error) {
        _exit(std::string(error.what()) == "Unable to write to " + path.string() ? kRefusedWithPath : kWrongMessage);
    } catch (...) {
        _exit(kOtherFailure);
    }
}

TEST(WriteFailureTest, AWriteCutShortLeavesTheOldFile) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    const std::string before = "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n0=1\r\n";
    WriteBytes(path, before);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) WriteUnderSizeLimit(path, 4096);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kRefusedWithPath);

    EXPECT_EQ(ReadBytes(path), before);
    int filesInFolder = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++filesInFolder;
    EXPECT_EQ(filesInFolder, 1) << "the temporary file must be gone";
}

TEST(WriteFailureTest, AFolderThatCannotBeMadeIsReported) {
    TempFolder folder;
    WriteBytes(folder.File("plain-file"), "x");
    const auto path = folder.File("plain-file") / "UserInfo.ini";
    ReminderStore store(path);
    try {
        store.WriteReminder("03月08日", "10,买菜");
        FAIL() << "the write must fail";
    } catch (const ReminderStoreError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
    }
    EXPECT_EQ(ReadBytes(folder.File("plain-file")), "x");
}

TEST(WriteFailureTest, AFolderInPlaceOfTheFileIsReported) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    std::filesystem::create_directory(path);
    ReminderStore store(path);
    EXPECT_EQ(store.ReadReminder("03月08日"), "无提醒");
    EXPECT_THROW((void)store.ReadReminderOrThrow("03月08日"), ReminderStoreError);
    EXPECT_THROW(store.WriteReminder("03月08日", "10,买菜"), ReminderStoreError);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

// A save killed before its rename can leave its temporary file; the next save removes those of
// ours that are old enough to belong to no save under way, and nothing else.
TEST(WriteFailureTest, ASaveRemovesStaleTemporaryFilesOfKilledSaves) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    const auto stale = folder.File("UserInfo.ini.qelmora-save-Ab12Cd");
    const auto fresh = folder.File("UserInfo.ini.qelmora-save-Xy34Zw");
    const auto usersOwn = folder.File("UserInfo.ini.backup");
    const auto otherFiles = folder.File("Other.ini.qelmora-save-Ab12Cd");
    for (const auto& file : {stale, fresh, usersOwn, otherFiles}) WriteBytes(file, "left over");
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& file : {stale, usersOwn, otherFiles}) std::filesystem::last_write_time(file, longAgo);

    ReminderStore(path).WriteReminder("03月08日", "10,买菜");

    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "may belong to a save under way";
    EXPECT_TRUE(std::filesystem::exists(usersOwn));
    EXPECT_TRUE(std::filesystem::exists(otherFiles));
}

// A store reached through a symbolic link is saved into the link's target; the link stays, and
// the file keeps its permissions.
TEST(WriteFailureTest, ASaveFollowsALinkAndKeepsPermissions) {
    TempFolder folder;
    const auto target = folder.File("real.ini");
    const auto link = folder.File("UserInfo.ini");
    WriteBytes(target, "");
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read);
    std::filesystem::create_symlink("real.ini", link);

    ReminderStore(link).WriteReminder("03月08日", "10,买菜");

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReminderStore(target).ReadReminder("03月08日"), "10,买菜");
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
}

// What a save leaves of a file it must not replace: the same bytes, mode, owner and inode.
struct FileState {
    std::string bytes;
    mode_t mode = 0;
    uid_t owner = 0;
    ino_t inode = 0;
    friend bool operator==(const FileState&, const FileState&) = default;
};

FileState StateOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return FileState{ReadBytes(path), info.st_mode, info.st_uid, info.st_ino};
}

std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

struct StoreChange {
    const char* name;
    std::function<void(ReminderStore&)> change;
};

// Every change that writes the file: it holds the date's solar key, so each of them changes it.
const std::vector<StoreChange>& StoreChanges() {
    static const std::vector<StoreChange> changes = {
        {"write", [](ReminderStore& store) { store.WriteReminder("03月08日", "12,改"); }},
        {"delete", [](ReminderStore& store) { store.DeleteReminder("03月08日"); }},
        {"save of a date", [](ReminderStore& store) {
             store.SaveDateReminder(DateReminderKeys{"03月08日", "二月十六"}, "二月十六", "17,改");
         }},
    };
    return changes;
}

const std::string kProtectedBytes = "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n03\xD4\xC2" "08\xC8\xD5=10,x\r\n";

// A file whose owner has no write permission was protected by the user: a rename could replace
// it (only the folder's permission counts), but a save is refused and changes nothing. The owner's
// bit decides, so the test holds when it runs as root, who may write anything.
TEST(WriteFailureTest, AReadOnlyFileIsNotReplaced) {
    for (const mode_t mode : {mode_t{0444}, mode_t{0400}, mode_t{0466}}) {
        for (const StoreChange& row : StoreChanges()) {
            TempFolder folder;
            const auto path = folder.File("UserInfo.ini");
            WriteBytes(path, kProtectedBytes);
            ASSERT_EQ(::chmod(path.c_str(), mode), 0);
            const FileState before = StateOf(path);
            ReminderStore store(path);
            ASSERT_EQ(store.ReadReminder("03月08日"), "10,x");

            try {
                row.change(store);
                ADD_FAILURE() << row.name << " " << std::oct << mode << ": the save must be refused";
            } catch (const ReminderStoreError& error) {
                EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string()) << row.name;
                EXPECT_NE(error.Reason().find("read-only"), std::string::npos) << error.Reason();
            }
            EXPECT_EQ(StateOf(path), before) << row.name << " " << std::oct << mode;
            EXPECT_EQ(EntriesIn(folder.Path()), 1U) << "no temporary file is left";
            EXPECT_EQ(store.ReadReminder("03月08日"), "10,x") << row.name;
        }
    }
}

// A file the user may not write because it belongs to someone else is refused too. Needs root to
// make such a file and to become another user.
TEST(WriteFailureTest, AFileOfAnotherUserIsNotReplaced) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a save as another user";
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0) << "the folder lets anyone rename within it";
    const auto path = folder.File("UserInfo.ini");
    WriteBytes(path, kProtectedBytes);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    const FileState before = StateOf(path);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(kOtherFailure);
        try {
            ReminderStore(path).WriteReminder("03月08日", "12,改");
            _exit(kWriteSucceeded);
        } catch (const ReminderStoreError& error) {
            const bool named = std::string(error.what()) == "Unable to write to " + path.string() &&
                               error.Reason().find("permission") != std::string::npos;
            _exit(named ? kRefusedWithPath : kWrongMessage);
        } catch (...) {
            _exit(kOtherFailure);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kRefusedWithPath);
    EXPECT_EQ(StateOf(path), before);
    EXPECT_EQ(EntriesIn(folder.Path()), 1U);
}

}  // namespace
}  // namespace qelmora::reminders
