// The Windows fetch over WinHTTP, synchronous on the calling thread. WinHTTP checks server
// certificates by default; no option here turns that off.
#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cwchar>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/http_fetch.hpp"
#include "platform/win32/wide_text.hpp"

namespace qelmora::platform {
namespace {

using Clock = std::chrono::steady_clock;

struct InternetCloser {
    void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using Internet = std::unique_ptr<void, InternetCloser>;

std::string SystemReason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_FROM_HMODULE |
            FORMAT_MESSAGE_IGNORE_INSERTS,
        GetModuleHandleW(L"winhttp.dll"), error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason;
    if (length != 0 && text != nullptr) {
        reason = win32::EncodeCodePage(CP_UTF8, std::wstring_view(text, length)).value_or("");
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ')) reason.pop_back();
    }
    if (text != nullptr) LocalFree(text);
    if (reason.empty()) reason = "WinHTTP error " + std::to_string(error);
    return reason;
}

FetchFailure FailureOf(DWORD error) {
    switch (error) {
        case ERROR_WINHTTP_CANNOT_CONNECT:
        case ERROR_WINHTTP_CONNECTION_ERROR:
        case ERROR_WINHTTP_INVALID_SERVER_RESPONSE:
            return FetchFailure::NoConnection;
        case ERROR_WINHTTP_NAME_NOT_RESOLVED: return FetchFailure::NameNotFound;
        case ERROR_WINHTTP_SECURE_FAILURE:
        case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
        case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
        case ERROR_WINHTTP_SECURE_CERT_REVOKED:
        case ERROR_WINHTTP_SECURE_INVALID_CA:
        case ERROR_WINHTTP_SECURE_INVALID_CERT:
        case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
            return FetchFailure::CertificateRefused;
        case ERROR_WINHTTP_REDIRECT_FAILED: return FetchFailure::RedirectRefused;
        default: return FetchFailure::Other;
    }
}

FetchResult Failure(DWORD error) {
    if (error == ERROR_WINHTTP_TIMEOUT) return {FetchOutcome::TimedOut, 0, {}, {}};
    return {FetchOutcome::Failed, 0, {}, SystemReason(error), FailureOf(error)};
}

int RemainingMilliseconds(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 1 : static_cast<int>(left);
}

// The parts of the URL WinHTTP needs; nothing when it does not crack.
struct UrlParts {
    std::wstring host;
    std::wstring path;
    INTERNET_PORT port = 0;
    bool secure = false;
};

std::optional<UrlParts> Crack(const std::wstring& url) {
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts)) return std::nullopt;
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return std::nullopt;
    UrlParts cracked;
    cracked.host.assign(parts.lpszHostName, parts.dwHostNameLength);
    cracked.path.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
    if (parts.lpszExtraInfo != nullptr) cracked.path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (cracked.path.empty()) cracked.path = L"/";
    cracked.port = parts.nPort;
    cracked.secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    if (cracked.host.empty()) return std::nullopt;
    return cracked;
}

DWORD StatusOf(HINTERNET request) {
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                             &status, &size, WINHTTP_NO_HEADER_INDEX)) {
        return 0;
    }
    return status;
}

// The announced body length, or nothing when the server announced none.
std::optional<unsigned long long> ContentLengthOf(HINTERNET request) {
    wchar_t text[32] = {};
    DWORD size = sizeof text;
    if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX, text, &size,
                             WINHTTP_NO_HEADER_INDEX)) {
        return std::nullopt;
    }
    return std::wcstoull(text, nullptr, 10);
}

FetchResult ReadBody(HINTERNET request, const FetchLimits& limits, Clock::time_point deadline) {
    std::string body;
    char buffer[8192];
    while (true) {
        if (Clock::now() >= deadline) return {FetchOutcome::TimedOut, 200, {}, {}};
        DWORD read = 0;
        if (!WinHttpReadData(request, buffer, sizeof buffer, &read)) return Failure(GetLastError());
        if (read == 0) break;
        body.append(buffer, read);
        if (body.size() > limits.maxBytes) return {FetchOutcome::TooLarge, 200, {}, {}};
    }
    if (Clock::now() >= deadline) return {FetchOutcome::TimedOut, 200, {}, {}};
    return {FetchOutcome::Fetched, 200, std::move(body), {}};
}

// Sends the request and takes its answer.
FetchResult Exchange(HINTERNET request, const FetchLimits& limits, Clock::time_point deadline) {
    DWORD redirects = WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP;
    WinHttpSetOption(request, WINHTTP_OPTION_REDIRECT_POLICY, &redirects, sizeof redirects);
    if (!WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0)) {
        return Failure(GetLastError());
    }
    if (!WinHttpReceiveResponse(request, nullptr)) return Failure(GetLastError());
    if (Clock::now() >= deadline) return {FetchOutcome::TimedOut, 0, {}, {}};
    const DWORD status = StatusOf(request);
    // WinHTTP hands back a redirect it would not follow (https to http) as the answer itself.
    if (status >= 300 && status < 400) {
        return {FetchOutcome::Failed, static_cast<int>(status), {}, {}, FetchFailure::RedirectRefused};
    }
    if (status != 200) return {FetchOutcome::HttpError, static_cast<int>(status), {}, {}};
    if (const auto length = ContentLengthOf(request); length && *length > limits.maxBytes) {
        return {FetchOutcome::TooLarge, 200, {}, {}};
    }
    return ReadBody(request, limits, deadline);
}

// The whole request, synchronously on the calling thread; WinHTTP's own time-outs bound each of
// its steps.
FetchResult Fetch(const UrlParts& parts, const FetchLimits& limits, Clock::time_point deadline) {
    const int timeout = RemainingMilliseconds(deadline);
    Internet session(WinHttpOpen(L"Qelmora", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                                 WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session) {
        // Systems before Windows 8.1 know no automatic proxy; they take the configured one.
        session.reset(WinHttpOpen(L"Qelmora", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                  WINHTTP_NO_PROXY_BYPASS, 0));
    }
    if (!session) return Failure(GetLastError());
    WinHttpSetTimeouts(session.get(), timeout, timeout, timeout, timeout);
    const Internet connection(WinHttpConnect(session.get(), parts.host.c_str(), parts.port, 0));
    if (!connection) return Failure(GetLastError());
    const Internet request(WinHttpOpenRequest(connection.get(), L"GET", parts.path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                              WINHTTP_DEFAULT_ACCEPT_TYPES, parts.secure ? WINHTTP_FLAG_SECURE : 0));
    if (!request) return Failure(GetLastError());
    return Exchange(request.get(), limits, deadline);
}

// What the caller and the thread that runs the request share; the thread may outlive the call.
struct PendingFetch {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    FetchResult result;
};

}  // namespace

// WinHTTP's time-outs bound each step of a request, not the whole of it (a server that trickles
// its answer passes them all), and not every WinHTTP honours them. So the request runs on a
// thread of its own and the call waits for it until the deadline only; a request still running
// then is left to end by itself, and its result is dropped.
FetchResult HttpGet(const std::string& url, const FetchLimits& limits) {
    if (!IsFetchableUrl(url)) return {FetchOutcome::UnsupportedUrl, 0, {}, "not an http or https URL"};
    const auto wideUrl = win32::DecodeCodePage(CP_UTF8, url);
    const auto parts = wideUrl ? Crack(*wideUrl) : std::nullopt;
    if (!parts) return {FetchOutcome::UnsupportedUrl, 0, {}, "not an http or https URL"};
    if (FetchesAbandoned()) return {FetchOutcome::Cancelled, 0, {}, {}, {}};
    const Clock::time_point deadline = Clock::now() + limits.timeout;

    const auto pending = std::make_shared<PendingFetch>();
    std::thread([pending, parts = *parts, limits, deadline] {
        FetchResult result = Fetch(parts, limits, deadline);
        const std::lock_guard lock(pending->mutex);
        pending->result = std::move(result);
        pending->done = true;
        pending->finished.notify_all();
    }).detach();
    std::unique_lock lock(pending->mutex);
    // Waits in short steps, so that a program that abandons its requests is not kept waiting.
    constexpr auto kAbandonCheck = std::chrono::milliseconds(50);
    while (!pending->done) {
        if (FetchesAbandoned()) return {FetchOutcome::Cancelled, 0, {}, {}, {}};
        if (Clock::now() >= deadline) return {FetchOutcome::TimedOut, 0, {}, {}, {}};
        pending->finished.wait_until(lock, std::min(deadline, Clock::now() + kAbandonCheck), [&] { return pending->done; });
    }
    return std::move(pending->result);
}

}  // namespace qelmora::platform
