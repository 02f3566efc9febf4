/*
 * Attaches an autofill client to a tab and answers from the preferences of the tab's profile. The
 * client is stored in the tab's user data, which owns it; CreateForWebContents() fills that slot
 * and FromWebContents() reads it. Preferences are looked up on each query, so a changed setting
 * shows in the next answer.
 */
#include "chrome/browser/ui/autofill/chrome_autofill_client.h"

#include "base/check.h"
#include "chrome/browser/profiles/profile.h"
#include "components/autofill/core/common/autofill_prefs.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"

namespace autofill {

namespace {
// User data is looked up by the key's address, not its text, so storing and reading must both use
// this array.
const char kUserDataKey[] = "ChromeAutofillClient";
ChromeAutofillClient::ClientMaker g_client_maker = nullptr;
}  // namespace

// static
void ChromeAutofillClient::SetEmbedderClientMaker(ClientMaker maker) {
  g_client_maker = maker;
}

// static
void ChromeAutofillClient::CreateForWebContents(
    content::WebContents* contents) {
  // Storing a second client would destroy the first and leave pointers to it dangling.
  if (FromWebContents(contents)) {
    return;
  }
  contents->SetUserData(kUserDataKey,
                        g_client_maker
                            ? g_client_maker(contents)
                            : std::make_unique<ChromeAutofillClient>(contents));
}

// static
ChromeAutofillClient* ChromeAutofillClient::FromWebContents(
    content::WebContents* contents) {
  // Unchecked cast: whatever is stored under this key must be a ChromeAutofillClient or a
  // subclass.
  return static_cast<ChromeAutofillClient*>(
      contents->GetUserData(kUserDataKey));
}

ChromeAutofillClient::ChromeAutofillClient(content::WebContents* contents)
    : web_contents_(contents) {
  CHECK(web_contents_);
  CHECK(web_contents_->GetBrowserContext());
}

ChromeAutofillClient::~ChromeAutofillClient() = default;

bool ChromeAutofillClient::IsAutofillEnabled() const {
  // One of the two is enough: with cards on and addresses off this is true while
  // IsAutofillProfileEnabled() is false.
  return GetPrefs()->GetBoolean(prefs::kAutofillProfileEnabled) ||
         GetPrefs()->GetBoolean(prefs::kAutofillCreditCardEnabled);
}

bool ChromeAutofillClient::IsAutofillProfileEnabled() const {
  return GetPrefs()->GetBoolean(prefs::kAutofillProfileEnabled);
}

Profile* ChromeAutofillClient::GetProfile() const {
  return Profile::FromBrowserContext(web_contents_->GetBrowserContext());
}

PrefService* ChromeAutofillClient::GetPrefs() const {
  return GetProfile()->GetPrefs();
}

}  // namespace autofill
