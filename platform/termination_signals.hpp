#pragma once

#include <functional>

// The system's request that the program end (on Linux SIGTERM, SIGINT and SIGHUP:
// a shutdown, the session's end, Ctrl+C, the terminal gone). The request is handed
// to the user-interface thread, so the program closes through its ordinary path.
namespace qelmora::platform {

// Call once, on the user-interface thread, after the application object exists; onRequest then
// runs on that thread for each request.
void WatchTerminationRequests(std::function<void()> onRequest);

}  // namespace qelmora::platform
