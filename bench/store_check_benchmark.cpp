// The reminder store under the periodic check (every 300 ms it reads today's two keys) with a
// small and a large file: an unchanged file costs one look and two table lookups, so the cost
// must not grow with the file. Also what grows with the file by nature, for comparison: the
// first read of a changed file, and listing every reminder (qelmora-cal reminders).
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "reminders/gb18030.hpp"
#include "reminders/reminder_store.hpp"

namespace {

namespace fs = std::filesystem;
using qelmora::reminders::ReminderStore;

// A GBK store of about the given size: one reminder per line, with notes of Chinese text, and
// today's two keys at the very end, where a scan would find them last.
class StoreFile {
public:
    explicit StoreFile(std::size_t bytes) {
        std::string pattern = (fs::temp_directory_path() / "qelmora-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        path_ = folder_ / "UserInfo.ini";
        // Each of the note's thirteen Chinese characters takes three bytes in UTF-8 and two in GBK.
        constexpr std::string_view kNote = "=10,生日快乐，记得买蛋糕和鲜花 ";
        constexpr std::size_t kChineseChars = 13;
        std::string text = "[提醒信息]\r\n";
        for (std::size_t i = 0, gbkBytes = 0; gbkBytes < bytes; ++i) {
            const std::string number = std::to_string(i);
            const std::size_t before = text.size();
            text.append("k").append(number).append(kNote).append(number).append("\r\n");
            gbkBytes += text.size() - before - kChineseChars;
        }
        text.append("03月08日=10,买菜\r\n二月十六=00,喝水\r\n");
        const auto encoded = qelmora::reminders::Utf8ToGb18030(text);
        std::ofstream(path_, std::ios::binary) << *encoded;
        size_ = encoded->size();
    }
    ~StoreFile() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    [[nodiscard]] const fs::path& Path() const { return path_; }
    [[nodiscard]] std::size_t Size() const { return size_; }

private:
    fs::path folder_;
    fs::path path_;
    std::size_t size_ = 0;
};

const StoreFile& FileOf(std::int64_t kilobytes) {
    static const StoreFile small(50 * 1024);
    static const StoreFile medium(2 * 1024 * 1024);
    static const StoreFile large(5 * 1024 * 1024);
    return kilobytes <= 50 ? small : kilobytes <= 2048 ? medium : large;
}

void Label(benchmark::State& state, const StoreFile& file) {
    state.SetLabel(std::to_string(file.Size() / 1024) + " KB file");
}

// One tick of the periodic check on an unchanged file: today's solar and lunar key.
void BM_PeriodicCheckUnchangedFile(benchmark::State& state) {
    const StoreFile& file = FileOf(state.range(0));
    const ReminderStore store(file.Path());
    if (store.ReadReminder("03月08日") != "10,买菜") state.SkipWithError("the store does not read its key");
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.ReadReminder("03月08日"));
        benchmark::DoNotOptimize(store.ReadReminder("二月十六"));
    }
    Label(state, file);
}
BENCHMARK(BM_PeriodicCheckUnchangedFile)->Arg(50)->Arg(5 * 1024)->Unit(benchmark::kMicrosecond);

// The first check after the file changed: it is read and decoded again.
void BM_FirstReadOfAChangedFile(benchmark::State& state) {
    const StoreFile& file = FileOf(state.range(0));
    for (auto _ : state) {
        const ReminderStore store(file.Path());
        benchmark::DoNotOptimize(store.ReadReminder("03月08日"));
    }
    Label(state, file);
}
BENCHMARK(BM_FirstReadOfAChangedFile)->Arg(50)->Arg(5 * 1024)->Unit(benchmark::kMillisecond);

// Listing every reminder, as qelmora-cal reminders does.
void BM_ListEveryReminder(benchmark::State& state) {
    const StoreFile& file = FileOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ReminderStore(file.Path()).ListReminders());
    Label(state, file);
}
BENCHMARK(BM_ListEveryReminder)->Arg(50)->Arg(2 * 1024)->Arg(5 * 1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
