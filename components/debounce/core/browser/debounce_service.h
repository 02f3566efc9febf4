// Where a URL really leads: the first debounce rule that turns it into
// another URL. Used by the debounce navigation throttle and by the link-copy
// commands. The rules live in the browser-wide installer; the service holds
// only its profile's preferences, which rules may name.
//
//   GURL destination;
//   if (service->Debounce(url, &destination)) ...
//
// Threading: the UI thread.

#ifndef COMPONENTS_DEBOUNCE_CORE_BROWSER_DEBOUNCE_SERVICE_H_
#define COMPONENTS_DEBOUNCE_CORE_BROWSER_DEBOUNCE_SERVICE_H_

#include "base/memory/weak_ptr.h"
#include "components/keyed_service/core/keyed_service.h"

class GURL;
class PrefService;

namespace debounce {

class DebounceComponentInstaller;

// Neither copyable nor movable: a keyed service, one per regular profile.
class DebounceService : public KeyedService {
 public:
  // Both outlive the service (the installer is the browser process's, the
  // preferences the profile's).
  DebounceService(DebounceComponentInstaller* component_installer,
                  PrefService* prefs);
  DebounceService(const DebounceService&) = delete;
  DebounceService& operator=(const DebounceService&) = delete;
  ~DebounceService() override;

  // True, with the destination in `final_url`, when a rule leads `original`
  // elsewhere; false otherwise (`final_url` is then of no use). URLs whose
  // registrable domain no rule names are turned away by one lookup. Rules
  // are applied once, never to their own result.
  bool Debounce(const GURL& original, GURL* final_url) const;

  PrefService* prefs() const { return prefs_; }

 private:
  DebounceComponentInstaller* const component_installer_;
  PrefService* const prefs_;
  base::WeakPtrFactory<DebounceService> weak_factory_{this};
};

}  // namespace debounce

#endif  // COMPONENTS_DEBOUNCE_CORE_BROWSER_DEBOUNCE_SERVICE_H_
