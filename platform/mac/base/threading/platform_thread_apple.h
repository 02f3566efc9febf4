// Realtime threads, as far as the system changes them: below macOS 10.15
// they get the platform's settings for "OptimizedRealtimeThreadingMac"
// being off, whatever the feature says.
//
//   base::InitializePlatformThreadFeatures();  // once, at process start
//   base::RealtimeSettings s = base::GetRealtimeThreadSettings();
//
// Threading: the flag is written once, atomically, and read by any thread.

#ifndef PLATFORM_MAC_BASE_THREADING_PLATFORM_THREAD_APPLE_H_
#define PLATFORM_MAC_BASE_THREADING_PLATFORM_THREAD_APPLE_H_

#include "base/feature_list.h"
#include "base/time/time.h"

namespace base {

BASE_DECLARE_FEATURE(kOptimizedRealtimeThreadingMac);

// The time-constraint policy of a realtime thread.
struct RealtimeSettings {
  TimeDelta period;
  TimeDelta computation;
  TimeDelta constraint;
  bool preemptible = true;
  bool operator==(const RealtimeSettings&) const = default;
};

void InitializePlatformThreadFeatures();
bool IsOptimizedRealtimeThreadingEnabled();
RealtimeSettings GetRealtimeThreadSettings();

}  // namespace base

#endif  // PLATFORM_MAC_BASE_THREADING_PLATFORM_THREAD_APPLE_H_
