#pragma once

#include <memory>
#include <string>

namespace qelmora::platform {

// Marks this process as the running copy of the program for the user's session, for as long as
// the guard lives. A copy that crashed leaves no stale mark behind.
class SingleInstanceGuard {
public:
    // name identifies the program; each platform derives its own object name from it.
    explicit SingleInstanceGuard(const std::string& name);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // False when another copy already holds the mark.
    [[nodiscard]] bool IsFirstInstance() const;

    // True when no place could hold the mark: the copy then runs as the only one, but cannot tell
    // whether another runs, and should say so.
    [[nodiscard]] bool MarkUnavailable() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qelmora::platform
