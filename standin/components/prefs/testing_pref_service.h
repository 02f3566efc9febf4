// A PrefService for tests: in-memory user, extension and policy layers that
// the test can set directly, and a registry the test fills after construction.
//
//   TestingPrefServiceSimple prefs;
//   prefs.registry()->RegisterBooleanPref("pelva.widevine_opted_in", false);
//   prefs.SetManagedPref("pelva.widevine_opted_in", base::Value(true));
//
// Threading: the test's thread.

#ifndef STANDIN_COMPONENTS_PREFS_TESTING_PREF_SERVICE_H_
#define STANDIN_COMPONENTS_PREFS_TESTING_PREF_SERVICE_H_

#include <memory>
#include <string_view>

#include "base/values.h"
#include "components/prefs/in_memory_pref_store.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

class TestingPrefServiceBase : public PrefService {
 public:
  ~TestingPrefServiceBase() override;

  // The user layer, as a file-backed store would hold it.
  void SetUserPref(std::string_view path, base::Value value);
  const base::Value* GetUserPref(std::string_view path) const;
  void RemoveUserPref(std::string_view path);

  // The policy layer.
  void SetManagedPref(std::string_view path, base::Value value);
  const base::Value* GetManagedPref(std::string_view path) const;
  void RemoveManagedPref(std::string_view path);
  // The layer of the extensions' values.
  void SetExtensionPref(std::string_view path, base::Value value);
  void RemoveExtensionPref(std::string_view path);

  InMemoryPrefStore* user_prefs_store() const;
  InMemoryPrefStore* managed_prefs_store() const;

 protected:
  explicit TestingPrefServiceBase(std::unique_ptr<PrefRegistry> registry);
};

class TestingPrefServiceSimple : public TestingPrefServiceBase {
 public:
  TestingPrefServiceSimple();
  ~TestingPrefServiceSimple() override;

  PrefRegistrySimple* registry();
};

#endif  // STANDIN_COMPONENTS_PREFS_TESTING_PREF_SERVICE_H_
