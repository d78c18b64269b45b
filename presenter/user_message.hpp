#pragma once

#include <string>

// A message for the user as the presenters build it: every text the program says in a message
// box or at the tray icon is made in presenter/ and only shown by a front-end.
namespace qelmora::presenter {

enum class Tone { Plain, Information, Warning, Error };

struct UserMessage {
    Tone tone = Tone::Plain;
    std::string caption;
    std::string text;
    std::string detail;  // a second paragraph, such as why a write failed; may be empty

    friend bool operator==(const UserMessage&, const UserMessage&) = default;
};

// The caption of the program's own boxes (refusals, store errors, the export).
inline constexpr const char* kProgramCaption = "Qelmora";

}  // namespace qelmora::presenter
