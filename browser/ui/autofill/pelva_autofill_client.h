// A tab's autofill client with the user's choice for private windows:
// "pelva.autofill_private_windows" must also be true in incognito and
// isolated-mode tabs (and, for autofill as a whole, in other off-the-record
// tabs). An off-the-record profile shares the choice with its original.
//
//   ChromeAutofillClient::SetEmbedderClientMaker(&CreatePelvaAutofillClient);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_AUTOFILL_PELVA_AUTOFILL_CLIENT_H_
#define BROWSER_UI_AUTOFILL_PELVA_AUTOFILL_CLIENT_H_

#include <memory>

#include "chrome/browser/ui/autofill/chrome_autofill_client.h"

class PelvaAutofillClient : public autofill::ChromeAutofillClient {
 public:
  using autofill::ChromeAutofillClient::ChromeAutofillClient;

  // autofill::ChromeAutofillClient:
  bool IsAutofillEnabled() const override;
  bool IsAutofillProfileEnabled() const override;
};

std::unique_ptr<autofill::ChromeAutofillClient> CreatePelvaAutofillClient(
    content::WebContents* contents);

#endif  // BROWSER_UI_AUTOFILL_PELVA_AUTOFILL_CLIENT_H_
