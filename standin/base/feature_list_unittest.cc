/*
 * Follows features from feature-list text to their states and typed parameter values, using both
 * the list itself and the scoped test helper. The features and parameters at the top are shared by
 * the tests. The active list is process-wide, so tests that need one install it for their own
 * duration; the last test uses local lists instead.
 */
#include "base/feature_list.h"

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/metrics/field_trial_params.h"
#include "base/test/scoped_feature_list.h"

namespace base {
namespace {

BASE_FEATURE(kOnByDefault, "OnByDefault", FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kOffByDefault, "OffByDefault", FEATURE_DISABLED_BY_DEFAULT);

enum class Mode { kFast, kSafe };
constexpr FeatureParam<Mode>::Option kModeOptions[] = {{Mode::kFast, "fast"},
                                                       {Mode::kSafe, "safe"}};
// This default and those below differ from the values the command-line test passes, such as 7
// against 42, so the checks can tell a parsed value from a fallback.
constexpr FeatureParam<Mode> kModeParam{&kOffByDefault, "mode", Mode::kSafe,
                                        &kModeOptions};
BASE_FEATURE_PARAM(int, kCountParam, &kOffByDefault, "count", 7);
BASE_FEATURE_PARAM(bool, kFlagParam, &kOffByDefault, "flag", false);
BASE_FEATURE_PARAM(std::string, kNameParam, &kOffByDefault, "name", "dflt");
BASE_FEATURE_PARAM(TimeDelta, kDelayParam, &kOffByDefault, "delay", Seconds(1));

TEST(FeatureListTest, DefaultsWithoutOverrides) {
  test::ScopedFeatureList empty;
  empty.InitWithEmptyFeatureAndFieldTrialLists();
  EXPECT_TRUE(FeatureList::IsEnabled(kOnByDefault));
  EXPECT_FALSE(FeatureList::IsEnabled(kOffByDefault));
  EXPECT_EQ(kCountParam.Get(), 7);
  // The feature is on, yet the answer is nullopt and not true, because no override decided it.
  EXPECT_FALSE(FeatureList::GetStateIfOverridden(kOnByDefault).has_value());
}

TEST(FeatureListTest, CommandLineSwitchesWithParamsAndDisableWins) {
  test::ScopedFeatureList empty;
  empty.InitWithEmptyFeatureAndFieldTrialLists();
  // The escaped comma in "a%2Cb" keeps the entry whole when the text is split at commas, and the
  // space before the second entry must be trimmed. The ten pieces after the colon form five name
  // and value pairs.
  const char* argv[] = {
      "prog",
      ("--enable-features=OffByDefault<Trial.Group:count/42/flag/true/name/"
       "a%2Cb/mode/fast/delay/150ms, OnByDefault"),
      "--disable-features=OnByDefault"};
  CommandLine cl(3, argv);
  auto list = std::make_unique<FeatureList>();
  list->InitFromCommandLine(cl);
  // SetInstance insists that no list is set, so the current one is taken out first and kept for
  // the end.
  std::unique_ptr<FeatureList> saved = FeatureList::ClearInstanceForTesting();
  FeatureList::SetInstance(std::move(list));

  EXPECT_TRUE(FeatureList::IsEnabled(kOffByDefault));
  // Named in both switches; the disable text is registered first, so the later enable has no
  // effect.
  EXPECT_FALSE(FeatureList::IsEnabled(kOnByDefault));
  EXPECT_EQ(kCountParam.Get(), 42);
  EXPECT_TRUE(kFlagParam.Get());
  EXPECT_EQ(kNameParam.Get(), "a,b");
  EXPECT_EQ(kModeParam.Get(), Mode::kFast);
  EXPECT_EQ(kDelayParam.Get(), Milliseconds(150));

  std::string enable;
  std::string disable;
  FeatureList::GetInstance()->GetFeatureOverrides(&enable, &disable);
  EXPECT_EQ(disable, "OnByDefault");
  // Parameters are written in name order (count, delay, flag, mode, name), unlike the input, and
  // this check stops at the colon before them.
  EXPECT_NE(enable.find("OffByDefault<Trial.Group:"), std::string::npos);

  // Puts back the list that was active before and deletes the one made here.
  FeatureList::RestoreInstanceForTesting(std::move(saved));
}

TEST(FeatureListTest, BadParamValuesFallBackToDefaults) {
  test::ScopedFeatureList features;
  // None of the four values suits its parameter's type, so each falls back separately while the
  // feature stays on. "name" is not given at all and covers the missing case.
  features.InitAndEnableFeatureWithParameters(
      kOffByDefault, {{"count", "12abc"}, {"flag", "yes"}, {"mode", "turbo"},
                      {"delay", "soon"}});
  EXPECT_EQ(kCountParam.Get(), 7);
  EXPECT_FALSE(kFlagParam.Get());
  EXPECT_EQ(kModeParam.Get(), Mode::kSafe);
  EXPECT_EQ(kDelayParam.Get(), Seconds(1));
  EXPECT_EQ(kNameParam.Get(), "dflt");
}

TEST(FeatureListTest, ParamsAreIgnoredWhileTheFeatureIsOff) {
  test::ScopedFeatureList features;
  // The name goes in the second, disabling text, so the feature is off by an override and the
  // count reads as its default.
  features.InitFromCommandLine("", "OffByDefault");
  EXPECT_EQ(kCountParam.Get(), 7);
}

TEST(ScopedFeatureListTest, NestedListsStackAndRestore) {
  test::ScopedFeatureList outer;
  // Both states are the reverse of the defaults, so neither check can pass by falling back.
  outer.InitWithFeatures({kOffByDefault}, {kOnByDefault});
  EXPECT_TRUE(FeatureList::IsEnabled(kOffByDefault));
  EXPECT_FALSE(FeatureList::IsEnabled(kOnByDefault));
  {
    test::ScopedFeatureList inner;
    // The outer list disables this feature, so the inner choice has to win over an inherited
    // override.
    inner.InitAndEnableFeature(kOnByDefault);
    EXPECT_TRUE(FeatureList::IsEnabled(kOnByDefault));
    EXPECT_TRUE(FeatureList::IsEnabled(kOffByDefault));  // Kept from outer.
  }
  // Leaving the block brings back the outer list's choice.
  EXPECT_FALSE(FeatureList::IsEnabled(kOnByDefault));
  // Clears both outer overrides so the same object can be set up again; kOnByDefault then returns
  // to its default although nothing enables it.
  outer.Reset();
  outer.InitAndDisableFeature(kOffByDefault);
  EXPECT_FALSE(FeatureList::IsEnabled(kOffByDefault));
  EXPECT_TRUE(FeatureList::IsEnabled(kOnByDefault));
}

// The first registration that decides wins; one that only asked for the
// default gives way to the next.
TEST(FeatureListTest, RegisterOverrideReplacesOnlyADefaultRegistration) {
  struct {
    FeatureList::OverrideState first;
    FeatureList::OverrideState second;
    FeatureList::OverrideState expected;
  } cases[] = {
      {FeatureList::OVERRIDE_USE_DEFAULT, FeatureList::OVERRIDE_DISABLE_FEATURE,
       FeatureList::OVERRIDE_DISABLE_FEATURE},
      {FeatureList::OVERRIDE_ENABLE_FEATURE,
       FeatureList::OVERRIDE_DISABLE_FEATURE,
       FeatureList::OVERRIDE_ENABLE_FEATURE},
      {FeatureList::OVERRIDE_DISABLE_FEATURE,
       FeatureList::OVERRIDE_ENABLE_FEATURE,
       FeatureList::OVERRIDE_DISABLE_FEATURE},
  };
  for (const auto& c : cases) {
    // A fresh local list for each row, not installed as the process-wide one, keeps the rows
    // independent.
    FeatureList list;
    list.RegisterOverride("OnByDefault", c.first, {}, "Trial", "Group");
    list.RegisterOverride("OnByDefault", c.second);
    ASSERT_NE(list.GetOverride("OnByDefault"), nullptr);
    // On failure the states print as numbers: 0 for default, 1 for disable and 2 for enable.
    EXPECT_EQ(list.GetOverride("OnByDefault")->state, c.expected)
        << c.first << " then " << c.second;
  }
}

}  // namespace
}  // namespace base
