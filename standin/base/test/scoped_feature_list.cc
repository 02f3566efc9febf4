/*
 * Swaps the process-wide FeatureList for one built from a test's overrides, and puts the earlier
 * list back in Reset(), which the destructor also calls. Most initialisers end in
 * InitWithOverrides(), while InitFromCommandLine() does the same swap itself. Both take the
 * current list out, fill a new one with the new overrides ahead of the outer ones, and install it.
 * The displaced list is owned by original_ in the meantime, so nested objects must be undone
 * innermost first.
 */
#include "base/test/scoped_feature_list.h"

#include <set>
#include <utility>

#include "base/check.h"

namespace base::test {

ScopedFeatureList::ScopedFeatureList() = default;

ScopedFeatureList::ScopedFeatureList(const Feature& enable_feature) {
  InitAndEnableFeature(enable_feature);
}

ScopedFeatureList::~ScopedFeatureList() {
  Reset();
}

void ScopedFeatureList::Reset() {
  // An object that was never initialised has displaced nothing and must leave the current list
  // alone. This also makes the destructor harmless after an explicit Reset().
  if (!init_called_) {
    return;
  }
  init_called_ = false;
  FeatureList::RestoreInstanceForTesting(std::move(original_));
  had_original_ = false;
}

void ScopedFeatureList::InitWithOverrides(
    const std::vector<FeatureRefAndParams>& enabled_features,
    const std::vector<FeatureRef>& disabled_features,
    bool keep_outer) {
  CHECK(!init_called_) << "ScopedFeatureList may be initialised only once";
  init_called_ = true;
  original_ = FeatureList::ClearInstanceForTesting();
  had_original_ = original_ != nullptr;

  auto list = std::make_unique<FeatureList>();
  // The new overrides first: registration is first-wins.
  std::set<std::string> named;
  // Disables are registered before enables, so a feature named in both arguments ends up disabled.
  for (const FeatureRef& f : disabled_features) {
    list->RegisterOverride(f->name, FeatureList::OVERRIDE_DISABLE_FEATURE);
    named.insert(f->name);
  }
  for (const FeatureRefAndParams& f : enabled_features) {
    list->RegisterOverride(f.feature->name,
                           FeatureList::OVERRIDE_ENABLE_FEATURE, f.params);
    named.insert(f.feature->name);
  }
  if (keep_outer && original_) {
    std::string enable;
    std::string disable;
    // The outer overrides pass through the command-line form and are registered last. If the outer
    // list enables A and B and this one disables A, A stays disabled and B stays enabled.
    original_->GetFeatureOverrides(&enable, &disable);
    list->InitFromCommandLine(enable, disable);
  }
  FeatureList::SetInstance(std::move(list));
}

void ScopedFeatureList::InitWithEmptyFeatureAndFieldTrialLists() {
  // The outer list is still held in original_ and comes back on Reset(); only its overrides are
  // not copied.
  InitWithOverrides({}, {}, /*keep_outer=*/false);
}

void ScopedFeatureList::InitFromCommandLine(
    const std::string& enable_features,
    const std::string& disable_features) {
  CHECK(!init_called_) << "ScopedFeatureList may be initialised only once";
  init_called_ = true;
  original_ = FeatureList::ClearInstanceForTesting();
  had_original_ = original_ != nullptr;
  auto list = std::make_unique<FeatureList>();
  list->InitFromCommandLine(enable_features, disable_features);
  // Added after the caller's strings, so those win for a feature that the outer list overrides
  // too.
  if (original_) {
    std::string enable;
    std::string disable;
    original_->GetFeatureOverrides(&enable, &disable);
    list->InitFromCommandLine(enable, disable);
  }
  FeatureList::SetInstance(std::move(list));
}

void ScopedFeatureList::InitWithFeatures(
    const std::vector<FeatureRef>& enabled_features,
    const std::vector<FeatureRef>& disabled_features) {
  std::vector<FeatureRefAndParams> enabled;
  for (const FeatureRef& f : enabled_features) {
    enabled.emplace_back(*f, FieldTrialParams());
  }
  InitWithOverrides(enabled, disabled_features, /*keep_outer=*/true);
}

void ScopedFeatureList::InitAndEnableFeature(const Feature& feature) {
  InitWithFeatures({feature}, {});
}

void ScopedFeatureList::InitAndEnableFeatureWithParameters(
    const Feature& feature,
    const FieldTrialParams& params) {
  InitWithOverrides({FeatureRefAndParams(feature, params)}, {},
                    /*keep_outer=*/true);
}

void ScopedFeatureList::InitWithFeaturesAndParameters(
    const std::vector<FeatureRefAndParams>& enabled_features,
    const std::vector<FeatureRef>& disabled_features) {
  InitWithOverrides(enabled_features, disabled_features, /*keep_outer=*/true);
}

void ScopedFeatureList::InitAndDisableFeature(const Feature& feature) {
  InitWithFeatures({}, {feature});
}

void ScopedFeatureList::InitWithFeatureState(const Feature& feature,
                                             bool enabled) {
  if (enabled) {
    InitAndEnableFeature(feature);
  } else {
    InitAndDisableFeature(feature);
  }
}

}  // namespace base::test
