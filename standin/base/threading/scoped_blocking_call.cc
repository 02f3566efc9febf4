#include "base/threading/scoped_blocking_call.h"

#include <atomic>

namespace base {
namespace {
std::atomic<size_t> g_count{0};
}  // namespace

ScopedBlockingCall::ScopedBlockingCall(const Location& from_here,
                                       BlockingType type) {
  ++g_count;
}

size_t ScopedBlockingCall::CountForTesting() {
  return g_count.load();
}

}  // namespace base
