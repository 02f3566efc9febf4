// Changes a dictionary or list preference in place: the update hands out the
// user layer's value (a copy of the default when the user has none) and, when
// it goes out of scope, reports the change once, which marks the file for
// writing and tells the key's observers.
//
//   {
//     ScopedDictPrefUpdate update(prefs, "pelva.new_tab_page.background");
//     update->Set("type", "custom_image");
//   }  // observers are told here
//
// REQUIRES: the key is registered as a dictionary (list); the service
// outlives the update; nothing else writes the key while the update lives.
// Threading: the service's sequence. Copyable: no.

#ifndef STANDIN_COMPONENTS_PREFS_SCOPED_USER_PREF_UPDATE_H_
#define STANDIN_COMPONENTS_PREFS_SCOPED_USER_PREF_UPDATE_H_

#include <string>
#include <string_view>

#include "base/values.h"

class PrefService;

class ScopedUserPrefUpdateBase {
 public:
  ScopedUserPrefUpdateBase(const ScopedUserPrefUpdateBase&) = delete;
  ScopedUserPrefUpdateBase& operator=(const ScopedUserPrefUpdateBase&) = delete;

 protected:
  ScopedUserPrefUpdateBase(PrefService* service, std::string_view path);
  ~ScopedUserPrefUpdateBase();

  // The user layer's value, created on first call.
  base::Value* GetValueOfType(base::Value::Type type);

 private:
  PrefService* const service_;
  const std::string path_;
  base::Value* value_ = nullptr;
};

class ScopedDictPrefUpdate : public ScopedUserPrefUpdateBase {
 public:
  ScopedDictPrefUpdate(PrefService* service, std::string_view path);
  ~ScopedDictPrefUpdate();

  base::Value::Dict& Get();
  base::Value::Dict& operator*() { return Get(); }
  base::Value::Dict* operator->() { return &Get(); }
};

class ScopedListPrefUpdate : public ScopedUserPrefUpdateBase {
 public:
  ScopedListPrefUpdate(PrefService* service, std::string_view path);
  ~ScopedListPrefUpdate();

  base::Value::List& Get();
  base::Value::List& operator*() { return Get(); }
  base::Value::List* operator->() { return &Get(); }
};

#endif  // STANDIN_COMPONENTS_PREFS_SCOPED_USER_PREF_UPDATE_H_
