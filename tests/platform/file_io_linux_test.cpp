// The Linux file functions' handling of symbolic links: a file the user linked on purpose (the
// reminder file) is written through its link, while a file in a folder of the program's own (a
// holiday year file) never is: its link is refused on reading and replaced, not followed, on
// writing, whatever it points at.
#include "platform/file_io.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/message_language.hpp"
#include "tests/reminders/temp_folder.hpp"

namespace qelmora::platform {
namespace {

namespace fs = std::filesystem;
using reminders::testing::ReadBytes;
using reminders::testing::TempFolder;
using reminders::testing::WriteBytes;

TEST(FileIoLinux, ALinkThatIsNotFollowedIsReplacedAndItsTargetStays) {
    TempFolder root;
    const fs::path target = root.File("bashrc");
    WriteBytes(target, "alias ls='ls --color'\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    struct Case {
        std::string label;
        fs::path target;
    };
    const std::vector<Case> cases{
        {"a file of the user's", target},
        {"a missing path", root.Path() / "missing" / "file"},
        {"a read-only file", root.File("read-only")},
        {"a folder", root.Path()},
    };
    WriteBytes(root.File("read-only"), "kept\n");
    fs::permissions(root.File("read-only"), fs::perms::owner_read);
    for (const Case& row : cases) {
        const fs::path link = root.File("2026.txt");
        fs::remove(link);
        fs::create_symlink(row.target, link);

        EXPECT_EQ(ReadRegularFile(link, 1024, LinkPolicy::NotFollowed).outcome, ReadOutcome::NotRegularFile) << row.label;
        ASSERT_EQ(ReplaceFileAtomically(link, "year 2026\n", LinkPolicy::NotFollowed), std::nullopt) << row.label;
        EXPECT_FALSE(fs::is_symlink(link)) << row.label;
        EXPECT_EQ(ReadBytes(link), "year 2026\n") << row.label;
    }
    EXPECT_EQ(ReadBytes(target), "alias ls='ls --color'\n");
    EXPECT_EQ(ReadBytes(root.File("read-only")), "kept\n");
    EXPECT_FALSE(fs::exists(root.Path() / "missing"));
}

TEST(FileIoLinux, ALinkThatIsFollowedIsWrittenThroughAndStaysALink) {
    TempFolder root;
    const fs::path target = root.File("real.ini");
    WriteBytes(target, "old\n");
    const fs::path link = root.File("UserInfo.ini");
    fs::create_symlink(target, link);

    EXPECT_EQ(ReadRegularFile(link, 1024).bytes, "old\n");
    ASSERT_EQ(ReplaceFileAtomically(link, "new\n"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "new\n");
}

// The reason a replacement was refused for, in the message language: it stands under the
// program's "Unable to write to <path>" line.
TEST(FileIoLinux, ARefusalSpeaksTheMessageLanguage) {
    TempFolder root;
    const fs::path file = root.File("UserInfo.ini");
    WriteBytes(file, "kept\n");
    fs::permissions(file, fs::perms::owner_read);
    const std::pair<MessageLanguage, std::string> rows[] = {
        {MessageLanguage::Chinese, "文件是只读的（文件所有者没有写入权限），因此未作改动"},
        {MessageLanguage::English, "the file is read-only (its owner has no write permission), so it was left as it is"},
    };
    for (const auto& [language, reason] : rows) {
        SetMessageLanguage(language);
        EXPECT_EQ(ReplaceFileAtomically(file, "new\n"), reason);
    }
    SetMessageLanguage(LocaleMessageLanguage());
    EXPECT_EQ(ReadBytes(file), "kept\n");
}

}  // namespace
}  // namespace qelmora::platform
