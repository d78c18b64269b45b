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

    // True when no mark could be made at all, so whether another copy runs cannot be told. On
    // Linux the guard then counts this copy as the first (it runs on and says so); on Windows, as
    // the program always did, the creation of the mutex has failed, and the copy is not the first.
    [[nodiscard]] bool MarkUnavailable() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qelmora::platform
