// Keeps the platform's first-party sets off in a profile: whenever
// "privacy_sandbox.first_party_sets_enabled" becomes true it is set back to
// false. The platform's privacy-sandbox settings factory builds this in
// place of its own service.
//
//   FirstPartySetsPrefGuard guard(profile->GetPrefs());
//
// Threading: the UI thread.

#ifndef BROWSER_PRIVACY_SANDBOX_FIRST_PARTY_SETS_PREF_GUARD_H_
#define BROWSER_PRIVACY_SANDBOX_FIRST_PARTY_SETS_PREF_GUARD_H_

#include <memory>

#include "components/keyed_service/core/keyed_service.h"
#include "components/prefs/pref_change_registrar.h"

class PrefService;

namespace content {
class BrowserContext;
}

// Neither copyable nor movable: the registrar's callback is bound to it.
class FirstPartySetsPrefGuard : public KeyedService {
 public:
  // `prefs` outlives the guard (both are the profile's).
  explicit FirstPartySetsPrefGuard(PrefService* prefs);
  FirstPartySetsPrefGuard(const FirstPartySetsPrefGuard&) = delete;
  FirstPartySetsPrefGuard& operator=(const FirstPartySetsPrefGuard&) = delete;
  ~FirstPartySetsPrefGuard() override;

  // The build step of the privacy-sandbox settings factory.
  static std::unique_ptr<KeyedService> Build(content::BrowserContext* context);

 private:
  void OnFirstPartySetsEnabledChanged();

  PrefService* const prefs_;
  PrefChangeRegistrar registrar_;
};

#endif  // BROWSER_PRIVACY_SANDBOX_FIRST_PARTY_SETS_PREF_GUARD_H_
