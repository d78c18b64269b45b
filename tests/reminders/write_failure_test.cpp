// A write that fails half way must leave the old file exactly as it was and report the path.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace qelmora::reminders
