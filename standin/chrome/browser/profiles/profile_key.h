// A profile's key for the services that need only its path, not the whole
// profile; an off-the-record profile's key knows its original's.
//
//   ProfileKey* key = profile->GetProfileKey();
//   key->GetOriginalKey() == profile->GetOriginalProfile()->GetProfileKey();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_PROFILES_PROFILE_KEY_H_
#define STANDIN_CHROME_BROWSER_PROFILES_PROFILE_KEY_H_

#include "components/keyed_service/core/simple_factory_key.h"

class ProfileKey : public SimpleFactoryKey {
 public:
  // `original_key` is null for a regular profile's key, and outlives this.
  ProfileKey(const base::FilePath& path, ProfileKey* original_key = nullptr)
      : SimpleFactoryKey(path, original_key != nullptr),
        original_key_(original_key) {}

  // Itself for a regular profile's key.
  ProfileKey* GetOriginalKey() { return original_key_ ? original_key_ : this; }

  static ProfileKey* FromSimpleFactoryKey(SimpleFactoryKey* key) {
    return static_cast<ProfileKey*>(key);
  }

 private:
  ProfileKey* const original_key_;
};

#endif  // STANDIN_CHROME_BROWSER_PROFILES_PROFILE_KEY_H_
