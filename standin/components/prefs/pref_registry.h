// The declared preference keys of one store (a profile's or local state's):
// each key's default value, whose type is the key's type, and its
// registration flags. Keys are declared once, before the store's file is
// read; a declared key's default may later be replaced (a default override),
// keeping its type and flags.
//
//   auto registry = std::make_unique<PrefRegistrySimple>();
//   registry->RegisterBooleanPref("pelva.de_amp.enabled", true);
//   registry->SetDefaultPrefValue("translate.enabled", base::Value(false));
//
// Registering a key twice, overriding the default of an undeclared key, or
// overriding with a value of another type is a programming error and CHECKs.
//
// Threading: built on one sequence before the PrefService that owns it is
// created; read-only afterwards.

#ifndef STANDIN_COMPONENTS_PREFS_PREF_REGISTRY_H_
#define STANDIN_COMPONENTS_PREFS_PREF_REGISTRY_H_

#include <stdint.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/values.h"

class PrefRegistry {
 public:
  // Bits of the registration flags. The low byte is left to subclasses
  // (user_prefs::PrefRegistrySyncable keeps its sync bits there).
  enum PrefRegistrationFlags : uint32_t {
    NO_REGISTRATION_FLAGS = 0,
    // Losing the latest change of this key in a crash is acceptable: its
    // change alone does not schedule a write.
    LOSSY_PREF = 1 << 8,
  };

  PrefRegistry();
  PrefRegistry(const PrefRegistry&) = delete;
  PrefRegistry& operator=(const PrefRegistry&) = delete;
  virtual ~PrefRegistry();

  // The default of `path`, or null when `path` is not registered.
  const base::Value* GetDefaultValue(std::string_view path) const;
  bool IsRegistered(std::string_view path) const;
  // REQUIRES: `path` is registered.
  uint32_t GetRegistrationFlags(std::string_view path) const;

  // Replaces the default of a registered key; the new value must have the
  // key's type. Flags are unchanged.
  void SetDefaultPrefValue(std::string_view path, base::Value value);

  // The registered keys, in registration order.
  const std::vector<std::string>& registered_paths() const { return order_; }

 protected:
  // Declares every key of `other` here, with its current default and flags.
  void CopyRegistrationsFrom(const PrefRegistry& other);

  // REQUIRES: `path` is not registered yet.
  void RegisterPreference(std::string_view path,
                          base::Value default_value,
                          uint32_t flags);

 private:
  struct Entry {
    base::Value default_value;
    uint32_t flags = NO_REGISTRATION_FLAGS;
  };

  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<std::string> order_;
};

#endif  // STANDIN_COMPONENTS_PREFS_PREF_REGISTRY_H_
