#include "platform/idle_memory.hpp"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qelmora::platform {
namespace {

struct AddressRange {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
};

// The mappings of files' data (not code) that the process cannot write and holds no private copy
// of a page of (/proc/self/smaps: neither "w" nor "x" in the permissions, "Anonymous: 0 kB", as
// for a library's relocated read-only data): every resident page of them is the file's page in
// the page cache, which a later touch maps again without reading the disk. The fonts the window
// drew with are the largest of them. Code stays mapped, so that showing the window again does not
// wait for it; devices and memory files are left alone.
std::vector<AddressRange> CleanFileMappings() {
    std::vector<AddressRange> ranges;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    AddressRange current;
    bool candidate = false;
    const auto keep = [&] {
        if (candidate) ranges.push_back(current);
    };
    while (std::getline(smaps, line)) {
        const std::size_t dash = line.find('-');
        const std::size_t space = line.find(' ');
        const bool header = dash != std::string::npos && space != std::string::npos && dash < space &&
                            line.find_first_not_of("0123456789abcdef") == dash;
        if (header) {
            keep();
            std::istringstream fields(line);
            std::string range, permissions, offset, device, path;
            unsigned long inode = 0;
            fields >> range >> permissions >> offset >> device >> inode >> path;
            current = {std::stoull(range.substr(0, dash), nullptr, 16), std::stoull(range.substr(dash + 1), nullptr, 16)};
            const bool readOnlyData = permissions.size() == 4 && permissions[1] != 'w' && permissions[2] != 'x';
            candidate = readOnlyData && inode != 0 && path.starts_with('/') && !path.starts_with("/dev/");
        } else if (line.starts_with("Anonymous:") || line.starts_with("Locked:")) {
            if (line.find_first_of("123456789") != std::string::npos) candidate = false;
        }
    }
    keep();
    return ranges;
}

}  // namespace

void ReleaseIdleMemory() {
    // Every arena's free pages, not only those at the top of the heap.
    malloc_trim(0);
    // The resident set's clean file pages, as a Windows working set is trimmed: they stay in the
    // page cache, which every program shares, and come back on use.
    for (const AddressRange& range : CleanFileMappings()) {
        madvise(reinterpret_cast<void*>(range.start), range.end - range.start, MADV_DONTNEED);
    }
}

}  // namespace qelmora::platform
