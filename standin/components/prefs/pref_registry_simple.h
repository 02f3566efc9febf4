// The registry of local state, and the base of the profile registry: one
// Register*Pref per value type. Unsigned 64-bit counters and times are stored
// as their decimal text (a time as microseconds since 1601), so they survive
// the JSON file exactly.
//
//   registry->RegisterUint64Pref("pelva.stats.ads_blocked", 0);
//   registry->RegisterTimePref("pelva.playlist.first_usage_time",
//   base::Time());
//
// Threading: as PrefRegistry.

#ifndef STANDIN_COMPONENTS_PREFS_PREF_REGISTRY_SIMPLE_H_
#define STANDIN_COMPONENTS_PREFS_PREF_REGISTRY_SIMPLE_H_

#include <stdint.h>

#include <string>
#include <string_view>

#include "base/time/time.h"
#include "base/values.h"
#include "components/prefs/pref_registry.h"

class PrefRegistrySimple : public PrefRegistry {
 public:
  PrefRegistrySimple();
  PrefRegistrySimple(const PrefRegistrySimple&) = delete;
  PrefRegistrySimple& operator=(const PrefRegistrySimple&) = delete;
  ~PrefRegistrySimple() override;

  void RegisterBooleanPref(std::string_view path,
                           bool default_value,
                           uint32_t flags = NO_REGISTRATION_FLAGS);
  void RegisterIntegerPref(std::string_view path,
                           int default_value,
                           uint32_t flags = NO_REGISTRATION_FLAGS);
  void RegisterDoublePref(std::string_view path,
                          double default_value,
                          uint32_t flags = NO_REGISTRATION_FLAGS);
  void RegisterStringPref(std::string_view path,
                          std::string_view default_value,
                          uint32_t flags = NO_REGISTRATION_FLAGS);
  // An empty list or dictionary by default.
  void RegisterListPref(std::string_view path,
                        uint32_t flags = NO_REGISTRATION_FLAGS);
  void RegisterListPref(std::string_view path,
                        base::Value::List default_value,
                        uint32_t flags = NO_REGISTRATION_FLAGS);
  void RegisterDictionaryPref(std::string_view path,
                              uint32_t flags = NO_REGISTRATION_FLAGS);
  void RegisterDictionaryPref(std::string_view path,
                              base::Value::Dict default_value,
                              uint32_t flags = NO_REGISTRATION_FLAGS);
  void RegisterUint64Pref(std::string_view path,
                          uint64_t default_value,
                          uint32_t flags = NO_REGISTRATION_FLAGS);
  void RegisterTimePref(std::string_view path,
                        base::Time default_value,
                        uint32_t flags = NO_REGISTRATION_FLAGS);
};

#endif  // STANDIN_COMPONENTS_PREFS_PREF_REGISTRY_SIMPLE_H_
