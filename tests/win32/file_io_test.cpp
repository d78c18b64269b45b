// The Windows file functions under the reminder store and the start-at-login entry: reading only
// regular files up to a limit, telling a changed file by its identity, replacing a file in one
// step without leaving temporary files behind.
#include "platform/file_io.hpp"
#include "platform/message_language.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace qelmora::win32test {
namespace {

namespace fs = std::filesystem;
using platform::ReadOutcome;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A fresh folder under the temporary folder, removed at the end.
class FileIoWin32 : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  (L"qelmora-file-io-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    [[nodiscard]] std::size_t FilesInFolder(const fs::path& folder) const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder_;
};

TEST_F(FileIoWin32, ReadsOnlyRegularFilesUpToTheLimit) {
    const fs::path file = folder_ / L"提醒.ini";
    WriteAll(file, "[a]\r\nk=v\r\n");

    const platform::FileRead read = platform::ReadRegularFile(file, 1024);
    EXPECT_EQ(read.outcome, ReadOutcome::Read);
    EXPECT_EQ(read.bytes, "[a]\r\nk=v\r\n");
    EXPECT_TRUE(read.identity.exists);
    EXPECT_EQ(read.identity.size, 10U);

    EXPECT_EQ(platform::ReadRegularFile(file, 9).outcome, ReadOutcome::TooLarge);
    EXPECT_EQ(platform::ReadRegularFile(folder_ / "missing.ini", 1024).outcome, ReadOutcome::Missing);
    EXPECT_EQ(platform::ReadRegularFile(folder_ / "no-folder" / "missing.ini", 1024).outcome, ReadOutcome::Missing);
    EXPECT_EQ(platform::ReadRegularFile(folder_, 1024).outcome, ReadOutcome::Folder);
}

TEST_F(FileIoWin32, TheIdentityChangesWithTheFile) {
    const fs::path file = folder_ / "UserInfo.ini";
    EXPECT_FALSE(platform::IdentifyFile(file).exists);
    WriteAll(file, "one");
    const platform::FileIdentity first = platform::IdentifyFile(file);
    EXPECT_TRUE(first.exists);
    EXPECT_EQ(platform::IdentifyFile(file), first) << "nothing changed";
    ASSERT_FALSE(platform::ReplaceFileAtomically(file, "two, longer").has_value());
    EXPECT_NE(platform::IdentifyFile(file), first);
    EXPECT_EQ(platform::IdentifyFile(file), platform::ReadRegularFile(file, 1024).identity);
}

TEST_F(FileIoWin32, ReplacesInOneStepAndLeavesNoTemporaryFile) {
    const fs::path file = folder_ / L"新文件夹" / "UserInfo.ini";
    ASSERT_FALSE(platform::ReplaceFileAtomically(file, "first").has_value()) << "the folder is made";
    EXPECT_EQ(ReadAll(file), "first");
    ASSERT_FALSE(platform::ReplaceFileAtomically(file, std::string(100000, 'x')).has_value());
    EXPECT_EQ(ReadAll(file), std::string(100000, 'x'));
    ASSERT_FALSE(platform::ReplaceFileAtomically(file, "").has_value());
    EXPECT_EQ(ReadAll(file), "");
    EXPECT_EQ(FilesInFolder(file.parent_path()), 1U);
}

TEST_F(FileIoWin32, RemovesStaleTemporaryFilesOfKilledReplacementsOnly) {
    const fs::path file = folder_ / "UserInfo.ini";
    const fs::path stale = folder_ / "UserInfo.ini.qelmora-save-123456";
    const fs::path fresh = folder_ / "UserInfo.ini.qelmora-save-654321";
    const fs::path usersOwn = folder_ / "UserInfo.ini.bak";
    for (const fs::path& leftover : {stale, fresh, usersOwn}) WriteAll(leftover, "x");
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(stale, longAgo);
    fs::last_write_time(usersOwn, longAgo);

    ASSERT_FALSE(platform::ReplaceFileAtomically(file, "new").has_value());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(usersOwn));
}

TEST_F(FileIoWin32, AFailedReplacementLeavesTheFileAndNoTemporary) {
    const fs::path file = folder_ / "UserInfo.ini";
    fs::create_directories(file);  // a folder in the file's place cannot be replaced
    const auto failure = platform::ReplaceFileAtomically(file, "new");
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->empty());
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(FilesInFolder(folder_), 1U);
}

// Wine's MoveFileExW renames over a read-only file; the user protected it, so it is refused and
// keeps its bytes and attributes.
TEST_F(FileIoWin32, AReadOnlyFileIsNotReplaced) {
    const fs::path file = folder_ / "UserInfo.ini";
    WriteAll(file, "kept");
    const DWORD attributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE;
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), attributes));

    // The reason in the message language, which the locale decides.
    for (const auto& [language, word] : {std::pair{platform::MessageLanguage::English, "read-only"},
                                         std::pair{platform::MessageLanguage::Chinese, "只读"}}) {
        platform::SetMessageLanguage(language);
        const auto failure = platform::ReplaceFileAtomically(file, "new");
        ASSERT_TRUE(failure.has_value());
        EXPECT_NE(failure->find(word), std::string::npos) << *failure;
    }
    platform::SetMessageLanguage(platform::LocaleMessageLanguage());
    EXPECT_EQ(ReadAll(file), "kept");
    EXPECT_EQ(GetFileAttributesW(file.c_str()), attributes);
    EXPECT_EQ(FilesInFolder(folder_), 1U);

    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL));
    ASSERT_FALSE(platform::ReplaceFileAtomically(file, "new").has_value()) << "writable again";
    EXPECT_EQ(ReadAll(file), "new");
}

TEST_F(FileIoWin32, DisplayPathsUseBackslashes) {
    EXPECT_EQ(platform::DisplayPath(fs::path(L"C:/Program Files/日历/UserInfo.ini")),
              "C:\\Program Files\\日历\\UserInfo.ini");
}

}  // namespace
}  // namespace qelmora::win32test
