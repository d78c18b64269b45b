// Seeded random texts against the INI reader and its edits: nothing crashes, every text survives
// a parse unchanged, and an edit reads back as made without disturbing any other key.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "reminders/ini_document.hpp"
#include "reminders/note_escape.hpp"
#include "reminders/reminder_file.hpp"
#include "reminders/reminder_store.hpp"
#include "reminders/store_error.hpp"
#include "temp_folder.hpp"

namespace qelmora::reminders {
namespace {

constexpr std::uint32_t kSeed = 20240917;
constexpr int kIterations = 4000;
constexpr std::string_view kSection = "提醒信息";

// Pieces chosen to hit the reader's decisions: headers, separators, blanks, quotes, line ends.
const std::vector<std::string> kPieces = {
    "[", "]", "=", ";", " ", "\t", "\r", "\n", "\r\n", "\"", "'", "\\", "\\n", "提醒信息", "[提醒信息]\n",
    "[其他]\r\n", "k", "K", "j", "03月08日", "10,", "\xEF\xBB\xBF", "😀",
};

std::string RandomText(std::mt19937& random, int maxPieces) {
    std::uniform_int_distribution<int> count(0, maxPieces);
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text;
    for (int n = count(random); n > 0; --n) {
        if (random() % 8 == 0) {
            text += static_cast<char>(byte(random));
        } else {
            text += kPieces[piece(random)];
        }
    }
    return text;
}

std::string RandomOneLineValue(std::mt19937& random) {
    std::string value = RandomText(random, 6);
    for (char& c : value) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return value;
}

TEST(IniReaderFuzzTest, RandomTextsParseAndEditSoundly) {
    std::mt19937 random(kSeed);
    const std::vector<std::string> keys = {"k", "K", "j", "03月08日"};
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        const std::string text = RandomText(random, 40);
        IniDocument document = IniDocument::Parse(text);
        ASSERT_EQ(document.Serialize(), text) << "iteration " << iteration;

        const std::string& key = keys[random() % keys.size()];
        const std::string& otherKey = key == "03月08日" ? keys[2] : keys[3];
        const auto otherBefore = document.Value(kSection, otherKey);
        const auto otherSectionBefore = document.Value("其他", key);

        if (random() % 3 == 0) {
            document.RemoveKey(kSection, key);
            ASSERT_EQ(document.Value(kSection, key), std::nullopt) << "iteration " << iteration;
        } else {
            const std::string value = RandomOneLineValue(random);
            ASSERT_TRUE(document.SetValue(kSection, key, value)) << "iteration " << iteration;
            ASSERT_EQ(document.Value(kSection, key), value) << "iteration " << iteration;
        }
        const IniDocument reread = IniDocument::Parse(document.Serialize());
        ASSERT_EQ(reread.Value(kSection, key), document.Value(kSection, key)) << "iteration " << iteration;
        ASSERT_EQ(reread.Value(kSection, otherKey), otherBefore) << "iteration " << iteration;
        ASSERT_EQ(reread.Value("其他", key), otherSectionBefore) << "iteration " << iteration;
    }
}

TEST(IniReaderFuzzTest, EveryNoteSurvivesEscaping) {
    std::mt19937 random(kSeed + 1);
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        const std::string note = RandomText(random, 20);
        const std::string escaped = EscapeLineBreaks(note);
        ASSERT_EQ(escaped.find_first_of("\r\n"), std::string::npos) << "iteration " << iteration;
        ASSERT_EQ(UnescapeLineBreaks(escaped), note) << "iteration " << iteration;
    }
}

// Whatever a value is, it is stored on one line and reads back as it was.
TEST(IniReaderFuzzTest, EveryValueSurvivesStoring) {
    std::mt19937 random(kSeed + 2);
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        const std::string value = RandomText(random, 20);
        const std::string stored = EncodeStoredValue(value);
        ASSERT_EQ(stored.find_first_of("\r\n"), std::string::npos) << "iteration " << iteration;
        ASSERT_EQ(DecodeStoredValue(stored), value) << "iteration " << iteration;
    }
}

// Random bytes (GBK characters, bytes that are no text, line ends of every kind) read line by line:
// nothing crashes, an unchanged file encodes to its own bytes, and an edit keeps every line it
// does not touch, undecodable ones included.
TEST(IniReaderFuzzTest, RandomFilesReadLineByLineAndKeepTheirBytes) {
    const std::vector<std::string> gbkPieces = {
        "\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2", "\x80", "\xA2\xE3", "\x81\x30\x81\x30", "\xFF", "\xCC", "\x84\x31\x95\x33",
        "\xEF\xBB\xBF"};
    std::mt19937 random(kSeed + 3);
    testing::TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    for (int iteration = 0; iteration < kIterations / 4; ++iteration) {
        std::string bytes = RandomText(random, 30);
        for (int n = static_cast<int>(random() % 6); n > 0; --n) {
            bytes.insert(random() % (bytes.size() + 1), gbkPieces[random() % gbkPieces.size()]);
        }
        testing::WriteBytes(path, bytes);
        ReminderFile file;
        try {
            file = LoadReminderFile(path);
        } catch (const ReminderStoreError&) {
            continue;  // UTF-16: refused as a whole
        }
        ASSERT_EQ(EncodeReminderFileBytes(file).text, bytes) << "iteration " << iteration;

        const std::string value = RandomOneLineValue(random);
        if (!file.document.SetValue(kSection, "k", value)) continue;
        const auto edited = EncodeReminderFileBytes(file).text;
        if (!edited) continue;  // the random value is no UTF-8
        std::size_t kept = 0;
        for (const IniDocument::Line& line : file.document.Lines()) {
            if (line.origin) {
                ASSERT_NE(edited->find(file.originalLines[*line.origin]), std::string::npos) << "iteration " << iteration;
                ++kept;
            }
        }
        ASSERT_GE(kept + 3, file.originalLines.size()) << "iteration " << iteration << ": at most the key's line changes";
        testing::WriteBytes(path, *edited);
        // A damaged line of the edited key itself is replaced; every other stays, and no line becomes one.
        const std::size_t after = ReminderStore(path).CheckReadable().undecodableLines.size();
        ASSERT_LE(after, file.undecodableLines.size()) << "iteration " << iteration;
        ASSERT_GE(after + 1, file.undecodableLines.size()) << "iteration " << iteration;
    }
}

}  // namespace
}  // namespace qelmora::reminders
