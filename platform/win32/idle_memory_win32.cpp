#include "platform/idle_memory.hpp"

#include <windows.h>

namespace qelmora::platform {

void ReleaseIdleMemory() {
    // The process heap's free blocks first, then the working set: (SIZE_T)-1 twice asks the system
    // to take out as many pages as it can; they come back from the standby list when touched.
    HeapCompact(GetProcessHeap(), 0);
    SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

}  // namespace qelmora::platform
