// A writable PrefStore that can be read from and written back to storage:
// the user's layer of a PrefService. Set and Remove change the values at once
// and mark them for the next CommitPendingWrite().
//
// Threading: as PrefStore.

#ifndef STANDIN_COMPONENTS_PREFS_PERSISTENT_PREF_STORE_H_
#define STANDIN_COMPONENTS_PREFS_PERSISTENT_PREF_STORE_H_

#include <stdint.h>

#include <string_view>

#include "base/values.h"
#include "components/prefs/pref_store.h"

class PersistentPrefStore : public PrefStore {
 public:
  // The outcome of ReadPrefs(). Every outcome leaves a usable store.
  enum PrefReadError {
    PREF_READ_ERROR_NONE = 0,
    // The file was not JSON; it was moved aside and the store starts empty.
    PREF_READ_ERROR_JSON_PARSE,
    // The file was JSON but not an object; handled as a parse error.
    PREF_READ_ERROR_JSON_TYPE,
    // The file exists but could not be read; the store starts empty and is
    // read-only, so the file is never overwritten.
    PREF_READ_ERROR_ACCESS_DENIED,
    PREF_READ_ERROR_FILE_OTHER,
    // No file yet (a first run); the store starts empty.
    PREF_READ_ERROR_NO_FILE,
  };

  // Sets `key` to `value`; notifies observers when the value changed.
  virtual void SetValue(std::string_view key,
                        base::Value value,
                        uint32_t flags) = 0;
  // Removes the value at `key`; notifies observers when there was one.
  virtual void RemoveValue(std::string_view key, uint32_t flags) = 0;
  // Sets `key` without notifying observers (the caller reports the change
  // later with ReportValueChanged()).
  virtual void SetValueSilently(std::string_view key,
                                base::Value value,
                                uint32_t flags) = 0;
  // The value at `key` for changing in place, or null. After changing it,
  // call ReportValueChanged().
  virtual base::Value* GetMutableValue(std::string_view key) = 0;
  virtual void ReportValueChanged(std::string_view key, uint32_t flags) = 0;

  virtual PrefReadError ReadPrefs() = 0;
  virtual PrefReadError GetReadError() const = 0;
  // True when changes are kept in memory only.
  virtual bool ReadOnly() const = 0;
  // Writes pending changes to storage; true when storage holds them after.
  virtual bool CommitPendingWrite() = 0;
};

#endif  // STANDIN_COMPONENTS_PREFS_PERSISTENT_PREF_STORE_H_
