// Hears about the profiles the profile manager loads.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_PROFILES_PROFILE_MANAGER_OBSERVER_H_
#define STANDIN_CHROME_BROWSER_PROFILES_PROFILE_MANAGER_OBSERVER_H_

#include "base/observer_list_types.h"

class Profile;

class ProfileManagerObserver : public base::CheckedObserver {
 public:
  // A profile is fully set up: preferences read and initialised, services
  // started.
  virtual void OnProfileAdded(Profile* profile) {}
  virtual void OnProfileManagerDestroying() {}
};

#endif  // STANDIN_CHROME_BROWSER_PROFILES_PROFILE_MANAGER_OBSERVER_H_
