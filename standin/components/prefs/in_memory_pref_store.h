// A PersistentPrefStore that keeps its values in memory only, as one nested
// dictionary: the key "a.b" is the entry "b" of the dictionary "a", the form
// the JSON files use. The base of JsonPrefStore, and the store of the testing
// pref services.
//
//   InMemoryPrefStore store;
//   store.SetValue("pelva.dark_mode", base::Value(1), 0);
//
// Threading: one sequence. Copyable: no; it has observers.

#ifndef STANDIN_COMPONENTS_PREFS_IN_MEMORY_PREF_STORE_H_
#define STANDIN_COMPONENTS_PREFS_IN_MEMORY_PREF_STORE_H_

#include <stdint.h>

#include <string_view>
#include <vector>

#include "base/values.h"
#include "components/prefs/persistent_pref_store.h"

class InMemoryPrefStore : public PersistentPrefStore {
 public:
  InMemoryPrefStore();
  ~InMemoryPrefStore() override;

  // PrefStore:
  const base::Value* GetValue(std::string_view key) const override;
  void AddObserver(PrefStore::Observer* observer) override;
  void RemoveObserver(PrefStore::Observer* observer) override;

  // PersistentPrefStore:
  void SetValue(std::string_view key,
                base::Value value,
                uint32_t flags) override;
  void RemoveValue(std::string_view key, uint32_t flags) override;
  void SetValueSilently(std::string_view key,
                        base::Value value,
                        uint32_t flags) override;
  base::Value* GetMutableValue(std::string_view key) override;
  void ReportValueChanged(std::string_view key, uint32_t flags) override;
  PrefReadError ReadPrefs() override;
  PrefReadError GetReadError() const override;
  bool ReadOnly() const override;
  bool CommitPendingWrite() override;

  // Every stored value, as the nested dictionary.
  const base::Value::Dict& values() const { return values_; }
  // True when a change has not been committed yet.
  bool has_pending_write() const { return pending_write_; }

 protected:
  // Replaces every value without notifying (a store being read is not yet
  // observed by anything that cares).
  void ReplaceValues(base::Value::Dict values);
  void set_read_error(PrefReadError error) { read_error_ = error; }
  void clear_pending_write() { pending_write_ = false; }
  // After each change, with the changed key's registration flags.
  virtual void OnValuesChanged(uint32_t flags) {}

 private:
  void NotifyChanged(std::string_view key);

  base::Value::Dict values_;
  std::vector<PrefStore::Observer*> observers_;
  PrefReadError read_error_ = PREF_READ_ERROR_NONE;
  bool pending_write_ = false;
};

#endif  // STANDIN_COMPONENTS_PREFS_IN_MEMORY_PREF_STORE_H_
