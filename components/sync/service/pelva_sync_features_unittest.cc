/*
 * Runs the gate through all four combinations of feature state and user-given switch, and checks
 * that the feature alone decides whether the switch is there afterwards.
 */
#include "components/sync/service/pelva_sync_features.h"

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/test/scoped_feature_list.h"
#include "components/sync/base/command_line_switches.h"

namespace syncer {
namespace {

TEST(PelvaSyncFeatureTest, GateSetsDisableSyncByTheFeature) {
  const struct {
    bool enabled;
    bool given;
    bool expected;
  } kCases[] = {
      {true, false, false},
      {true, true, false},
      {false, false, true},
      {false, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "enabled=" << c.enabled
                                    << " given=" << c.given);
    // Lives for one pass of the loop, so each case sets its own feature state and restores the
    // former one.
    base::test::ScopedFeatureList features;
    if (c.enabled) {
      features.InitAndEnableFeature(kPelvaSync);
    } else {
      features.InitAndDisableFeature(kPelvaSync);
    }
    base::CommandLine command_line(base::CommandLine::NO_PROGRAM);
    if (c.given) {
      command_line.AppendSwitch(kDisableSync);
    }
    ApplyPelvaSyncFeature(&command_line);
    EXPECT_EQ(command_line.HasSwitch(kDisableSync), c.expected);
    // GetArgs() holds the arguments that are not switches, so the edit must not leave a stray one
    // behind.
    EXPECT_EQ(command_line.GetArgs().size(), 0u);
  }
}

}  // namespace
}  // namespace syncer
