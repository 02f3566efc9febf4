// Preference values by key, as a policy handler list produces them for the
// managed preference layer.
//
//   PrefValueMap prefs;
//   prefs.SetValue("pelva.managed_palisar_enabled", base::Value(list));
//
// Copyable: no (values are move-only); movable. One sequence.

#ifndef COMPONENTS_PREFS_PREF_VALUE_MAP_H_
#define COMPONENTS_PREFS_PREF_VALUE_MAP_H_

#include <map>
#include <string>
#include <string_view>

#include "base/values.h"

class PrefValueMap {
 public:
  using Map = std::map<std::string, base::Value, std::less<>>;

  PrefValueMap() = default;
  PrefValueMap(PrefValueMap&&) = default;
  PrefValueMap& operator=(PrefValueMap&&) = default;

  // Null when `key` has no value.
  const base::Value* GetValue(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }
  // True when the value changed.
  bool SetValue(std::string_view key, base::Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
      if (it->second == value) {
        return false;
      }
      it->second = std::move(value);
      return true;
    }
    values_.emplace(std::string(key), std::move(value));
    return true;
  }
  bool RemoveValue(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
      return false;
    }
    values_.erase(it);
    return true;
  }
  bool empty() const { return values_.empty(); }
  Map::const_iterator begin() const { return values_.begin(); }
  Map::const_iterator end() const { return values_.end(); }

 private:
  Map values_;
};

#endif  // COMPONENTS_PREFS_PREF_VALUE_MAP_H_
