// Overrides features for the life of a test (or a part of one).
//
//   base::test::ScopedFeatureList features;
//   features.InitAndEnableFeatureWithParameters(kFeature, {{"mode", "fast"}});
//
// Overrides stack: a list initialised while another is active keeps the
// outer list's overrides except for the features it names. Destroy lists in
// reverse order of creation. Each list may be initialised once (checked).
// Threading: initialise and destroy while no other thread reads features.

#ifndef BASE_TEST_SCOPED_FEATURE_LIST_H_
#define BASE_TEST_SCOPED_FEATURE_LIST_H_

#include <memory>
#include <string>
#include <vector>

#include "base/feature_list.h"

namespace base::test {

// A reference to a Feature, so lists can be written as {kA, kB}.
class FeatureRef {
 public:
  FeatureRef(const Feature& feature) : feature_(&feature) {}  // NOLINT
  const Feature& operator*() const { return *feature_; }
  const Feature* operator->() const { return feature_; }
  bool operator<(const FeatureRef& other) const {
    return feature_ < other.feature_;
  }
  bool operator==(const FeatureRef& other) const {
    return feature_ == other.feature_;
  }

 private:
  const Feature* feature_;
};

class ScopedFeatureList {
 public:
  struct FeatureRefAndParams {
    FeatureRefAndParams(const Feature& feature, const FieldTrialParams& params)
        : feature(feature), params(params) {}
    FeatureRef feature;
    FieldTrialParams params;
  };

  ScopedFeatureList();
  // Initialises at once with `enable_feature` on.
  explicit ScopedFeatureList(const Feature& enable_feature);
  ScopedFeatureList(const ScopedFeatureList&) = delete;
  ScopedFeatureList& operator=(const ScopedFeatureList&) = delete;
  ~ScopedFeatureList();

  // Every feature at its default; the outer list's overrides are dropped.
  void InitWithEmptyFeatureAndFieldTrialLists();
  void InitFromCommandLine(const std::string& enable_features,
                           const std::string& disable_features);
  void InitWithFeatures(const std::vector<FeatureRef>& enabled_features,
                        const std::vector<FeatureRef>& disabled_features);
  void InitAndEnableFeature(const Feature& feature);
  void InitAndEnableFeatureWithParameters(const Feature& feature,
                                          const FieldTrialParams& params);
  void InitWithFeaturesAndParameters(
      const std::vector<FeatureRefAndParams>& enabled_features,
      const std::vector<FeatureRef>& disabled_features);
  void InitAndDisableFeature(const Feature& feature);
  void InitWithFeatureState(const Feature& feature, bool enabled);

  // Restores the previous list; the object may then be initialised again.
  void Reset();

 private:
  void InitWithOverrides(
      const std::vector<FeatureRefAndParams>& enabled_features,
      const std::vector<FeatureRef>& disabled_features,
      bool keep_outer);

  bool init_called_ = false;
  std::unique_ptr<FeatureList> original_;
  bool had_original_ = false;
};

}  // namespace base::test

#endif  // BASE_TEST_SCOPED_FEATURE_LIST_H_
