/*
 * Decides whether a named feature is on, from a map of overrides with the feature's own default as
 * the fallback. Feature-list text passes through SplitFeatureListString, ParseEntry and
 * RegisterOverride into the map, and GetFeatureOverrides writes the map back in the same format.
 * The static queries read one process-wide list behind an atomic pointer and fall back to defaults
 * when there is none. The map has no lock, so a list must be filled before SetInstance publishes
 * it.
 */
#include "base/feature_list.h"

#include <atomic>
#include <utility>

#include "base/base_switches.h"
#include "base/check.h"
#include "base/command_line.h"
#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"

namespace base {

namespace {

// Owns the list as a raw pointer: SetInstance releases a unique_ptr into it, and
// ClearInstanceForTesting hands ownership back. The release store pairs with the acquire loads, so
// a thread that sees the pointer also sees the filled map.
std::atomic<FeatureList*> g_instance{nullptr};

// Minimal %-unescaping for parameter values; a malformed escape stays as is.
std::string UnescapeValue(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // The bound demands both digits: "%2C" has size 3 and passes at i = 0, while "%2" has size 2
    // and is copied unchanged. For "%2C" the result is (2 << 4) | 12 = 44, a comma.
    if (s[i] == '%' && i + 2 < s.size() && IsHexDigit(s[i + 1]) &&
        IsHexDigit(s[i + 2])) {
      out.push_back(static_cast<char>((HexDigitToInt(s[i + 1]) << 4) |
                                      HexDigitToInt(s[i + 2])));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

std::string EscapeValue(std::string_view s) {
  std::string out;
  for (char c : s) {
    // Whatever falls outside this set is escaped, including the separators ',', '/', ':' and '<',
    // so a value holding one survives being split again.
    if (IsAsciiAlphaNumeric(c) || c == '-' || c == '_' || c == '.' ||
        c == '~') {
      out.push_back(c);
    } else {
      out.push_back('%');
      AppendHexEncodedByte(static_cast<uint8_t>(c), out);
    }
  }
  return out;
}

}  // namespace

FeatureList::FeatureList() = default;
FeatureList::~FeatureList() = default;

void FeatureList::InitFromCommandLine(const std::string& enable_features,
                                      const std::string& disable_features) {
  // Disabled first: with first-registration-wins, disabled takes precedence.
  for (const std::string& entry : SplitFeatureListString(disable_features)) {
    if (!ParseEntry(entry, OVERRIDE_DISABLE_FEATURE)) {
      LOG(WARNING) << "Ignoring malformed feature entry: " << entry;
    }
  }
  for (const std::string& entry : SplitFeatureListString(enable_features)) {
    if (!ParseEntry(entry, OVERRIDE_ENABLE_FEATURE)) {
      LOG(WARNING) << "Ignoring malformed feature entry: " << entry;
    }
  }
}

void FeatureList::InitFromCommandLine(const CommandLine& command_line) {
  InitFromCommandLine(
      command_line.GetSwitchValueASCII(switches::kEnableFeatures),
      command_line.GetSwitchValueASCII(switches::kDisableFeatures));
}

bool FeatureList::ParseEntry(std::string_view entry, OverrideState state) {
  // The leading asterisk is accepted and dropped; it does not affect the override, and
  // GetFeatureOverrides does not write it back.
  if (entry.starts_with('*')) {
    entry.remove_prefix(1);
  }
  std::string_view params_text;
  // Parameters are cut off first, so a '.' or '<' in a value such as "1.5" is not taken for a
  // trial or group separator. "F<T.G:a/1" gives parameters "a/1", then name "F", trial "T" and
  // group "G".
  size_t colon = entry.find(':');
  if (colon != std::string_view::npos) {
    params_text = entry.substr(colon + 1);
    entry = entry.substr(0, colon);
  }
  std::string_view trial;
  std::string_view group;
  size_t lt = entry.find('<');
  if (lt != std::string_view::npos) {
    trial = entry.substr(lt + 1);
    entry = entry.substr(0, lt);
    size_t dot = trial.find('.');
    if (dot != std::string_view::npos) {
      group = trial.substr(dot + 1);
      trial = trial.substr(0, dot);
    }
  }
  if (entry.empty()) {
    return false;
  }
  FieldTrialParams params;
  if (!params_text.empty()) {
    // Empty pieces are kept so that names and values stay paired: "a//b/2" yields four pieces,
    // with an empty value for "a".
    std::vector<std::string_view> parts =
        SplitStringPiece(params_text, "/", KEEP_WHITESPACE, SPLIT_WANT_ALL);
    // "a/1/b" has three pieces, so "b" lacks a value and the entry is refused before anything is
    // registered.
    if (parts.size() % 2 != 0) {
      return false;
    }
    for (size_t i = 0; i < parts.size(); i += 2) {
      // Unescaping comes after the split, so an escaped slash stays inside its value. If a name is
      // repeated, the last value stands.
      params[UnescapeValue(parts[i])] = UnescapeValue(parts[i + 1]);
    }
  }
  // Parameters on a disabled feature must still be well formed, but are then dropped. The result
  // is true even if an earlier registration wins, so a duplicate is not logged as malformed.
  RegisterOverride(
      entry, state,
      state == OVERRIDE_ENABLE_FEATURE ? std::move(params) : FieldTrialParams(),
      trial, group);
  return true;
}

void FeatureList::RegisterOverride(std::string_view feature_name,
                                   OverrideState state,
                                   FieldTrialParams params,
                                   std::string_view trial_name,
                                   std::string_view group_name) {
  auto existing = overrides_.find(feature_name);
  if (existing != overrides_.end()) {
    // A registration that only asked for the default (a field trial's
    // association, say) decides nothing, so a later one takes its place.
    if (existing->second.state != OVERRIDE_USE_DEFAULT) {
      return;
    }
    // Erased first because emplace would leave an existing entry as it is.
    overrides_.erase(existing);
  }
  Override o;
  o.state = state;
  o.trial_name = std::string(trial_name);
  o.group_name = std::string(group_name);
  o.params = std::move(params);
  overrides_.emplace(std::string(feature_name), std::move(o));
}

bool FeatureList::IsFeatureEnabled(const Feature& feature) const {
  const Override* o = GetOverride(feature.name);
  if (o && o->state != OVERRIDE_USE_DEFAULT) {
    return o->state == OVERRIDE_ENABLE_FEATURE;
  }
  return feature.default_state == FEATURE_ENABLED_BY_DEFAULT;
}

// static
bool FeatureList::IsEnabled(const Feature& feature) {
  FeatureList* instance = g_instance.load(std::memory_order_acquire);
  if (!instance) {
    return feature.default_state == FEATURE_ENABLED_BY_DEFAULT;
  }
  return instance->IsFeatureEnabled(feature);
}

// static
std::optional<bool> FeatureList::GetStateIfOverridden(const Feature& feature) {
  FeatureList* instance = g_instance.load(std::memory_order_acquire);
  if (!instance) {
    return std::nullopt;
  }
  const Override* o = instance->GetOverride(feature.name);
  if (!o || o->state == OVERRIDE_USE_DEFAULT) {
    return std::nullopt;
  }
  return o->state == OVERRIDE_ENABLE_FEATURE;
}

bool FeatureList::IsFeatureOverridden(std::string_view feature_name) const {
  // Also true for a registration with OVERRIDE_USE_DEFAULT, which GetStateIfOverridden reports as
  // nullopt.
  return GetOverride(feature_name) != nullptr;
}

const FeatureList::Override* FeatureList::GetOverride(
    std::string_view feature_name) const {
  auto it = overrides_.find(feature_name);
  // Points into the map, so it is valid as long as the list lives and the entry is not replaced by
  // RegisterOverride.
  return it == overrides_.end() ? nullptr : &it->second;
}

// static
bool FeatureList::GetFieldTrialParams(const Feature& feature,
                                      FieldTrialParams* params) {
  FeatureList* instance = g_instance.load(std::memory_order_acquire);
  // On a false return `params` is left untouched, so callers must check the result before reading
  // it.
  if (!instance || !IsEnabled(feature)) {
    return false;
  }
  const Override* o = instance->GetOverride(feature.name);
  if (!o || o->params.empty()) {
    return false;
  }
  *params = o->params;
  return true;
}

void FeatureList::GetFeatureOverrides(std::string* enable_overrides,
                                      std::string* disable_overrides) const {
  enable_overrides->clear();
  disable_overrides->clear();
  // The map is sorted, so entries come out by name and not in order of registration. Those that
  // only ask for the default are left out, along with their trial names.
  for (const auto& [name, o] : overrides_) {
    std::string* target = nullptr;
    if (o.state == OVERRIDE_ENABLE_FEATURE) {
      target = enable_overrides;
    } else if (o.state == OVERRIDE_DISABLE_FEATURE) {
      target = disable_overrides;
    } else {
      continue;
    }
    if (!target->empty()) {
      target->push_back(',');
    }
    target->append(name);
    if (!o.trial_name.empty()) {
      target->push_back('<');
      target->append(o.trial_name);
      if (!o.group_name.empty()) {
        target->push_back('.');
        target->append(o.group_name);
      }
    }
    if (!o.params.empty()) {
      target->push_back(':');
      bool first = true;
      for (const auto& [key, value] : o.params) {
        if (!first) {
          target->push_back('/');
        }
        first = false;
        target->append(EscapeValue(key));
        target->push_back('/');
        target->append(EscapeValue(value));
      }
    }
  }
}

// static
void FeatureList::GetCommandLineFeatureOverrides(
    std::string* enable_overrides,
    std::string* disable_overrides) {
  // Cleared up front so that callers get two empty texts when no list is set.
  enable_overrides->clear();
  disable_overrides->clear();
  if (FeatureList* instance = g_instance.load()) {
    instance->GetFeatureOverrides(enable_overrides, disable_overrides);
  }
}

// static
std::vector<std::string> FeatureList::SplitFeatureListString(
    std::string_view input) {
  return SplitString(input, ",", TRIM_WHITESPACE, SPLIT_WANT_NONEMPTY);
}

// static
FeatureList* FeatureList::GetInstance() {
  return g_instance.load(std::memory_order_acquire);
}

// static
void FeatureList::SetInstance(std::unique_ptr<FeatureList> instance) {
  CHECK(!g_instance.load()) << "FeatureList instance already set";
  g_instance.store(instance.release(), std::memory_order_release);
}

// static
bool FeatureList::InitInstance(const std::string& enable_features,
                               const std::string& disable_features) {
  // An existing list stays in force and both texts are ignored.
  if (g_instance.load()) {
    return false;
  }
  auto list = std::make_unique<FeatureList>();
  list->InitFromCommandLine(enable_features, disable_features);
  SetInstance(std::move(list));
  return true;
}

// static
std::unique_ptr<FeatureList> FeatureList::ClearInstanceForTesting() {
  // Unsets the list without deleting it; until another is set, the static queries see defaults.
  return std::unique_ptr<FeatureList>(g_instance.exchange(nullptr));
}

// static
void FeatureList::RestoreInstanceForTesting(
    std::unique_ptr<FeatureList> instance) {
  // Deletes the list being replaced, so pointers obtained from it earlier must no longer be used.
  // A null argument leaves no list set.
  delete g_instance.exchange(instance.release());
}

}  // namespace base
