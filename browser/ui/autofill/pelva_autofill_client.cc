/*
 * Narrows the platform's two autofill answers by a preference for private profiles. Each override
 * asks the base class first and can only turn its yes into a no, so the platform's own settings
 * keep their effect.
 */
#include "browser/ui/autofill/pelva_autofill_client.h"

#include "chrome/browser/profiles/profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

using profile_metrics::BrowserProfileType;

bool PelvaAutofillClient::IsAutofillEnabled() const {
  const bool enabled = ChromeAutofillClient::IsAutofillEnabled();
  switch (GetProfile()->GetProfileType()) {
    case BrowserProfileType::kIncognito:
    case BrowserProfileType::kOtherOffTheRecordProfile:
    case BrowserProfileType::kIsolated:
      return enabled && GetPrefs()->GetBoolean(kPelvaAutofillPrivateWindows);
    default:
      return enabled;
  }
}

// kOtherOffTheRecordProfile is not listed here, so it takes the default branch: with the
// preference off, such a tab has autofill on but address autofill as the platform says.
bool PelvaAutofillClient::IsAutofillProfileEnabled() const {
  const bool enabled = ChromeAutofillClient::IsAutofillProfileEnabled();
  switch (GetProfile()->GetProfileType()) {
    case BrowserProfileType::kIncognito:
    case BrowserProfileType::kIsolated:
      return enabled && GetPrefs()->GetBoolean(kPelvaAutofillPrivateWindows);
    default:
      return enabled;
  }
}

std::unique_ptr<autofill::ChromeAutofillClient> CreatePelvaAutofillClient(
    content::WebContents* contents) {
  return std::make_unique<PelvaAutofillClient>(contents);
}
