/*
 * Checks how window messages are sorted into steps for a session that is ending. One table pairs
 * each message and its parameters with the expected SessionEndStep, and a single loop passes the
 * rows to ClassifySessionEndMessage.
 */
#include "platform/session_end.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace qelmora::platform {
namespace {

struct MessageRow {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    SessionEndStep expected;
};

TEST(SessionEndWin32, ClassifiesMessages) {
    // For WM_ENDSESSION wParam decides: TRUE gives EndNow whatever the lParam flags, and FALSE,
    // sent when the shutdown was called off, gives None. WM_CLOSE and WM_QUIT also give None,
    // since they end a window or a message loop and not the session.
    const std::vector<MessageRow> rows = {
        {"query at shutdown", WM_QUERYENDSESSION, 0, 0, SessionEndStep::MayEnd},
        {"query at log-off", WM_QUERYENDSESSION, 0, static_cast<LPARAM>(ENDSESSION_LOGOFF), SessionEndStep::MayEnd},
        {"query for a restart", WM_QUERYENDSESSION, 0, static_cast<LPARAM>(ENDSESSION_CLOSEAPP),
         SessionEndStep::MayEnd},
        {"session ends", WM_ENDSESSION, TRUE, 0, SessionEndStep::EndNow},
        {"session ends at log-off", WM_ENDSESSION, TRUE, static_cast<LPARAM>(ENDSESSION_LOGOFF),
         SessionEndStep::EndNow},
        {"critical end", WM_ENDSESSION, TRUE, static_cast<LPARAM>(ENDSESSION_CRITICAL), SessionEndStep::EndNow},
        {"shutdown cancelled", WM_ENDSESSION, FALSE, 0, SessionEndStep::None},
        {"close box", WM_CLOSE, 0, 0, SessionEndStep::None},
        {"quit", WM_QUIT, 0, 0, SessionEndStep::None},
        {"timer", WM_TIMER, 1, 0, SessionEndStep::None},
    };
    for (const MessageRow& row : rows) {
        EXPECT_EQ(ClassifySessionEndMessage(row.message, row.wParam, row.lParam), row.expected) << row.name;
    }
}

}  // namespace
}  // namespace qelmora::platform
