#pragma once

#include <cstdint>

// Windows tells a program that the user's session ends through two window messages: first a
// question whether it may end, then the notice that it ends now (or, after a refusal elsewhere,
// that it goes on). The main window's native message filter asks here what a message means.
namespace qelmora::platform {

enum class SessionEndStep {
    None,    // not a session-end message, or the session goes on after all
    MayEnd,  // the session asks whether it may end: answer yes and close the program
    EndNow,  // the session ends now: close the program
};

[[nodiscard]] SessionEndStep ClassifySessionEndMessage(std::uint32_t message, std::uintptr_t wParam,
                                                       std::intptr_t lParam);

}  // namespace qelmora::platform
