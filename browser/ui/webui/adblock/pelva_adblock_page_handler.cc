/*
 * Connects the filter-list page to the ad-block service. Messages arrive through a table of
 * handlers, which leave argument checks and changes to the functions in namespace pelva. Handlers
 * that answer call AllowJavascript() first, which also starts the observation of the subscription
 * manager. From then on the list reaches the page in two ways, right after a successful change and
 * on the manager's update event, both through RefreshSubscriptionsList().
 */
#include "browser/ui/webui/adblock/pelva_adblock_page_handler.h"

#include <utility>

#include "base/functional/bind.h"
#include "browser/ui/webui/adblock/pelva_adblock_operations.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "content/public/browser/web_ui.h"

PelvaAdblockPageHandler::PelvaAdblockPageHandler(
    pelva_palisar::AdBlockService* service)
    : service_(service) {}

PelvaAdblockPageHandler::~PelvaAdblockPageHandler() = default;

void PelvaAdblockPageHandler::RegisterMessages() {
  // The only null check on the service. With no message registered, no handler runs and script is
  // not allowed from here, so the other methods use service_ directly.
  if (!service_) {
    return;
  }
  using Handle = void (PelvaAdblockPageHandler::*)(const base::Value::List&);
  // Pairs each message with its method; a new message needs a row here, or the page's call reaches
  // no handler.
  static constexpr struct {
    const char* message;
    Handle handle;
  } kMessages[] = {
      {kEnableFilterListMessage,
       &PelvaAdblockPageHandler::HandleEnableFilterList},
      {kGetCustomFiltersMessage,
       &PelvaAdblockPageHandler::HandleGetCustomFilters},
      {kGetRegionalListsMessage,
       &PelvaAdblockPageHandler::HandleGetRegionalLists},
      {kGetListSubscriptionsMessage,
       &PelvaAdblockPageHandler::HandleGetListSubscriptions},
      {kUpdateCustomFiltersMessage,
       &PelvaAdblockPageHandler::HandleUpdateCustomFilters},
      {kSubmitNewSubscriptionMessage,
       &PelvaAdblockPageHandler::HandleSubmitNewSubscription},
      {kSetSubscriptionEnabledMessage,
       &PelvaAdblockPageHandler::HandleSetSubscriptionEnabled},
      {kDeleteSubscriptionMessage,
       &PelvaAdblockPageHandler::HandleDeleteSubscription},
      {kRefreshSubscriptionMessage,
       &PelvaAdblockPageHandler::HandleRefreshSubscription},
      {kViewSubscriptionSourceMessage,
       &PelvaAdblockPageHandler::HandleViewSubscriptionSource},
  };
  for (const auto& entry : kMessages) {
    // Unretained holds because the WebUI owns the handler along with these callbacks.
    web_ui()->RegisterMessageCallback(
        entry.message,
        base::BindRepeating(entry.handle, base::Unretained(this)));
  }
}

void PelvaAdblockPageHandler::OnJavascriptAllowed() {
  // Runs when script goes from disallowed to allowed, not on each AllowJavascript() call.
  // Observe() requires that nothing is being observed yet, which the Reset() in
  // OnJavascriptDisallowed() ensures after a page reload.
  observation_.Observe(service_->subscription_service_manager());
}

void PelvaAdblockPageHandler::OnJavascriptDisallowed() {
  observation_.Reset();
}

void PelvaAdblockPageHandler::OnServiceUpdateEvent() {
  // CallJavascriptFunction() may be used only while script is allowed, so an event at another time
  // is dropped; the page gets the current list when it next asks.
  if (IsJavascriptAllowed()) {
    RefreshSubscriptionsList();
  }
}

void PelvaAdblockPageHandler::HandleEnableFilterList(
    const base::Value::List& args) {
  // The namespace is needed: an unqualified name would find this member function, which takes no
  // service.
  pelva::HandleEnableFilterList(service_, args);
}

void PelvaAdblockPageHandler::HandleGetCustomFilters(
    const base::Value::List& args) {
  AllowJavascript();
  CallJavascriptFunction(
      kOnGetCustomFilters,
      base::Value(service_->custom_filters_provider()->GetCustomFilters()));
}

void PelvaAdblockPageHandler::HandleGetRegionalLists(
    const base::Value::List& args) {
  AllowJavascript();
  CallJavascriptFunction(
      kOnGetRegionalLists,
      base::Value(service_->component_service_manager()->GetFilterListsValue()));
}

void PelvaAdblockPageHandler::HandleGetListSubscriptions(
    const base::Value::List& args) {
  // Besides permitting the answer, this starts the observation, so a page that has asked once also
  // gets later changes.
  AllowJavascript();
  RefreshSubscriptionsList();
}

void PelvaAdblockPageHandler::HandleUpdateCustomFilters(
    const base::Value::List& args) {
  pelva::HandleUpdateCustomFilters(service_, args);
}

void PelvaAdblockPageHandler::HandleSubmitNewSubscription(
    const base::Value::List& args) {
  // Comes before the change, so the manager is already observed when the subscription is created.
  // Arguments that fail the check send no list.
  AllowJavascript();
  if (pelva::CreateSubscription(service_, args)) {
    RefreshSubscriptionsList();
  }
}

void PelvaAdblockPageHandler::HandleSetSubscriptionEnabled(
    const base::Value::List& args) {
  AllowJavascript();
  if (pelva::EnableSubscription(service_, args)) {
    RefreshSubscriptionsList();
  }
}

void PelvaAdblockPageHandler::HandleDeleteSubscription(
    const base::Value::List& args) {
  AllowJavascript();
  if (pelva::DeleteSubscription(service_, args)) {
    RefreshSubscriptionsList();
  }
}

void PelvaAdblockPageHandler::HandleRefreshSubscription(
    const base::Value::List& args) {
  // No list is sent from here; fresh data reaches the page through OnServiceUpdateEvent(), for
  // which this call makes sure the manager is observed.
  AllowJavascript();
  pelva::HandleRefreshSubscription(service_, args);
}

void PelvaAdblockPageHandler::HandleViewSubscriptionSource(
    const base::Value::List& args) {
  // The page's own WebContents decides in which window the source opens.
  pelva::HandleViewSubscriptionSource(service_, web_ui()->GetWebContents(),
                                      args);
}

void PelvaAdblockPageHandler::RefreshSubscriptionsList() {
  base::Value::List list;
  for (const pelva_palisar::SubscriptionInfo& info :
       service_->subscription_service_manager()->GetSubscriptions()) {
    base::Value::Dict entry = pelva::SubscriptionRecord(info);
    // Homepage and title are optional; when unset, the key is left out instead of being sent
    // empty.
    if (info.homepage) {
      entry.Set("homepage", *info.homepage);
    }
    if (info.title) {
      entry.Set("title", *info.title);
    }
    list.Append(std::move(entry));
  }
  // Sent even when the list is empty, so that the page learns that the last subscription is gone.
  CallJavascriptFunction(kOnGetListSubscriptions, base::Value(std::move(list)));
}
