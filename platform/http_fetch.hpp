#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

// One HTTP GET of a small document (a holiday schedule) with hard bounds: the body is never
// longer than a cap and the whole request never takes longer than a time-out. Only http and
// https URLs are fetched; https certificates are checked by the system's rules, never skipped.
// Redirects are followed, but never from https to http. The call blocks its thread and may run
// on any thread (off the user-interface thread in the desktop programs).
namespace qelmora::platform {

enum class FetchOutcome {
    Fetched,      // status 200; body holds the whole body
    HttpError,    // the server answered another status (404 …); status holds it
    TooLarge,     // the body (or its announced length) is above the cap: not taken
    TimedOut,     // the time-out passed first
    Failed,       // no answer: name resolution, connection, TLS …; reason says why
    UnsupportedUrl,  // not an absolute http or https URL: nothing was sent
    Cancelled,       // AbandonFetches() ended it, or came before it: nothing more is awaited
};

// Why a request got no answer, as far as the system tells, for a message in the user's words.
enum class FetchFailure {
    Other,               // reason holds the system's words
    NoConnection,        // the server could not be reached or broke the connection
    NameNotFound,        // the server's name did not resolve
    CertificateRefused,  // the https certificate (or the TLS handshake) did not pass the checks
    RedirectRefused,     // a redirect from https to http, or too many redirects
};

struct FetchResult {
    FetchOutcome outcome = FetchOutcome::Failed;
    int status = 0;      // the HTTP status, when the server answered
    std::string body;    // for Fetched
    std::string reason;  // for Failed: the system's words
    FetchFailure failure = FetchFailure::Other;  // for Failed
};

struct FetchLimits {
    std::size_t maxBytes = 64 * 1024;
    std::chrono::milliseconds timeout{std::chrono::seconds(20)};
};

// Whether the URL is an absolute http or https URL with a host, as HttpGet accepts it.
[[nodiscard]] bool IsFetchableUrl(std::string_view url);

[[nodiscard]] FetchResult HttpGet(const std::string& url, const FetchLimits& limits);

// The program is ending: every HttpGet under way on any thread returns within a fraction of a
// second as Cancelled, and every later one at once. There is no way back.
void AbandonFetches();
[[nodiscard]] bool FetchesAbandoned();

}  // namespace qelmora::platform
