// Seeded random texts against the INI reader and its edits: nothing crashes, every text survives
// a parse unchanged, and an edit reads back as made without disturbing any other key.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "reminders/ini_document.hpp"
#include "reminders/note_escape.hpp"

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

}  // namespace
}  // namespace qelmora::reminders
