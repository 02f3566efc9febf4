// The request-OTR interstitial's two choices for its tab: open the site off
// the record (1PES on through the tab's scope, no history, an infobar on
// each page) or normally, each optionally remembered ("never ask again").
//
//   client->set_never_ask_again(true);
//   client->ProceedOTR();  // stores "always", reloads once 1PES answered
//
// Threading: the UI thread. Owned by its page; the service must outlive it.

#ifndef COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_CONTROLLER_CLIENT_H_
#define COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_CONTROLLER_CLIENT_H_

#include <string>

#include "base/memory/weak_ptr.h"
#include "components/pelva_palisar/browser/first_party_ephemeral_storage_scope.h"
#include "components/security_interstitials/content/security_interstitial_controller_client.h"
#include "url/gurl.h"

class PrefService;

namespace ephemeral_storage {
class EphemeralStorageService;
}

namespace request_otr {

inline constexpr char kRequestOTRMetricPrefix[] = "request_otr";

// The values of "pelva.request_otr.request_otr_action_option".
enum class RequestOTRActionOption {
  kAsk = 0,
  kAlways = 1,
  kNever = 2,
};

// Marks the tab off the record and makes it hold the scope of `url`'s site,
// which it returns. REQUIRES: the tab has its request-OTR storage (the
// feature is on); `service` is not null.
pelva_palisar::FirstPartyEphemeralStorageScope* EnterRequestedOTR(
    content::WebContents* contents,
    ephemeral_storage::EphemeralStorageService* service,
    const GURL& url);

class RequestOTRControllerClient
    : public security_interstitials::SecurityInterstitialControllerClient {
 public:
  // `prefs` may be null.
  RequestOTRControllerClient(
      content::WebContents* web_contents,
      const GURL& request_url,
      ephemeral_storage::EphemeralStorageService* ephemeral_storage_service,
      PrefService* prefs,
      const std::string& locale);
  ~RequestOTRControllerClient() override;

  void ProceedWithoutOTR();
  void ProceedOTR();

  void set_never_ask_again(bool value) { never_ask_again_ = value; }
  bool never_ask_again() const { return never_ask_again_; }

 private:
  void RememberChoice(RequestOTRActionOption option);

  const GURL request_url_;
  ephemeral_storage::EphemeralStorageService* const ephemeral_storage_service_;
  bool never_ask_again_ = false;
  base::WeakPtrFactory<RequestOTRControllerClient> weak_factory_{this};
};

}  // namespace request_otr

#endif  // COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_CONTROLLER_CLIENT_H_
