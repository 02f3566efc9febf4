/*
 * Settles once, from the system version and the feature state, which timing realtime threads get,
 * and keeps the answer in one atomic flag. Until the initialiser has run the flag is false, so the
 * settings are those of the feature being off.
 */
#include "platform/mac/base/threading/platform_thread_apple.h"

#include <atomic>

#include "platform/mac/base/mac/mac_util.h"

namespace base {
namespace {

std::atomic<bool> g_use_optimized_realtime_threading{false};

}  // namespace

BASE_FEATURE(kOptimizedRealtimeThreadingMac,
             "OptimizedRealtimeThreadingMac",
             FEATURE_ENABLED_BY_DEFAULT);

void InitializePlatformThreadFeatures() {
  // The optimised policy's audio-period constraints starve other threads
  // on the schedulers of older systems.
  bool optimized = base::mac::MacOSVersion() >= 101500 &&
                   FeatureList::IsEnabled(kOptimizedRealtimeThreadingMac);
  // On older systems the && stops before the feature list is asked. Storing false as well as true
  // lets a repeated call clear the flag.
  g_use_optimized_realtime_threading.store(optimized);
}

bool IsOptimizedRealtimeThreadingEnabled() {
  return g_use_optimized_realtime_threading.load();
}

RealtimeSettings GetRealtimeThreadSettings() {
  if (IsOptimizedRealtimeThreadingEnabled()) {
    return {Milliseconds(10), Milliseconds(5), Milliseconds(10), true};
  }
  return {TimeDelta(), Milliseconds(3), Milliseconds(10), true};
}

}  // namespace base
