// The filter-list page's messages ("chrome://adblock"): the catalog's lists
// and their switches, the user's subscriptions and custom filters. It
// answers by calling the page's functions ("pelva_adblock.onGet...") and
// re-sends the subscription list whenever the subscriptions change while the
// page may be called.
//
//   web_ui->AddMessageHandler(
//       std::make_unique<PelvaAdblockPageHandler>(ad_block_service));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_PAGE_HANDLER_H_
#define BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_PAGE_HANDLER_H_

#include "base/memory/raw_ptr.h"
#include "base/scoped_observation.h"
#include "base/values.h"
#include "components/pelva_palisar/browser/ad_block_subscription_service_manager.h"
#include "content/public/browser/web_ui_message_handler.h"

namespace pelva_palisar {
class AdBlockService;
}

class PelvaAdblockPageHandler
    : public content::WebUIMessageHandler,
      public pelva_palisar::AdBlockSubscriptionServiceManagerObserver {
 public:
  // `service` outlives the handler; with none, the handler takes no message.
  explicit PelvaAdblockPageHandler(pelva_palisar::AdBlockService* service);
  PelvaAdblockPageHandler(const PelvaAdblockPageHandler&) = delete;
  PelvaAdblockPageHandler& operator=(const PelvaAdblockPageHandler&) = delete;
  ~PelvaAdblockPageHandler() override;

  // content::WebUIMessageHandler:
  void RegisterMessages() override;
  void OnJavascriptAllowed() override;
  void OnJavascriptDisallowed() override;

  // pelva_palisar::AdBlockSubscriptionServiceManagerObserver:
  void OnServiceUpdateEvent() override;

 private:
  void HandleEnableFilterList(const base::Value::List& args);
  void HandleGetCustomFilters(const base::Value::List& args);
  void HandleGetRegionalLists(const base::Value::List& args);
  void HandleGetListSubscriptions(const base::Value::List& args);
  void HandleUpdateCustomFilters(const base::Value::List& args);
  void HandleSubmitNewSubscription(const base::Value::List& args);
  void HandleSetSubscriptionEnabled(const base::Value::List& args);
  void HandleDeleteSubscription(const base::Value::List& args);
  void HandleRefreshSubscription(const base::Value::List& args);
  void HandleViewSubscriptionSource(const base::Value::List& args);

  // Calls "pelva_adblock.onGetListSubscriptions" with the page's entries.
  // REQUIRES: IsJavascriptAllowed().
  void RefreshSubscriptionsList();

  const raw_ptr<pelva_palisar::AdBlockService> service_;
  base::ScopedObservation<
      pelva_palisar::AdBlockSubscriptionServiceManager,
      pelva_palisar::AdBlockSubscriptionServiceManagerObserver>
      observation_{this};
};

#endif  // BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_PAGE_HANDLER_H_
