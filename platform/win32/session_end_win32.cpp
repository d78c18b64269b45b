#include "platform/session_end.hpp"

#include <windows.h>

namespace qelmora::platform {

SessionEndStep ClassifySessionEndMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t /*lParam*/) {
    // lParam only says why the session ends (log-off, restart of an application, a critical
    // shutdown); the program ends the same way for all of them.
    switch (message) {
        case WM_QUERYENDSESSION:
            return SessionEndStep::MayEnd;
        case WM_ENDSESSION:
            return wParam != FALSE ? SessionEndStep::EndNow : SessionEndStep::None;
        default:
            return SessionEndStep::None;
    }
}

}  // namespace qelmora::platform
