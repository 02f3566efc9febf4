// Parameters of features, given with an enabled feature on the command line
// ("--enable-features=Name:key/value") or by a test's ScopedFeatureList.
//
//   BASE_FEATURE_PARAM(int, kMaxEntries, &kMyFeature, "max_entries", 10);
//   int n = kMaxEntries.Get();  // 10 unless the enabled feature says else
//
// A parameter counts only while its feature is enabled; a value that does
// not parse as the parameter's type gives the default (with a warning).
// Threading: as FeatureList (read from any thread once set up).

#ifndef BASE_METRICS_FIELD_TRIAL_PARAMS_H_
#define BASE_METRICS_FIELD_TRIAL_PARAMS_H_

#include <stddef.h>

#include <string>
#include <string_view>

#include "base/feature_list.h"
#include "base/logging.h"
#include "base/time/time.h"

namespace base {

// The parameters of an enabled feature; false when there are none.
bool GetFieldTrialParamsByFeature(const Feature& feature,
                                  FieldTrialParams* params);
// "" when the feature is off or the parameter absent.
std::string GetFieldTrialParamValueByFeature(const Feature& feature,
                                             std::string_view param_name);
int GetFieldTrialParamByFeatureAsInt(const Feature& feature,
                                     std::string_view param_name,
                                     int default_value);
double GetFieldTrialParamByFeatureAsDouble(const Feature& feature,
                                           std::string_view param_name,
                                           double default_value);
// "true" or "false" exactly.
bool GetFieldTrialParamByFeatureAsBool(const Feature& feature,
                                       std::string_view param_name,
                                       bool default_value);
// Parameters of a study by its name, as the variations service associates
// them. Associating a study twice keeps the first and returns false.
bool AssociateFieldTrialParams(std::string_view trial_name,
                               FieldTrialParams params);
// "" when the study or the parameter is absent.
std::string GetFieldTrialParamValue(std::string_view trial_name,
                                    std::string_view param_name);
void ClearFieldTrialParamsForTesting();

// A number with a unit: "1.5s", "100ms", "2m", "1h", "3d", "20us".
TimeDelta GetFieldTrialParamByFeatureAsTimeDelta(const Feature& feature,
                                                 std::string_view param_name,
                                                 TimeDelta default_value);

template <typename T, bool IsEnum = std::is_enum_v<T>>
struct FeatureParam;

#define BASE_INTERNAL_FEATURE_PARAM(T, Getter)                          \
  template <>                                                           \
  struct FeatureParam<T, false> {                                       \
    constexpr FeatureParam(const Feature* feature,                      \
                           const char* name,                            \
                           T default_value)                             \
        : feature(feature), name(name), default_value(default_value) {} \
    FeatureParam(const FeatureParam&) = delete;                         \
    FeatureParam& operator=(const FeatureParam&) = delete;              \
    T Get() const { return Getter(*feature, name, default_value); }     \
    const Feature* const feature;                                       \
    const char* const name;                                             \
    const T default_value;                                              \
  }

BASE_INTERNAL_FEATURE_PARAM(bool, GetFieldTrialParamByFeatureAsBool);
BASE_INTERNAL_FEATURE_PARAM(int, GetFieldTrialParamByFeatureAsInt);
BASE_INTERNAL_FEATURE_PARAM(double, GetFieldTrialParamByFeatureAsDouble);
BASE_INTERNAL_FEATURE_PARAM(TimeDelta, GetFieldTrialParamByFeatureAsTimeDelta);
#undef BASE_INTERNAL_FEATURE_PARAM

template <>
struct FeatureParam<std::string, false> {
  constexpr FeatureParam(const Feature* feature,
                         const char* name,
                         const char* default_value)
      : feature(feature), name(name), default_value(default_value) {}
  FeatureParam(const FeatureParam&) = delete;
  FeatureParam& operator=(const FeatureParam&) = delete;
  std::string Get() const {
    std::string value = GetFieldTrialParamValueByFeature(*feature, name);
    return value.empty() ? std::string(default_value) : value;
  }
  const Feature* const feature;
  const char* const name;
  const char* const default_value;
};

// An enum parameter named by text:
//   constexpr base::FeatureParam<Mode>::Option kModeOptions[] = {
//       {Mode::kFast, "fast"}, {Mode::kSafe, "safe"}};
//   constexpr base::FeatureParam<Mode> kMode{&kFeature, "mode", Mode::kSafe,
//                                            &kModeOptions};
template <typename Enum>
struct FeatureParam<Enum, true> {
  struct Option {
    constexpr Option(Enum value, const char* name) : value(value), name(name) {}
    const Enum value;
    const char* const name;
  };

  template <size_t option_size>
  constexpr FeatureParam(const Feature* feature,
                         const char* name,
                         const Enum default_value,
                         const Option (*options)[option_size])
      : feature(feature),
        name(name),
        default_value(default_value),
        options(*options),
        option_count(option_size) {}
  FeatureParam(const FeatureParam&) = delete;
  FeatureParam& operator=(const FeatureParam&) = delete;

  Enum Get() const {
    std::string value = GetFieldTrialParamValueByFeature(*feature, name);
    if (value.empty()) {
      return default_value;
    }
    for (size_t i = 0; i < option_count; ++i) {
      if (value == options[i].name) {
        return options[i].value;
      }
    }
    LOG(WARNING) << "Unknown value \"" << value << "\" of feature parameter "
                 << feature->name << "." << name;
    return default_value;
  }
  std::string GetName(Enum value) const {
    for (size_t i = 0; i < option_count; ++i) {
      if (value == options[i].value) {
        return options[i].name;
      }
    }
    return std::string();
  }

  const Feature* const feature;
  const char* const name;
  const Enum default_value;
  const Option* const options;
  const size_t option_count;
};

#define BASE_DECLARE_FEATURE_PARAM(T, kFeatureParam) \
  extern const ::base::FeatureParam<T> kFeatureParam

#define BASE_FEATURE_PARAM(T, kFeatureParam, feature, name, default_value) \
  constinit const ::base::FeatureParam<T> kFeatureParam(feature, name,     \
                                                        default_value)

}  // namespace base

#endif  // BASE_METRICS_FIELD_TRIAL_PARAMS_H_
