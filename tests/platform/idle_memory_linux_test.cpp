// Giving idle memory back: heap pages the program freed and unchanged pages of read-only file
// data leave the resident set; what the program wrote to a private copy stays as written.
#include "platform/idle_memory.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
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

long PageBytes() { return sysconf(_SC_PAGESIZE); }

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
    const long freedPages = static_cast<long>(kBlockBytes * (kBlocks - 1)) / PageBytes();
    EXPECT_GT(before - after, freedPages / 2) << "resident pages before " << before << ", after " << after;
}

// A file of 16 MB mapped in three ways, every page touched: read-only (as a font), written in a
// private copy, and written and then made read-only (as a library's relocated data).
class FileMappings : public ::testing::Test {
protected:
    static constexpr std::size_t kBytes = 16u << 20;

    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() / ("idle-memory-" + std::to_string(getpid()));
        std::vector<char> content(kBytes);
        for (std::size_t i = 0; i < kBytes; ++i) content[i] = static_cast<char>(i % 251);
        std::ofstream(path_, std::ios::binary).write(content.data(), static_cast<std::streamsize>(kBytes));
        descriptor_ = open(path_.c_str(), O_RDONLY);
        ASSERT_GE(descriptor_, 0);
    }

    void TearDown() override {
        for (void* mapping : mappings_) munmap(mapping, kBytes);
        if (descriptor_ >= 0) close(descriptor_);
        std::filesystem::remove(path_);
    }

    char* Map(int protection) {
        void* mapping = mmap(nullptr, kBytes, protection, MAP_PRIVATE, descriptor_, 0);
        EXPECT_NE(mapping, MAP_FAILED);
        mappings_.push_back(mapping);
        return static_cast<char*>(mapping);
    }

    static long Sum(const char* bytes) {
        long sum = 0;
        for (std::size_t i = 0; i < kBytes; i += 512) sum += bytes[i];
        return sum;
    }

    std::filesystem::path path_;
    int descriptor_ = -1;
    std::vector<void*> mappings_;
};

TEST_F(FileMappings, UnchangedFileDataLeavesAndReadsTheSameWrittenCopiesStay) {
    const char* font = Map(PROT_READ);
    char* written = Map(PROT_READ | PROT_WRITE);
    char* relocated = Map(PROT_READ | PROT_WRITE);
    const long fileSum = Sum(font);
    for (std::size_t i = 0; i < kBytes; i += 512) written[i] = relocated[i] = 7;
    ASSERT_EQ(mprotect(relocated, kBytes, PROT_READ), 0);
    const long before = ResidentPages();

    ReleaseIdleMemory();

    const long after = ResidentPages();
    const long filePages = static_cast<long>(kBytes) / PageBytes();
    EXPECT_GT(before - after, filePages * 9 / 10) << "resident pages before " << before << ", after " << after;
    // The private copies were not counted as gone: two files' worth stay resident.
    EXPECT_GT(after, 2 * filePages);
    EXPECT_EQ(Sum(font), fileSum);
    EXPECT_EQ(Sum(written), 7L * static_cast<long>(kBytes / 512));
    EXPECT_EQ(Sum(relocated), 7L * static_cast<long>(kBytes / 512));
}

}  // namespace
}  // namespace qelmora::platform
