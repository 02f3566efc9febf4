/*
 * Holds one boolean preference of a profile at false. The constructor subscribes to its changes
 * and then runs the handler once by hand, so a stored value and a later write take the same path.
 */
#include "browser/privacy_sandbox/first_party_sets_pref_guard.h"

#include "base/functional/bind.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/prefs/pref_service.h"

FirstPartySetsPrefGuard::FirstPartySetsPrefGuard(PrefService* prefs)
    : prefs_(prefs) {
  registrar_.Init(prefs_);
  registrar_.Add(
      prefs::kPrivacySandboxFirstPartySetsEnabled,
      base::BindRepeating(&FirstPartySetsPrefGuard::OnFirstPartySetsEnabledChanged,
                          base::Unretained(this)));
  // A profile stored with true would otherwise keep the sets on until the
  // next change of the key.
  OnFirstPartySetsEnabledChanged();
}

FirstPartySetsPrefGuard::~FirstPartySetsPrefGuard() = default;

// static
std::unique_ptr<KeyedService> FirstPartySetsPrefGuard::Build(
    content::BrowserContext* context) {
  return std::make_unique<FirstPartySetsPrefGuard>(
      Profile::FromBrowserContext(context)->GetPrefs());
}

void FirstPartySetsPrefGuard::OnFirstPartySetsEnabledChanged() {
  if (prefs_->GetBoolean(prefs::kPrivacySandboxFirstPartySetsEnabled)) {
    // When this write changes the value, the handler runs again inside it. That second pass reads
    // false and stops, so the check above ends the recursion.
    prefs_->SetBoolean(prefs::kPrivacySandboxFirstPartySetsEnabled, false);
  }
}
