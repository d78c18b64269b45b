#include "platform/single_instance.hpp"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QString>

namespace qelmora::platform {
namespace {

// A lock file in the user's runtime folder marks the running copy. QLockFile records the holder's
// process id, so the lock of a copy that crashed counts as stale and is taken over.
QString LockFilePath(const std::string& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".lock");
}

}  // namespace

struct SingleInstanceGuard::Impl {
    explicit Impl(const QString& path) : lock(path) {}
    QLockFile lock;
    bool first = false;
};

SingleInstanceGuard::SingleInstanceGuard(const std::string& name) : impl_(std::make_unique<Impl>(LockFilePath(name))) {
    impl_->lock.setStaleLockTime(0);  // never stale by age, only when its holder is gone
    // Only a lock held by a live copy stops this one: a runtime folder that cannot take the lock
    // file must not keep the calendar from starting.
    impl_->first = impl_->lock.tryLock(0) || impl_->lock.error() != QLockFile::LockFailedError;
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::IsFirstInstance() const { return impl_->first; }

}  // namespace qelmora::platform
