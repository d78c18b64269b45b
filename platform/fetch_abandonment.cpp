#include <atomic>

#include "platform/http_fetch.hpp"

namespace qelmora::platform {
namespace {

std::atomic<bool> abandoned{false};

}  // namespace

void AbandonFetches() { abandoned.store(true); }

bool FetchesAbandoned() { return abandoned.load(); }

}  // namespace qelmora::platform
