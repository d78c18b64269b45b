// The Linux fetch: the transfer itself runs over Qt Network in a module of its own
// (http_fetch_module_linux.cpp), loaded at the first request. Qt Network and the libraries it
// brings (Kerberos, the proxy library, the resolver) then cost nothing at the start of a program
// that never fetches, as the desktop calendar does not until the user asks for a holiday update.
//
// The module is looked for beside the program as installed (bin/../lib/qelmora), and, for a
// program that runs from the build tree, in the build tree only.
#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "platform/http_fetch.hpp"
#include "platform/linux/http_fetch_module_linux.hpp"

namespace qelmora::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kModuleFile = "libqelmora-http.so";

std::optional<fs::path> ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return program.parent_path();
}

// Whether the path lies inside the folder (both as written, already absolute).
bool LiesIn(const fs::path& path, const fs::path& folder) {
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

std::optional<fs::path> ModulePath() {
    const std::optional<fs::path> folder = ProgramFolder();
    if (!folder) return std::nullopt;
    const fs::path installed = *folder / ".." / "lib" / "qelmora" / kModuleFile;
    std::error_code error;
    if (fs::is_regular_file(installed, error)) return installed;
    const fs::path buildTree(QELMORA_BUILD_TREE);
    if (LiesIn(*folder, buildTree)) return fs::path(QELMORA_HTTP_MODULE_BUILD_FOLDER) / kModuleFile;
    return std::nullopt;
}

struct Module {
    QelmoraHttpGet get = nullptr;
    std::string problem;  // why it could not be loaded
};

// Loaded once and kept for the program's life: a request may still run on a thread when the
// program ends.
const Module& LoadedModule() {
    static Module module;
    static std::once_flag once;
    std::call_once(once, [] {
        const std::optional<fs::path> path = ModulePath();
        if (!path) {
            module.problem = std::string("the network module ") + kModuleFile + " is not installed";
            return;
        }
        void* handle = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* reason = dlerror();
            module.problem = reason != nullptr ? reason : "the network module did not load";
            return;
        }
        module.get = reinterpret_cast<QelmoraHttpGet>(dlsym(handle, kQelmoraHttpGetName));
        if (module.get == nullptr) module.problem = path->string() + " has no " + kQelmoraHttpGetName;
    });
    return module;
}

bool Abandoned() { return FetchesAbandoned(); }

}  // namespace

FetchResult HttpGet(const std::string& url, const FetchLimits& limits) {
    if (!IsFetchableUrl(url)) return {FetchOutcome::UnsupportedUrl, 0, {}, "not an http or https URL", {}};
    if (FetchesAbandoned()) return {FetchOutcome::Cancelled, 0, {}, {}, {}};
    const Module& module = LoadedModule();
    if (module.get == nullptr) return {FetchOutcome::Failed, 0, {}, module.problem, FetchFailure::Other};
    FetchResult result;
    module.get(&url, &limits, &Abandoned, &result);
    return result;
}

}  // namespace qelmora::platform
