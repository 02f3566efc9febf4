// Hears about one profile's end.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_PROFILES_PROFILE_OBSERVER_H_
#define STANDIN_CHROME_BROWSER_PROFILES_PROFILE_OBSERVER_H_

#include "base/observer_list_types.h"

class Profile;

class ProfileObserver : public base::CheckedObserver {
 public:
  // Before the profile's keyed services shut down.
  virtual void OnProfileWillBeDestroyed(Profile* profile) {}
};

#endif  // STANDIN_CHROME_BROWSER_PROFILES_PROFILE_OBSERVER_H_
