/*
 * Checks the flag and the settings on both sides of 10.15, with the feature on and off. The
 * settings are compared with a baseline, so no timing numbers are repeated here.
 */
#include "platform/mac/base/threading/platform_thread_apple.h"

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "mac/test/scoped_os_version.h"

namespace base {
namespace {

TEST(PlatformThreadAppleTest, OptimizedRealtimeThreadingFrom10_15) {
  struct {
    const char* version;
    bool feature;
    bool optimized;
  } cases[] = {
      {"10.14.6", true, false}, {"10.14.6", false, false},
      {"10.15.0", true, true},  {"10.15.0", false, false},
      {"13.0", true, true},
  };
  // With the feature disabled the flag is false on whatever system runs the test, so the baseline
  // needs no fixed version.
  test::ScopedFeatureList off;
  off.InitAndDisableFeature(kOptimizedRealtimeThreadingMac);
  InitializePlatformThreadFeatures();
  const RealtimeSettings feature_off = GetRealtimeThreadSettings();
  off.Reset();
  for (const auto& c : cases) {
    mac::test::ScopedOSVersion os(c.version);
    test::ScopedFeatureList features;
    features.InitWithFeatureState(kOptimizedRealtimeThreadingMac, c.feature);
    // The flag keeps the previous case's value until the initialiser runs again.
    InitializePlatformThreadFeatures();
    EXPECT_EQ(IsOptimizedRealtimeThreadingEnabled(), c.optimized) << c.version;
    EXPECT_EQ(GetRealtimeThreadSettings() == feature_off, !c.optimized)
        << c.version;
  }
}

}  // namespace
}  // namespace base
