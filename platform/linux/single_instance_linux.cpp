#include "platform/single_instance.hpp"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QString>

#include <cstdlib>
#include <optional>
#include <vector>

namespace qelmora::platform {
namespace {

// An absolute folder from the environment variable, else none.
std::optional<QString> FolderFromVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return QFile::decodeName(value);
}

// The per-user places that can hold the lock file, the best first: the runtime folder, which
// the session empties at its end; the user's cache folder; and the shared temporary folder,
// with the user's id in the name. Every copy of the same user tries them in the same order, so
// all meet in the first place that can hold the file.
std::vector<QString> LockFilePaths(const std::string& name) {
    const QString file = QString::fromStdString(name) + QStringLiteral(".lock");
    std::vector<QString> paths;
    if (const auto runtime = FolderFromVariable("XDG_RUNTIME_DIR")) paths.push_back(*runtime + QLatin1Char('/') + file);
    std::optional<QString> cache = FolderFromVariable("XDG_CACHE_HOME");
    if (!cache) {
        if (const auto home = FolderFromVariable("HOME")) cache = *home + QStringLiteral("/.cache");
    }
    if (cache) {
        // Made when missing, so that a later copy does not find it where this one did not.
        QDir().mkpath(*cache);
        paths.push_back(*cache + QLatin1Char('/') + file);
    }
    const QString temporary = FolderFromVariable("TMPDIR").value_or(QStringLiteral("/tmp"));
    paths.push_back(temporary + QLatin1Char('/') + QString::fromStdString(name) + QLatin1Char('-') +
                    QString::number(getuid()) + QStringLiteral(".lock"));
    return paths;
}

}  // namespace

struct SingleInstanceGuard::Impl {
    std::unique_ptr<QLockFile> lock;
    bool first = true;
    bool unavailable = true;
};

SingleInstanceGuard::SingleInstanceGuard(const std::string& name) : impl_(std::make_unique<Impl>()) {
    for (const QString& path : LockFilePaths(name)) {
        auto lock = std::make_unique<QLockFile>(path);
        lock->setStaleLockTime(0);  // never stale by age, only when its holder is gone
        // QLockFile records the holder's process id, so the lock of a copy that crashed counts
        // as stale and is taken over.
        if (lock->tryLock(0)) {
            impl_->lock = std::move(lock);
            impl_->unavailable = false;
            return;
        }
        if (lock->error() == QLockFile::LockFailedError) {
            impl_->first = false;
            impl_->unavailable = false;
            return;
        }
        // This place cannot hold the file (read-only, missing, not a folder): try the next.
    }
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::IsFirstInstance() const { return impl_->first; }

bool SingleInstanceGuard::MarkUnavailable() const { return impl_->unavailable; }

}  // namespace qelmora::platform
