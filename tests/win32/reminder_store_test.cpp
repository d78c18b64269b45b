// The reminder store on Windows: what a save does to the user's file and to the note's text.
#include "private_profile.hpp"
#include "platform/file_io.hpp"
#include "platform/message_language.hpp"
#include "reminders/reminder_store.hpp"
#include "reminders/store_error.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace qelmora::win32test {
namespace {

using reminders::ReminderStore;
using reminders::ReminderStoreError;

class ReminderStoreWin32 : public ::testing::Test {
protected:
    void TearDown() override { SetFileAttributesA(file_.path().c_str(), FILE_ATTRIBUTE_NORMAL); }

    TemporaryFile file_;
    ReminderStore store_{file_.path()};
};

// A file the user marked read-only is not replaced: the save is refused with the path and the
// reason, and the file keeps its bytes and its attributes.
TEST_F(ReminderStoreWin32, ASaveOfAReadOnlyFileIsRefused) {
    const std::string before = ToGbk("[提醒信息]\r\n03月08日=10,买菜\r\n");
    ASSERT_TRUE(WriteFileBytes(file_.path(), before));
    const DWORD attributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE;
    ASSERT_TRUE(SetFileAttributesA(file_.path().c_str(), attributes));

    // The specified headline stays; the reason is in the message language, which the locale decides.
    for (const auto& [language, word] : {std::pair{platform::MessageLanguage::English, "read-only"},
                                         std::pair{platform::MessageLanguage::Chinese, "只读"}}) {
        platform::SetMessageLanguage(language);
        try {
            store_.WriteReminder("03月08日", "12,改");
            ADD_FAILURE() << "the save must be refused";
        } catch (const ReminderStoreError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + platform::DisplayPath(file_.path()));
            EXPECT_NE(error.Reason().find(word), std::string::npos) << error.Reason();
        }
    }
    platform::SetMessageLanguage(platform::LocaleMessageLanguage());
    EXPECT_EQ(ReadFileBytes(file_.path()), before);
    EXPECT_EQ(GetFileAttributesA(file_.path().c_str()), attributes);
    EXPECT_EQ(store_.ReadReminder("03月08日"), "10,买菜");
}

// A note with an emoji is stored in GB18030's four-byte form, the same bytes as on every system,
// and reads back.
TEST_F(ReminderStoreWin32, ANoteWithAnEmojiIsSavedAndReadBack) {
    ASSERT_TRUE(DeleteFileA(file_.path().c_str()));  // the store creates the file
    store_.WriteReminder("03月08日", "10,生日😀");
    EXPECT_EQ(store_.ReadReminder("03月08日"), "10,生日😀");
    EXPECT_EQ(ReminderStore(file_.path()).ReadReminder("03月08日"), "10,生日😀") << "a new store reads the file";
    EXPECT_EQ(ReadFileBytes(file_.path()), ToGbk("[提醒信息]\r\n03月08日=10,生日") + "\x94\x39\xFC\x36\r\n");
}

}  // namespace
}  // namespace qelmora::win32test
