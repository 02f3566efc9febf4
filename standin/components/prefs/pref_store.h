// A source of preference values keyed by dotted path ("a.b.c"), as one layer
// of a PrefService: the user's stored values, or values set by policy. A
// store knows nothing of registration; PrefService decides which layer's
// value counts.
//
// Threading: used on the sequence of the PrefService that reads it.

#ifndef STANDIN_COMPONENTS_PREFS_PREF_STORE_H_
#define STANDIN_COMPONENTS_PREFS_PREF_STORE_H_

#include <string_view>

#include "base/values.h"

class PrefStore {
 public:
  class Observer {
   public:
    // The value at `key` was set, changed in place or removed.
    virtual void OnPrefValueChanged(std::string_view key) = 0;

   protected:
    virtual ~Observer() = default;
  };

  PrefStore() = default;
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;
  virtual ~PrefStore() = default;

  // The value at `key`, or null. The pointer is valid until the store next
  // changes.
  virtual const base::Value* GetValue(std::string_view key) const = 0;

  // `observer` must be removed before it dies. Adding it twice CHECKs.
  virtual void AddObserver(Observer* observer) = 0;
  virtual void RemoveObserver(Observer* observer) = 0;
};

#endif  // STANDIN_COMPONENTS_PREFS_PREF_STORE_H_
