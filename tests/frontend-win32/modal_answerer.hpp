#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Answers the modal windows (message boxes and dialogs) that the test's thread opens, from a
// second thread: the test's own thread is blocked inside the modal loop until the window closes.
// Each window found is handed to the answer, which reads it and closes it; by default it is a
// message box, whose caption and text are recorded and which is closed with OK.
namespace qelmora::win32ui::testing {

struct SeenModal {
    std::wstring caption;
    std::wstring text;  // a message box's text
};

inline std::wstring WindowText(HWND window) {
    wchar_t text[4096] = {};
    GetWindowTextW(window, text, 4096);
    return text;
}

inline std::wstring MessageBoxText(HWND box) {
    wchar_t text[4096] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 4096);
    return text;
}

inline bool IsDialogWindow(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return lstrcmpW(name, L"#32770") == 0;
}

// A visible dialog-class window of the thread other than ignored, or null.
inline HWND FindModalOfThread(DWORD thread, HWND ignored = nullptr) {
    struct Search {
        HWND ignored;
        HWND found;
    } search{ignored, nullptr};
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(parameter);
            if (window != wanted->ignored && IsDialogWindow(window) && IsWindowVisible(window)) {
                wanted->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class ModalAnswerer {
public:
    using Answer = std::function<void(HWND)>;

    static void PressOk(HWND box) { PostMessageW(box, WM_COMMAND, IDOK, 0); }

    // ignored: a dialog of the test that stays open (a dialog the test drives itself).
    explicit ModalAnswerer(Answer answer = PressOk, HWND ignored = nullptr)
        : answer_(std::move(answer)),
          thread_(GetCurrentThreadId()),
          ignored_(ignored),
          showHook_(SetWindowsHookExW(WH_CALLWNDPROC, CountShowings, nullptr, thread_)),
          worker_([this] { Run(); }) {}
    ~ModalAnswerer() {
        stop_ = true;
        worker_.join();
        if (showHook_ != nullptr) UnhookWindowsHookEx(showHook_);
    }
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    [[nodiscard]] std::vector<SeenModal> Seen() {
        const std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    // Counts every showing of a dialog on the test's thread, window by window. A dialog the
    // program keeps (the reminder editor) is hidden and shown again under the same handle,
    // possibly between two polls, so a new showing, not a new handle, is what makes a window a
    // new one to answer. Counted per window: a dialog that comes up while another is being
    // answered (the editor a check opens under the about box) must not make the other, still
    // visible until its answer has been handled, look new and be answered twice.
    static LRESULT CALLBACK CountShowings(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HC_ACTION) {
            const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
            if (sent->message == WM_SHOWWINDOW && sent->wParam != FALSE && IsDialogWindow(sent->hwnd)) {
                const std::lock_guard lock(showingsMutex_);
                ++showings_[sent->hwnd];
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static unsigned ShowingsOf(HWND window) {
        const std::lock_guard lock(showingsMutex_);
        const auto found = showings_.find(window);
        return found == showings_.end() ? 0 : found->second;
    }

    // Polls every 10 ms; a window already answered is skipped until it has gone or been shown
    // again.
    void Run() {
        HWND answered = nullptr;
        unsigned answeredShowing = 0;
        while (!stop_) {
            HWND modal = FindModalOfThread(thread_, ignored_);
            const unsigned showing = ShowingsOf(modal);
            if (modal != nullptr && (modal != answered || showing != answeredShowing)) {
                {
                    const std::lock_guard lock(mutex_);
                    seen_.push_back({WindowText(modal), MessageBoxText(modal)});
                }
                answer_(modal);
                answered = modal;
                answeredShowing = showing;
            }
            if (modal == nullptr) answered = nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    Answer answer_;
    DWORD thread_;
    HWND ignored_;
    static inline std::mutex showingsMutex_;
    static inline std::map<HWND, unsigned> showings_;
    HHOOK showHook_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<SeenModal> seen_;
    std::thread worker_;
};

// Waits on the answering thread until the condition holds or the time is up; answers whether it
// held. The windows' own thread is the test's, busy in its modal loop meanwhile.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// From the answering thread: returns once the window's thread reads its messages again, which
// is when it handles a message sent from another thread, or after the limit; answers whether it
// did. What that thread was running when this was called has then come back to a message loop.
inline bool WaitForWindowThread(HWND window, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(limit.count()), &result) != 0;
}

// Runs the thread's messages until the condition holds or the time is up; answers whether it held.
inline bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

}  // namespace qelmora::win32ui::testing
