// Features: named switches for behaviour, each with a default state that the
// command line (--enable-features / --disable-features) or a test's
// ScopedFeatureList can override, and optional parameters (FeatureParam in
// base/metrics/field_trial_params.h).
//
//   // .h
//   BASE_DECLARE_FEATURE(kHttpsByDefault);
//   // .cc
//   BASE_FEATURE(kHttpsByDefault, "HttpsByDefault",
//                base::FEATURE_ENABLED_BY_DEFAULT);
//   if (base::FeatureList::IsEnabled(kHttpsByDefault)) ...
//
// Feature list text: comma-separated entries "[*]Name[<Trial[.Group]][:p1/v1/p2/v2]"
// where the parameter values are %-escaped. When a name is both enabled and
// disabled, disabled wins.
//
// Threading: set the instance during start-up, before other threads run
// (tests swap it through ScopedFeatureList while single-threaded); IsEnabled
// may then be called from any thread. The instance is immutable once set.

#ifndef BASE_FEATURE_LIST_H_
#define BASE_FEATURE_LIST_H_

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class CommandLine;

enum FeatureState {
  FEATURE_DISABLED_BY_DEFAULT,
  FEATURE_ENABLED_BY_DEFAULT,
};

// Defined once, at namespace scope, by BASE_FEATURE; identified by name.
struct Feature {
  constexpr Feature(const char* name, FeatureState default_state)
      : name(name), default_state(default_state) {}
  Feature(const Feature&) = delete;
  Feature& operator=(const Feature&) = delete;

  const char* const name;
  const FeatureState default_state;
};

#define BASE_DECLARE_FEATURE(kFeature) extern const ::base::Feature kFeature

#define BASE_FEATURE(kFeature, name, default_state) \
  constinit const ::base::Feature kFeature(name, default_state)

using FieldTrialParams = std::map<std::string, std::string>;

class FeatureList {
 public:
  enum OverrideState {
    OVERRIDE_USE_DEFAULT,
    OVERRIDE_DISABLE_FEATURE,
    OVERRIDE_ENABLE_FEATURE,
  };

  struct Override {
    OverrideState state = OVERRIDE_USE_DEFAULT;
    std::string trial_name;
    std::string group_name;
    FieldTrialParams params;
  };

  FeatureList();
  FeatureList(const FeatureList&) = delete;
  FeatureList& operator=(const FeatureList&) = delete;
  ~FeatureList();

  // Adds overrides from the two feature-list texts (see above). Entries that
  // do not parse are ignored, with a warning.
  void InitFromCommandLine(const std::string& enable_features,
                           const std::string& disable_features);
  // Reads the --enable-features and --disable-features switches.
  void InitFromCommandLine(const CommandLine& command_line);

  // Registers an override for `feature_name` unless it already has one
  // (first registration wins), except that it replaces an earlier
  // registration with OVERRIDE_USE_DEFAULT.
  void RegisterOverride(std::string_view feature_name,
                        OverrideState state,
                        FieldTrialParams params = {},
                        std::string_view trial_name = {},
                        std::string_view group_name = {});

  // Whether `feature` is on: its override, else its default. Without an
  // instance (plain unit tests), the default.
  static bool IsEnabled(const Feature& feature);
  // The overridden state, or nullopt when the feature is at its default.
  static std::optional<bool> GetStateIfOverridden(const Feature& feature);

  bool IsFeatureOverridden(std::string_view feature_name) const;
  const Override* GetOverride(std::string_view feature_name) const;

  // The parameters given with an enabled feature; false when it is not
  // enabled through an override with parameters.
  static bool GetFieldTrialParams(const Feature& feature,
                                  FieldTrialParams* params);

  // Writes the overrides back as feature-list texts (for a child process's
  // command line, and for stacking test overrides).
  void GetFeatureOverrides(std::string* enable_overrides,
                           std::string* disable_overrides) const;
  static void GetCommandLineFeatureOverrides(std::string* enable_overrides,
                                             std::string* disable_overrides);

  // Splits a feature-list text at commas, trimming whitespace and dropping
  // empty entries.
  static std::vector<std::string> SplitFeatureListString(
      std::string_view input);

  static FeatureList* GetInstance();
  // REQUIRES: no instance yet (checked).
  static void SetInstance(std::unique_ptr<FeatureList> instance);
  // Creates and sets an instance from the two texts, when there is none;
  // returns whether it did.
  static bool InitInstance(const std::string& enable_features,
                           const std::string& disable_features);
  static std::unique_ptr<FeatureList> ClearInstanceForTesting();
  static void RestoreInstanceForTesting(std::unique_ptr<FeatureList> instance);

 private:
  bool IsFeatureEnabled(const Feature& feature) const;
  // Parses one entry; false when it is malformed.
  bool ParseEntry(std::string_view entry, OverrideState state);

  std::map<std::string, Override, std::less<>> overrides_;
};

}  // namespace base

#endif  // BASE_FEATURE_LIST_H_
