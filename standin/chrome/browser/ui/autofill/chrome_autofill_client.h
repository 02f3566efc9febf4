// A tab's autofill client: whether autofill, and address autofill, may run
// in the tab, from its profile's preferences. The tab's set-up makes it with
// CreateForWebContents(), which makes the embedder's subclass in its place
// when one is installed.
//
//   autofill::ChromeAutofillClient::CreateForWebContents(contents);
//   autofill::ChromeAutofillClient::FromWebContents(contents)
//       ->IsAutofillEnabled();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_AUTOFILL_CHROME_AUTOFILL_CLIENT_H_
#define STANDIN_CHROME_BROWSER_UI_AUTOFILL_CHROME_AUTOFILL_CLIENT_H_

#include <memory>

#include "base/supports_user_data.h"

class PrefService;
class Profile;

namespace content {
class WebContents;
}

namespace autofill {

class ChromeAutofillClient : public base::SupportsUserData::Data {
 public:
  // Makes the embedder's client for a tab; null removes.
  using ClientMaker =
      std::unique_ptr<ChromeAutofillClient> (*)(content::WebContents* contents);
  static void SetEmbedderClientMaker(ClientMaker maker);

  // Does nothing when the tab has a client already.
  static void CreateForWebContents(content::WebContents* contents);
  // Null when the tab has none.
  static ChromeAutofillClient* FromWebContents(content::WebContents* contents);

  // REQUIRES: `contents` (which owns the client) has a browser context.
  explicit ChromeAutofillClient(content::WebContents* contents);
  ChromeAutofillClient(const ChromeAutofillClient&) = delete;
  ChromeAutofillClient& operator=(const ChromeAutofillClient&) = delete;
  ~ChromeAutofillClient() override;

  // Addresses or payment cards are enabled.
  virtual bool IsAutofillEnabled() const;
  // "autofill.profile_enabled".
  virtual bool IsAutofillProfileEnabled() const;

  content::WebContents* web_contents() const { return web_contents_; }

 protected:
  // The tab's own profile, off the record or not, and its preferences.
  Profile* GetProfile() const;
  PrefService* GetPrefs() const;

 private:
  content::WebContents* const web_contents_;
};

}  // namespace autofill

#endif  // STANDIN_CHROME_BROWSER_UI_AUTOFILL_CHROME_AUTOFILL_CLIENT_H_
