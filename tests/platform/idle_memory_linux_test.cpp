// Giving idle memory back: heap pages the program freed leave its resident set.
#include "platform/idle_memory.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace qelmora::platform {
namespace {

long ResidentPages() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif

TEST(IdleMemory, FreedHeapPagesLeaveTheResidentSet) {
    if (kOwnAllocator) GTEST_SKIP() << "a sanitizer's allocator keeps its own pages";
    // 64 MB in small blocks, written to, then freed but for the last, which holds the heap's top
    // in place: freeing alone gives nothing back then, as after a window's start-up.
    constexpr std::size_t kBlockBytes = 4000;
    constexpr std::size_t kBlocks = 16384;
    std::vector<char*> blocks;
    blocks.reserve(kBlocks);
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(static_cast<char*>(std::malloc(kBlockBytes)));
        ASSERT_NE(blocks.back(), nullptr);
        std::memset(blocks.back(), 1, kBlockBytes);
    }
    for (std::size_t i = 0; i + 1 < kBlocks; ++i) std::free(blocks[i]);
    const long before = ResidentPages();
    ReleaseIdleMemory();
    const long after = ResidentPages();
    std::free(blocks.back());
    const long freedPages = static_cast<long>(kBlockBytes * (kBlocks - 1) / static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
    EXPECT_GT(before - after, freedPages / 2) << "resident pages before " << before << ", after " << after;
}

}  // namespace
}  // namespace qelmora::platform
