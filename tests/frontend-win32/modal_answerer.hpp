#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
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
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (window != wanted->ignored && lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window)) {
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
        : answer_(std::move(answer)), thread_(GetCurrentThreadId()), ignored_(ignored), worker_([this] { Run(); }) {}
    ~ModalAnswerer() {
        stop_ = true;
        worker_.join();
    }
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    [[nodiscard]] std::vector<SeenModal> Seen() {
        const std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    // Polls every 10 ms; a window already answered is skipped until it has gone.
    void Run() {
        HWND answered = nullptr;
        while (!stop_) {
            HWND modal = FindModalOfThread(thread_, ignored_);
            if (modal != nullptr && modal != answered) {
                {
                    const std::lock_guard lock(mutex_);
                    seen_.push_back({WindowText(modal), MessageBoxText(modal)});
                }
                answer_(modal);
                answered = modal;
            }
            if (modal == nullptr) answered = nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    Answer answer_;
    DWORD thread_;
    HWND ignored_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<SeenModal> seen_;
    std::thread worker_;
};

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
