/*
 * Looks up feature and study parameters as text and converts them to typed values. Study
 * parameters live in a process-wide map guarded by a lock, while feature parameters are fetched
 * from FeatureList, and the two lookups do not consult each other. The typed getters share one
 * path: fetch the string, return the default if it is empty, parse it, and on failure log a
 * warning and return the default.
 */
#include "base/metrics/field_trial_params.h"

#include <map>
#include <string>

#include "base/no_destructor.h"
#include "base/strings/string_number_conversions.h"
#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"

namespace base {

namespace {

struct StudyParams {
  Lock lock;
  // Keyed by study name. The transparent std::less<> lets find() take a string_view without
  // building a string.
  std::map<std::string, FieldTrialParams, std::less<>> params GUARDED_BY(lock);
};

// The function-local static is initialized once even with concurrent first calls, and NoDestructor
// keeps it usable during process exit.
StudyParams& GetStudyParams() {
  static NoDestructor<StudyParams> studies;
  return *studies;
}

void LogInvalid(const Feature& feature,
                std::string_view param_name,
                const std::string& value,
                const char* type) {
  LOG(WARNING) << "Failed to parse feature parameter " << feature.name << "."
               << param_name << " = \"" << value << "\" as " << type
               << "; using the default.";
}

// "1.5s" and the like; nullopt when it does not parse.
std::optional<TimeDelta> ParseTimeDelta(std::string_view text) {
  struct Unit {
    std::string_view suffix;
    int64_t us;
  };
  // Two-letter units first: "ms" also ends with "s".
  static constexpr Unit kUnits[] = {
      {"us", 1},
      {"ms", TimeDelta::kMicrosecondsPerMillisecond},
      {"s", TimeDelta::kMicrosecondsPerSecond},
      {"m", TimeDelta::kMicrosecondsPerMinute},
      {"h", TimeDelta::kMicrosecondsPerHour},
      {"d", TimeDelta::kMicrosecondsPerDay},
  };
  for (const Unit& unit : kUnits) {
    // The strict size comparison demands at least one character before the unit, so "s" alone is
    // rejected.
    if (text.size() > unit.suffix.size() && text.ends_with(unit.suffix)) {
      std::string_view number =
          text.substr(0, text.size() - unit.suffix.size());
      double value = 0;
      // A failed number does not end the search: "xms" is tried as "x" with "ms", then as "xm"
      // with "s", and finally gives nullopt.
      if (StringToDouble(number, &value)) {
        // For "1.5s" this is 1.5 * 1,000,000, or 1,500,000 microseconds.
        return Microseconds(value * static_cast<double>(unit.us));
      }
    }
  }
  return std::nullopt;
}

}  // namespace

bool AssociateFieldTrialParams(std::string_view trial_name,
                               FieldTrialParams params) {
  StudyParams& studies = GetStudyParams();
  AutoLock lock(studies.lock);
  // emplace() leaves an existing entry untouched and reports false in second, which is how the
  // first association wins.
  return studies.params.emplace(std::string(trial_name), std::move(params))
      .second;
}

std::string GetFieldTrialParamValue(std::string_view trial_name,
                                    std::string_view param_name) {
  StudyParams& studies = GetStudyParams();
  AutoLock lock(studies.lock);
  auto study = studies.params.find(trial_name);
  if (study == studies.params.end()) {
    return std::string();
  }
  auto param = study->second.find(std::string(param_name));
  // Returns a copy, made while the lock is still held, so a later clear cannot affect the caller.
  return param == study->second.end() ? std::string() : param->second;
}

void ClearFieldTrialParamsForTesting() {
  StudyParams& studies = GetStudyParams();
  AutoLock lock(studies.lock);
  studies.params.clear();
}

bool GetFieldTrialParamsByFeature(const Feature& feature,
                                  FieldTrialParams* params) {
  return FeatureList::GetFieldTrialParams(feature, params);
}

std::string GetFieldTrialParamValueByFeature(const Feature& feature,
                                             std::string_view param_name) {
  FieldTrialParams params;
  if (!GetFieldTrialParamsByFeature(feature, &params)) {
    return std::string();
  }
  auto it = params.find(std::string(param_name));
  return it == params.end() ? std::string() : it->second;
}

int GetFieldTrialParamByFeatureAsInt(const Feature& feature,
                                     std::string_view param_name,
                                     int default_value) {
  std::string value = GetFieldTrialParamValueByFeature(feature, param_name);
  // An absent parameter and one set to an empty value look the same here, and both give the
  // default without a warning.
  if (value.empty()) {
    return default_value;
  }
  int result = 0;
  // The parsed number is used only on success, so whatever a failed parse leaves in result is
  // never returned.
  if (!StringToInt(value, &result)) {
    LogInvalid(feature, param_name, value, "an int");
    return default_value;
  }
  return result;
}

double GetFieldTrialParamByFeatureAsDouble(const Feature& feature,
                                           std::string_view param_name,
                                           double default_value) {
  std::string value = GetFieldTrialParamValueByFeature(feature, param_name);
  if (value.empty()) {
    return default_value;
  }
  double result = 0;
  if (!StringToDouble(value, &result)) {
    LogInvalid(feature, param_name, value, "a double");
    return default_value;
  }
  return result;
}

bool GetFieldTrialParamByFeatureAsBool(const Feature& feature,
                                       std::string_view param_name,
                                       bool default_value) {
  std::string value = GetFieldTrialParamValueByFeature(feature, param_name);
  if (value.empty()) {
    return default_value;
  }
  // The match is exact and case-sensitive: "True" or "1" falls through to the warning and the
  // default.
  if (value == "true") {
    return true;
  }
  if (value == "false") {
    return false;
  }
  LogInvalid(feature, param_name, value, "a bool");
  return default_value;
}

TimeDelta GetFieldTrialParamByFeatureAsTimeDelta(const Feature& feature,
                                                 std::string_view param_name,
                                                 TimeDelta default_value) {
  std::string value = GetFieldTrialParamValueByFeature(feature, param_name);
  if (value.empty()) {
    return default_value;
  }
  // A unit is required, so a bare "100" does not parse and yields the default with a warning.
  std::optional<TimeDelta> result = ParseTimeDelta(value);
  if (!result) {
    LogInvalid(feature, param_name, value, "a time delta");
    return default_value;
  }
  return *result;
}

}  // namespace base
