#pragma once

#include <string>
#include <string_view>

#include "reminders/reminder_store.hpp"

// What the user is told, once at start-up, about a reminder file that cannot be read in full:
// the file, the lines, and that nothing of it is lost. Plain text for any front-end.
namespace qelmora::reminders {

struct ReadProblemText {
    std::string text;    // empty when the file reads in full
    std::string detail;  // the system's reason, for a file that cannot be read at all
};

[[nodiscard]] ReadProblemText DescribeReadProblems(std::string_view displayPath, const StoreReadReport& report);

}  // namespace qelmora::reminders
