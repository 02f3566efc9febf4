/*
 * Carries out the user's choice on the off-the-record interstitial. Both paths update the tab's
 * storage, optionally write a preference and end in a reload, which the navigation throttle then
 * lets start because of the flags set here. Proceeding normally reloads at once, while proceeding
 * off the record first waits for the ephemeral storage scope to answer. EnterRequestedOTR is a
 * free function because the throttle uses it too, when "always" is already stored.
 */
#include "components/request_otr/browser/request_otr_controller_client.h"

#include <memory>

#include "base/check.h"
#include "base/functional/bind.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/request_otr/browser/request_otr_storage_tab_helper.h"
#include "components/pelva_palisar/browser/interstitial_util.h"

namespace request_otr {

pelva_palisar::FirstPartyEphemeralStorageScope* EnterRequestedOTR(
    content::WebContents* contents,
    ephemeral_storage::EphemeralStorageService* service,
    const GURL& url) {
  RequestOTRTabStorage* storage = GetOrCreateRequestOTRTabStorage(contents);
  // The storage getter can return null, and callers use the returned scope without a check, so a
  // missing storage stops here.
  CHECK(storage);
  // Both flags let the next request start without an offer. The decided flag is cleared at the
  // next response, while requested_otr stays until the user leaves the mode.
  storage->set_decided(true);
  storage->set_requested_otr(true);
  storage->set_scope(
      pelva_palisar::FirstPartyEphemeralStorageScope::GetOrCreate(service, url));
  return storage->scope();
}

RequestOTRControllerClient::RequestOTRControllerClient(
    content::WebContents* web_contents,
    const GURL& request_url,
    ephemeral_storage::EphemeralStorageService* ephemeral_storage_service,
    PrefService* prefs,
    const std::string& locale)
    : SecurityInterstitialControllerClient(web_contents,
                                           pelva_palisar::MakeInterstitialMetricsHelper(
                                               request_url, kRequestOTRMetricPrefix),
                                           prefs,
                                           locale,
                                           GURL("about:blank")),
      request_url_(request_url),
      ephemeral_storage_service_(ephemeral_storage_service) {}

RequestOTRControllerClient::~RequestOTRControllerClient() = default;

// A tab without storage still reloads; there is just no flag to set.
void RequestOTRControllerClient::ProceedWithoutOTR() {
  if (RequestOTRTabStorage* storage =
          GetOrCreateRequestOTRTabStorage(web_contents())) {
    // Has to be set before the reload, or WillStartRequest would offer the same listed site again.
    storage->set_decided(true);
  }
  RememberChoice(RequestOTRActionOption::kNever);
  Reload(/*check_for_repost=*/false);
}

void RequestOTRControllerClient::ProceedOTR() {
  // Remembered as "always": storing "never" here would turn off the very
  // thing the user chose.
  RememberChoice(RequestOTRActionOption::kAlways);
  // The tab is marked before the reload is scheduled, so the throttle already sees requested_otr
  // when that reload starts.
  pelva_palisar::FirstPartyEphemeralStorageScope* scope =
      EnterRequestedOTR(web_contents(), ephemeral_storage_service_, request_url_);
  // Reloaded whatever the answer; dropped when this client goes first.
  scope->RunWhenReady(base::BindOnce(
      [](base::WeakPtr<RequestOTRControllerClient> client, bool) {
        // The scope can outlive this client, for instance when the tab's page goes away before the
        // answer comes.
        if (client) {
          client->Reload(/*check_for_repost=*/false);
        }
      },
      weak_factory_.GetWeakPtr()));
}

// Writes nothing unless the user ticked "never ask again" and there is a pref service; otherwise
// the choice lives in the tab's storage alone. With the flag set, ProceedOTR stores 1 and
// ProceedWithoutOTR stores 2.
void RequestOTRControllerClient::RememberChoice(RequestOTRActionOption option) {
  if (never_ask_again_ && GetPrefService()) {
    GetPrefService()->SetInteger(kRequestOTRActionOption,
                                 static_cast<int>(option));
  }
}

}  // namespace request_otr
