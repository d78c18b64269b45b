#include "platform/idle_memory.hpp"

#include <malloc.h>

namespace qelmora::platform {

void ReleaseIdleMemory() {
    // Every arena's free pages, not only those at the top of the heap.
    malloc_trim(0);
}

}  // namespace qelmora::platform
