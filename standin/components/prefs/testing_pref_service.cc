/*
 * Builds a preference service over three in-memory stores and gives a test direct access to them.
 * The setters and removers write to one layer's store rather than through the service's own
 * setters, so a test can put values in the managed or extension layer. The store accessors recover
 * the concrete store type from the pointers the base class keeps.
 */
#include "components/prefs/testing_pref_service.h"

#include <utility>

TestingPrefServiceBase::TestingPrefServiceBase(
    std::unique_ptr<PrefRegistry> registry)
    : PrefService(std::move(registry),
                  std::make_unique<InMemoryPrefStore>(),
                  std::make_unique<InMemoryPrefStore>(),
                  std::make_unique<InMemoryPrefStore>()) {}

TestingPrefServiceBase::~TestingPrefServiceBase() = default;

void TestingPrefServiceBase::SetUserPref(std::string_view path,
                                         base::Value value) {
  user_prefs_store()->SetValue(path, std::move(value), 0);
}

const base::Value* TestingPrefServiceBase::GetUserPref(
    std::string_view path) const {
  // Reads this one layer: a managed value for the same path does not show here, and neither does a
  // registered default.
  return user_prefs_store()->GetValue(path);
}

void TestingPrefServiceBase::RemoveUserPref(std::string_view path) {
  user_prefs_store()->RemoveValue(path, 0);
}

void TestingPrefServiceBase::SetManagedPref(std::string_view path,
                                            base::Value value) {
  managed_prefs_store()->SetValue(path, std::move(value), 0);
}

const base::Value* TestingPrefServiceBase::GetManagedPref(
    std::string_view path) const {
  return managed_prefs_store()->GetValue(path);
}

void TestingPrefServiceBase::RemoveManagedPref(std::string_view path) {
  managed_prefs_store()->RemoveValue(path, 0);
}

void TestingPrefServiceBase::SetExtensionPref(std::string_view path,
                                              base::Value value) {
  // The downcast holds because the constructor passes an InMemoryPrefStore for each of the three
  // layers.
  static_cast<InMemoryPrefStore*>(extension_pref_store())
      ->SetValue(path, std::move(value), 0);
}

void TestingPrefServiceBase::RemoveExtensionPref(std::string_view path) {
  static_cast<InMemoryPrefStore*>(extension_pref_store())
      ->RemoveValue(path, 0);
}

// Const, yet returns a mutable store, so the const getter and the setters can share it.
InMemoryPrefStore* TestingPrefServiceBase::user_prefs_store() const {
  return static_cast<InMemoryPrefStore*>(user_pref_store());
}

InMemoryPrefStore* TestingPrefServiceBase::managed_prefs_store() const {
  return static_cast<InMemoryPrefStore*>(managed_pref_store());
}

TestingPrefServiceSimple::TestingPrefServiceSimple()
    : TestingPrefServiceBase(std::make_unique<PrefRegistrySimple>()) {}

TestingPrefServiceSimple::~TestingPrefServiceSimple() = default;

// The cast relies on the constructor above, which hands the base a PrefRegistrySimple.
PrefRegistrySimple* TestingPrefServiceSimple::registry() {
  return static_cast<PrefRegistrySimple*>(registry_base());
}
