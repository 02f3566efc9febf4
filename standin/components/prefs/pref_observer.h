// Told when the value of one preference key changes: the value the service
// answers for the key, whichever layer it comes from.
//
// Threading: called on the PrefService's sequence.

#ifndef STANDIN_COMPONENTS_PREFS_PREF_OBSERVER_H_
#define STANDIN_COMPONENTS_PREFS_PREF_OBSERVER_H_

#include <string>

class PrefService;

class PrefObserver {
 public:
  virtual void OnPreferenceChanged(PrefService* service,
                                   const std::string& pref_name) = 0;

 protected:
  virtual ~PrefObserver() = default;
};

#endif  // STANDIN_COMPONENTS_PREFS_PREF_OBSERVER_H_
