// The preferences of local state or of one profile: each registered key's
// value, from the first layer that holds a value of the key's type, in the
// order policy (managed), user, default. Writes go to the user layer, which
// persists (JsonPrefStore in the browser).
//
//   PrefService prefs(std::move(registry), std::move(user_store));
//   prefs.SetBoolean("pelva.de_amp.enabled", false);
//   prefs.FindPreference("pelva.de_amp.enabled")->IsDefaultValue();  // false
//   prefs.ClearPref("pelva.de_amp.enabled");  // reads its default again
//
// Reading, writing or clearing a key that is not registered, reading a key
// as another type, or writing a value of another type is a programming error
// and CHECKs. A stored value of the wrong type (a hand-edited or older file)
// is ignored: the key reads the next layer's value.
//
// Threading: one sequence (the UI thread in the browser). Movable: no;
// observers and scoped updates point at it.

#ifndef STANDIN_COMPONENTS_PREFS_PREF_SERVICE_H_
#define STANDIN_COMPONENTS_PREFS_PREF_SERVICE_H_

#include <stdint.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/time/time.h"
#include "base/values.h"
#include "components/prefs/persistent_pref_store.h"
#include "components/prefs/pref_registry.h"
#include "components/prefs/pref_store.h"

class PrefObserver;

class PrefService {
 public:
  // One registered key as the service sees it. Owned by the service; valid
  // as long as it.
  class Preference {
   public:
    Preference(const PrefService* service, std::string name);
    Preference(const Preference&) = delete;
    Preference& operator=(const Preference&) = delete;

    const std::string& name() const { return name_; }
    base::Value::Type GetType() const;
    // The value the service answers for the key.
    const base::Value* GetValue() const;
    // Policy sets the value; the user cannot change it.
    bool IsManaged() const;
    // An extension sets the value (no policy does); the user cannot change
    // it while the extension does.
    bool IsExtensionControlled() const;
    // Neither policy nor an extension sets the value.
    bool IsUserModifiable() const;
    // The value comes from the user layer.
    bool IsUserControlled() const;
    // No layer holds a value: the key reads its registered default.
    bool IsDefaultValue() const;
    // The user layer holds a value of the key's type (possibly shadowed by
    // policy).
    bool HasUserSetting() const;
    uint32_t registration_flags() const;

   private:
    const PrefService* const service_;
    const std::string name_;
  };

  // Reads `user_prefs` at once. `managed_prefs` and `extension_prefs` may be
  // null. A key reads policy's value first, then an extension's, then the
  // user's, then its default.
  PrefService(std::unique_ptr<PrefRegistry> registry,
              std::unique_ptr<PersistentPrefStore> user_prefs,
              std::unique_ptr<PrefStore> managed_prefs = nullptr,
              std::unique_ptr<PrefStore> extension_prefs = nullptr);
  PrefService(const PrefService&) = delete;
  PrefService& operator=(const PrefService&) = delete;
  virtual ~PrefService();

  // Null when `path` is not registered.
  const Preference* FindPreference(std::string_view path) const;

  // REQUIRES for the getters: `path` is registered with that type.
  bool GetBoolean(std::string_view path) const;
  int GetInteger(std::string_view path) const;
  double GetDouble(std::string_view path) const;
  const std::string& GetString(std::string_view path) const;
  const base::Value::Dict& GetDict(std::string_view path) const;
  const base::Value::List& GetList(std::string_view path) const;
  // 0 (the null time) when the stored text is not a number.
  uint64_t GetUint64(std::string_view path) const;
  base::Time GetTime(std::string_view path) const;
  const base::Value& GetValue(std::string_view path) const;

  // The user layer's value of `path`, or null when it holds none of the
  // key's type.
  const base::Value* GetUserPrefValue(std::string_view path) const;
  // The user layer's value of `path` whatever its type (a file may hold a
  // form the registration does not describe), or null.
  const base::Value* GetStoredUserPrefValue(std::string_view path) const;
  const base::Value* GetDefaultPrefValue(std::string_view path) const;
  // True when some layer holds a value for `path` (it is not at its
  // default).
  bool HasPrefPath(std::string_view path) const;
  bool IsManagedPreference(std::string_view path) const;

  // REQUIRES for the setters: `path` is registered with that type.
  void SetBoolean(std::string_view path, bool value);
  void SetInteger(std::string_view path, int value);
  void SetDouble(std::string_view path, double value);
  void SetString(std::string_view path, std::string_view value);
  void SetDict(std::string_view path, base::Value::Dict value);
  void SetList(std::string_view path, base::Value::List value);
  void SetUint64(std::string_view path, uint64_t value);
  void SetTime(std::string_view path, base::Time value);
  void Set(std::string_view path, const base::Value& value);
  // Removes the user layer's value; the key reads policy or its default.
  // REQUIRES: `path` is registered.
  void ClearPref(std::string_view path);

  // `observer` is told of every change of `path` until removed; it must be
  // removed before it dies. Adding the same pair twice CHECKs.
  void AddPrefObserver(std::string_view path, PrefObserver* observer);
  void RemovePrefObserver(std::string_view path, PrefObserver* observer);

  // Writes the user layer's pending changes to storage.
  bool CommitPendingWrite();
  // What reading the user layer gave at construction.
  // Replaces the registered default of `path` (same type); values that a
  // layer holds stay, and observers hear of the change when it shows.
  void SetDefaultPrefValue(std::string_view path, base::Value value);

  // The preferences of an off-the-record profile of this profile: the same
  // keys, writes kept in memory except those of `persistent_keys`, which
  // come here. REQUIRES: a user_prefs::PrefRegistrySyncable registry; this
  // service outlives the new one.
  std::unique_ptr<PrefService> CreateIncognitoPrefService(
      const std::vector<std::string>& persistent_keys);

  PersistentPrefStore::PrefReadError GetReadError() const {
    return read_error_;
  }

 protected:
  PrefRegistry* registry_base() const { return registry_.get(); }
  PersistentPrefStore* user_pref_store() const { return user_prefs_.get(); }
  PrefStore* managed_pref_store() const { return managed_prefs_.get(); }
  PrefStore* extension_pref_store() const { return extension_prefs_.get(); }

 private:
  friend class ScopedUserPrefUpdateBase;

  enum class Source { kManaged, kExtension, kUser, kDefault };

  // Forwards one layer's changes to the service.
  class StoreObserver : public PrefStore::Observer {
   public:
    StoreObserver(PrefService* service, Source source);
    void OnPrefValueChanged(std::string_view key) override;

   private:
    PrefService* const service_;
    const Source source_;
  };

  // REQUIRES: `path` is registered (checked, with `action` in the message).
  const base::Value& CheckedDefault(std::string_view path,
                                    const char* action) const;
  // The answering value of a registered key and the layer it comes from.
  const base::Value& GetEffectiveValue(std::string_view path,
                                       Source* source) const;
  void SetUserPrefValue(std::string_view path, base::Value value);
  // The user layer's dictionary or list for in-place change, created from
  // the default when the layer holds none of the key's type.
  base::Value* GetMutableUserPref(std::string_view path,
                                  base::Value::Type type);
  void ReportUserPrefChanged(std::string_view path);
  void OnStoreValueChanged(Source source, std::string_view key);

  std::unique_ptr<PrefRegistry> registry_;
  std::unique_ptr<PersistentPrefStore> user_prefs_;
  std::unique_ptr<PrefStore> managed_prefs_;
  std::unique_ptr<PrefStore> extension_prefs_;
  StoreObserver user_observer_{this, Source::kUser};
  StoreObserver managed_observer_{this, Source::kManaged};
  StoreObserver extension_observer_{this, Source::kExtension};
  PersistentPrefStore::PrefReadError read_error_;
  // Created on first FindPreference() of each key.
  mutable std::map<std::string, std::unique_ptr<Preference>, std::less<>>
      preferences_;
  std::map<std::string, std::vector<PrefObserver*>, std::less<>> observers_;
};

#endif  // STANDIN_COMPONENTS_PREFS_PREF_SERVICE_H_
