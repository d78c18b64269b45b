#include "platform/single_instance.hpp"

#include <windows.h>

namespace qelmora::platform {

namespace {

// The name every copy of the program has always used; the name given to the guard plays no part
// on Windows, so that copies of any version recognise each other.
constexpr wchar_t kMutexName[] = L"No   Previous   Instance! ";

}  // namespace

struct SingleInstanceGuard::Impl {
    HANDLE mutex = nullptr;
    bool first = false;
};

SingleInstanceGuard::SingleInstanceGuard(const std::string& /*name*/) : impl_(std::make_unique<Impl>()) {
    impl_->mutex = CreateMutexW(nullptr, TRUE, kMutexName);
    const DWORD error = GetLastError();
    // With no handle at all (the name taken by an object of another kind, or one this process may
    // not open) this copy cannot tell whether another runs: it is not the first, and the mark is
    // unavailable, which the program reports as a failed creation.
    impl_->first = impl_->mutex != nullptr && error != ERROR_ALREADY_EXISTS;
}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (impl_->mutex == nullptr) return;
    if (impl_->first) ReleaseMutex(impl_->mutex);
    CloseHandle(impl_->mutex);
}

bool SingleInstanceGuard::IsFirstInstance() const {
    return impl_->first;
}

bool SingleInstanceGuard::MarkUnavailable() const { return impl_->mutex == nullptr; }

}  // namespace qelmora::platform
