#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace qelmora::reminders {

// A store operation that could not be done, and changed nothing. what() is the headline the user
// sees ("Unable to write to <path>", "Unable to read <path>"); Reason() says why, in words the
// user can act on, for a message box's detail line.
class ReminderStoreError : public std::runtime_error {
public:
    ReminderStoreError(const std::string& headline, std::string reason)
        : std::runtime_error(headline), reason_(std::move(reason)) {}

    [[nodiscard]] const std::string& Reason() const noexcept { return reason_; }

private:
    std::string reason_;
};

}  // namespace qelmora::reminders
