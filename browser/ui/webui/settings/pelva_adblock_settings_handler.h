// The settings page's filter-list section: the catalog's lists, their
// update, the user's subscriptions and custom filters. Getters resolve the
// page's callback; subscription changes go out as the listener event
// "pelva_adblock.onGetListSubscriptions" while the page may be called.
//
//   web_ui->AddMessageHandler(
//       std::make_unique<PelvaAdblockSettingsHandler>(ad_block_service));
//
// Threading: the UI thread; the update's answer is bound to the handler
// weakly, so a closed page gets none.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_ADBLOCK_SETTINGS_HANDLER_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_ADBLOCK_SETTINGS_HANDLER_H_

#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "base/scoped_observation.h"
#include "base/time/time.h"
#include "base/values.h"
#include "chrome/browser/ui/webui/settings/settings_page_ui_handler.h"
#include "components/pelva_palisar/browser/ad_block_subscription_service_manager.h"

namespace pelva_palisar {
class AdBlockService;
}

// The settings form of the subscriptions at `now`: the shared keys, then
// "last_updated_pretty_text" (how long ago the last success was), "homepage"
// when known, and "title": the list's own when not empty, else the URL.
base::Value::List BuildSettingsSubscriptionList(
    const std::vector<pelva_palisar::SubscriptionInfo>& subscriptions,
    base::Time now);

class PelvaAdblockSettingsHandler
    : public settings::SettingsPageUIHandler,
      public pelva_palisar::AdBlockSubscriptionServiceManagerObserver {
 public:
  // `service` outlives the handler; with none (no browser-wide services),
  // the handler takes no message.
  explicit PelvaAdblockSettingsHandler(pelva_palisar::AdBlockService* service);
  PelvaAdblockSettingsHandler(const PelvaAdblockSettingsHandler&) = delete;
  PelvaAdblockSettingsHandler& operator=(const PelvaAdblockSettingsHandler&) =
      delete;
  ~PelvaAdblockSettingsHandler() override;

  // settings::SettingsPageUIHandler:
  void RegisterMessages() override;
  void OnJavascriptAllowed() override;
  void OnJavascriptDisallowed() override;

  // pelva_palisar::AdBlockSubscriptionServiceManagerObserver:
  void OnServiceUpdateEvent() override;

 private:
  // Allows script calls, then resolves callback id argument 0 with `value`
  // when it is a string.
  void ResolveWith(const base::Value::List& args, base::Value value);
  void HandleGetRegionalLists(const base::Value::List& args);
  void HandleEnableFilterList(const base::Value::List& args);
  void HandleUpdateFilterLists(const base::Value::List& args);
  void OnFilterListsUpdated(base::Value callback_id, bool success);
  void HandleGetListSubscriptions(const base::Value::List& args);
  void HandleGetCustomFilters(const base::Value::List& args);
  void HandleAddSubscription(const base::Value::List& args);
  void HandleSetSubscriptionEnabled(const base::Value::List& args);
  void HandleUpdateSubscription(const base::Value::List& args);
  void HandleDeleteSubscription(const base::Value::List& args);
  void HandleViewSubscription(const base::Value::List& args);
  void HandleUpdateCustomFilters(const base::Value::List& args);

  base::Value::List GetSubscriptions();
  // Fires "pelva_adblock.onGetListSubscriptions" with the settings form.
  // REQUIRES: IsJavascriptAllowed().
  void RefreshSubscriptionsList();

  const raw_ptr<pelva_palisar::AdBlockService> service_;
  base::ScopedObservation<
      pelva_palisar::AdBlockSubscriptionServiceManager,
      pelva_palisar::AdBlockSubscriptionServiceManagerObserver>
      observation_{this};
  base::WeakPtrFactory<PelvaAdblockSettingsHandler> weak_factory_{this};
};

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_ADBLOCK_SETTINGS_HANDLER_H_
