// What Windows' own profile calls write and read for the reminder file: the section "提醒信息"
// and its keys and values as GBK bytes.
#include "private_profile.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora::win32test {
namespace {

// This is converted during static initialisation, before any SetUp has checked the code page, so
// ToGbk must give GBK bytes whatever the process's ANSI page is.
const std::string kSection = ToGbk("提醒信息");
const std::string kAbsent = ToGbk("无提醒");

class PrivateProfile : public ::testing::Test {
protected:
    // The ANSI profile calls take the bytes in the process's code page, so GBK text would be
    // misread under another page. A fatal failure here makes gtest skip the test body.
    void SetUp() override {
        ASSERT_EQ(GetACP(), 936u) << "run with the Chinese ANSI code page (under Wine: LANG=zh_CN.UTF-8)";
    }
    // gtest builds a new fixture for each test, so each one starts with its own empty file and
    // none sees keys written by another.
    TemporaryFile file_;
};

TEST_F(PrivateProfile, WrittenFileHoldsGbkLines) {
    ASSERT_TRUE(WriteProfileText(file_.path(), kSection, ToGbk("03月08日"), ToGbk("10,生日快乐")));
    ASSERT_TRUE(WriteProfileText(file_.path(), kSection, ToGbk("八月十五"), ToGbk("00,赏月")));
    // The comparison covers the whole file: the first write adds the section header, the second
    // puts its line below the first under that same header, and both lines end in CRLF.
    EXPECT_EQ(ReadFileBytes(file_.path()), ToGbk("[提醒信息]\r\n03月08日=10,生日快乐\r\n八月十五=00,赏月\r\n"));
}

TEST_F(PrivateProfile, ValuesRoundTrip) {
    // Each row strains a different point: '=' and ';' inside a value, GBK second bytes equal to
    // '[', '\' and ']', and a value of 5003 bytes that ReadProfileText must return uncut.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"03月08日", "10,生日快乐"},
        {"正月初一", "17,a=b;c"},
        {"02月29日", "12,乕乗乚"},
        {"十二月三十", "00," + std::string(5000, 'x')},
    };
    // All rows are written before the first is read, so a write that damaged an earlier key would
    // show.
    for (const auto& [key, value] : rows) {
        ASSERT_TRUE(WriteProfileText(file_.path(), kSection, ToGbk(key), ToGbk(value))) << key;
    }
    for (const auto& [key, value] : rows) {
        EXPECT_EQ(ReadProfileText(file_.path(), kSection, ToGbk(key), kAbsent), ToGbk(value)) << key;
    }
}

TEST_F(PrivateProfile, DeletedAndMissingKeysReadTheFallback) {
    ASSERT_TRUE(WriteProfileText(file_.path(), kSection, ToGbk("03月08日"), ToGbk("10,生日快乐")));
    ASSERT_TRUE(DeleteProfileKey(file_.path(), kSection, ToGbk("03月08日")));
    EXPECT_EQ(ReadProfileText(file_.path(), kSection, ToGbk("03月08日"), kAbsent), kAbsent);
    // This key was never written, while the one above was written and then removed; both must give
    // the same fallback.
    EXPECT_EQ(ReadProfileText(file_.path(), kSection, ToGbk("04月01日"), kAbsent), kAbsent);
}

TEST_F(PrivateProfile, ReadsHandWrittenFiles) {
    struct Row {
        const char* name;
        std::string text;
        std::string key;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"CRLF", "[提醒信息]\r\n03月08日=10,生日\r\n", "03月08日", "10,生日"},
        {"LF", "[提醒信息]\n03月08日=10,生日\n", "03月08日", "10,生日"},
        {"blanks around =", "[提醒信息]\r\n03月08日 = 10,生日  \r\n", "03月08日", "10,生日"},
        {"first of two wins", "[提醒信息]\r\n03月08日=10,一\r\n03月08日=12,二\r\n", "03月08日", "10,一"},
        {"comment and other section", "; note\r\n[其他]\r\n03月08日=12,别\r\n[提醒信息]\r\n03月08日=17,这\r\n",
         "03月08日", "17,这"},
        {"no last line break", "[提醒信息]\r\n八月十五=00,月", "八月十五", "00,月"},
    };
    // No row expects kAbsent, so a key that Windows fails to find shows up as a mismatch.
    for (const Row& row : rows) {
        ASSERT_TRUE(WriteFileBytes(file_.path(), ToGbk(row.text))) << row.name;
        EXPECT_EQ(ReadProfileText(file_.path(), kSection, ToGbk(row.key), kAbsent), ToGbk(row.expected)) << row.name;
    }
}

}  // namespace
}  // namespace qelmora::win32test
