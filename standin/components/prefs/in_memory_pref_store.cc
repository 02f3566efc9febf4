/*
 * Reads, writes and removes preferences by dotted path in one nested dictionary and tells
 * observers which key changed. SetValue and RemoveValue end in ReportValueChanged, which marks a
 * write as pending, runs the OnValuesChanged hook and then notifies; SetValueSilently does the
 * same without notifying. Code that edits a value through GetMutableValue must call
 * ReportValueChanged itself, as nothing here notices the edit.
 */
#include "components/prefs/in_memory_pref_store.h"

#include <algorithm>
#include <utility>

#include "base/check.h"

InMemoryPrefStore::InMemoryPrefStore() = default;

InMemoryPrefStore::~InMemoryPrefStore() = default;

const base::Value* InMemoryPrefStore::GetValue(std::string_view key) const {
  return values_.FindByDottedPath(key);
}

void InMemoryPrefStore::AddObserver(PrefStore::Observer* observer) {
  CHECK(std::find(observers_.begin(), observers_.end(), observer) ==
        observers_.end())
      << "Observer added twice";
  observers_.push_back(observer);
}

void InMemoryPrefStore::RemoveObserver(PrefStore::Observer* observer) {
  std::erase(observers_, observer);
}

void InMemoryPrefStore::SetValue(std::string_view key,
                                 base::Value value,
                                 uint32_t flags) {
  const base::Value* old_value = values_.FindByDottedPath(key);
  // An equal value neither marks a write as pending nor tells anyone. Equality includes the type,
  // so replacing integer 1 by double 1.0 is a change.
  if (old_value && *old_value == value) {
    return;
  }
  values_.SetByDottedPath(key, std::move(value));
  ReportValueChanged(key, flags);
}

void InMemoryPrefStore::RemoveValue(std::string_view key, uint32_t flags) {
  // False for an absent key, so removing a key twice reports one change.
  if (values_.RemoveByDottedPath(key)) {
    ReportValueChanged(key, flags);
  }
}

void InMemoryPrefStore::SetValueSilently(std::string_view key,
                                         base::Value value,
                                         uint32_t flags) {
  values_.SetByDottedPath(key, std::move(value));
  pending_write_ = true;
  OnValuesChanged(flags);
}

base::Value* InMemoryPrefStore::GetMutableValue(std::string_view key) {
  return values_.FindByDottedPath(key);
}

void InMemoryPrefStore::ReportValueChanged(std::string_view key,
                                           uint32_t flags) {
  pending_write_ = true;
  OnValuesChanged(flags);
  NotifyChanged(key);
}

PersistentPrefStore::PrefReadError InMemoryPrefStore::ReadPrefs() {
  return read_error_;
}

PersistentPrefStore::PrefReadError InMemoryPrefStore::GetReadError() const {
  return read_error_;
}

bool InMemoryPrefStore::ReadOnly() const {
  return false;
}

bool InMemoryPrefStore::CommitPendingWrite() {
  pending_write_ = false;
  return true;
}

void InMemoryPrefStore::ReplaceValues(base::Value::Dict values) {
  values_ = std::move(values);
}

void InMemoryPrefStore::NotifyChanged(std::string_view key) {
  // An observer may remove itself or another one while being told.
  const std::vector<PrefStore::Observer*> observers = observers_;
  // The copy keeps this loop's iterators valid; the lookup skips an observer that an earlier one
  // removed, whose pointer may dangle by now. One added meanwhile first hears of the next change.
  for (PrefStore::Observer* observer : observers) {
    if (std::find(observers_.begin(), observers_.end(), observer) !=
        observers_.end()) {
      observer->OnPrefValueChanged(key);
    }
  }
}
