/*
 * Connects the settings page's filter-list messages to the ad-block service. Most of the work is
 * passed to shared functions in the pelva namespace, while this code decides when the page may be
 * called and what is sent back. Getters answer through ResolveWith, and successful changes to
 * subscriptions push the full list to the page. The first handler that calls AllowJavascript also
 * starts the observation of the subscription manager, whose updates then push the same list. The
 * filter-list update is the one request answered later, through a weakly bound callback.
 */
#include "browser/ui/webui/settings/pelva_adblock_settings_handler.h"

#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/ui/webui/adblock/pelva_adblock_operations.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "content/public/browser/web_ui.h"
#include "ui/base/l10n/time_format.h"

namespace {

using pelva::ArgumentIs;

}  // namespace

// Taking `now` as an argument measures the entries against a single instant and makes the elapsed
// text reproducible for a given input.
base::Value::List BuildSettingsSubscriptionList(
    const std::vector<pelva_palisar::SubscriptionInfo>& subscriptions,
    base::Time now) {
  base::Value::List list;
  for (const pelva_palisar::SubscriptionInfo& info : subscriptions) {
    base::Value::Dict entry = pelva::SubscriptionRecord(info);
    // The difference is positive for a past update, so two hours comes out as "2 hours ago" in
    // English. Set replaces an existing value, so what is written here wins over an equal key from
    // the shared record.
    entry.Set("last_updated_pretty_text",
              base::UTF16ToUTF8(ui::TimeFormat::Simple(
                  ui::TimeFormat::FORMAT_ELAPSED, ui::TimeFormat::LENGTH_LONG,
                  now - info.last_successful_update_attempt)));
    // Without a homepage the key is left out altogether, so the page has to test for its presence.
    if (info.homepage) {
      entry.Set("homepage", *info.homepage);
    }
    // A missing title and an empty one are treated alike. The optional is tested before it is
    // dereferenced, and the URL fallback means an entry is not left without a label.
    entry.Set("title", info.title && !info.title->empty()
                           ? *info.title
                           : info.subscription_url.spec());
    list.Append(std::move(entry));
  }
  return list;
}

PelvaAdblockSettingsHandler::PelvaAdblockSettingsHandler(
    pelva_palisar::AdBlockService* service)
    : service_(service) {}

PelvaAdblockSettingsHandler::~PelvaAdblockSettingsHandler() = default;

// With no service, no message is registered. The handlers below rely on this, as they use service_
// without testing it.
void PelvaAdblockSettingsHandler::RegisterMessages() {
  if (!service_) {
    return;
  }
  using Handle =
      void (PelvaAdblockSettingsHandler::*)(const base::Value::List&);
  // A new message needs a row here as well as its method. The member pointer type gives the
  // handlers one common signature.
  static constexpr struct {
    const char* message;
    Handle handle;
  } kMessages[] = {
      {kGetRegionalListsMessage,
       &PelvaAdblockSettingsHandler::HandleGetRegionalLists},
      {kEnableFilterListMessage,
       &PelvaAdblockSettingsHandler::HandleEnableFilterList},
      {kUpdateFilterListsMessage,
       &PelvaAdblockSettingsHandler::HandleUpdateFilterLists},
      {kGetListSubscriptionsMessage,
       &PelvaAdblockSettingsHandler::HandleGetListSubscriptions},
      {kGetCustomFiltersMessage,
       &PelvaAdblockSettingsHandler::HandleGetCustomFilters},
      {kAddSubscriptionMessage,
       &PelvaAdblockSettingsHandler::HandleAddSubscription},
      {kSetSubscriptionEnabledMessage,
       &PelvaAdblockSettingsHandler::HandleSetSubscriptionEnabled},
      {kUpdateSubscriptionMessage,
       &PelvaAdblockSettingsHandler::HandleUpdateSubscription},
      {kDeleteSubscriptionMessage,
       &PelvaAdblockSettingsHandler::HandleDeleteSubscription},
      {kViewSubscriptionMessage,
       &PelvaAdblockSettingsHandler::HandleViewSubscription},
      {kUpdateCustomFiltersMessage,
       &PelvaAdblockSettingsHandler::HandleUpdateCustomFilters},
  };
  for (const auto& entry : kMessages) {
    // Unretained is sound here because the WebUI owns this handler and is also what runs the
    // callbacks.
    web_ui()->RegisterMessageCallback(
        entry.message,
        base::BindRepeating(entry.handle, base::Unretained(this)));
  }
}

// Observe must not be called while already observing. AllowJavascript runs this on the change from
// disallowed to allowed, and OnJavascriptDisallowed resets the observation, so a page reload can
// start it again.
void PelvaAdblockSettingsHandler::OnJavascriptAllowed() {
  observation_.Observe(service_->subscription_service_manager());
}

void PelvaAdblockSettingsHandler::OnJavascriptDisallowed() {
  observation_.Reset();
}

// RefreshSubscriptionsList fires a listener event, which is not permitted while script calls are
// disallowed, hence the test.
void PelvaAdblockSettingsHandler::OnServiceUpdateEvent() {
  if (IsJavascriptAllowed()) {
    RefreshSubscriptionsList();
  }
}

void PelvaAdblockSettingsHandler::ResolveWith(const base::Value::List& args,
                                              base::Value value) {
  // Has to come before the resolve call, which requires script to be allowed. It runs even when
  // the argument is not a string, so such a message still turns on list events.
  AllowJavascript();
  if (ArgumentIs(args, 0, base::Value::Type::STRING)) {
    ResolveJavascriptCallback(args[0], value);
  }
}

void PelvaAdblockSettingsHandler::HandleGetRegionalLists(
    const base::Value::List& args) {
  ResolveWith(args, base::Value(service_->component_service_manager()
                                    ->GetFilterListsValue()));
}

// Sends the page no answer and does not allow script, unlike the getters.
void PelvaAdblockSettingsHandler::HandleEnableFilterList(
    const base::Value::List& args) {
  pelva::HandleEnableFilterList(service_, args);
}

void PelvaAdblockSettingsHandler::HandleUpdateFilterLists(
    const base::Value::List& args) {
  AllowJavascript();
  if (!ArgumentIs(args, 0, base::Value::Type::STRING)) {
    return;
  }
  // The update finishes after this method returns. The callback id is cloned because `args`
  // belongs to the message, and the weak pointer drops the answer if the handler is gone by then.
  service_->component_service_manager()->UpdateFilterLists(
      base::BindOnce(&PelvaAdblockSettingsHandler::OnFilterListsUpdated,
                     weak_factory_.GetWeakPtr(), args[0].Clone()));
}

void PelvaAdblockSettingsHandler::OnFilterListsUpdated(base::Value callback_id,
                                                       bool success) {
  // The handler can outlive the page's permission: a reload during the update disallows script,
  // and resolving or rejecting would then break a precondition of both calls.
  if (!IsJavascriptAllowed()) {
    return;
  }
  if (success) {
    ResolveJavascriptCallback(callback_id, base::Value());
  } else {
    RejectJavascriptCallback(callback_id, base::Value());
  }
}

void PelvaAdblockSettingsHandler::HandleGetListSubscriptions(
    const base::Value::List& args) {
  ResolveWith(args, base::Value(GetSubscriptions()));
}

void PelvaAdblockSettingsHandler::HandleGetCustomFilters(
    const base::Value::List& args) {
  ResolveWith(args, base::Value(
                        service_->custom_filters_provider()->GetCustomFilters()));
}

// Script is allowed first because the refresh needs it. When CreateSubscription returns false,
// nothing is sent and the page keeps the list it has.
void PelvaAdblockSettingsHandler::HandleAddSubscription(
    const base::Value::List& args) {
  AllowJavascript();
  if (pelva::CreateSubscription(service_, args)) {
    RefreshSubscriptionsList();
  }
}

void PelvaAdblockSettingsHandler::HandleSetSubscriptionEnabled(
    const base::Value::List& args) {
  AllowJavascript();
  if (pelva::EnableSubscription(service_, args)) {
    RefreshSubscriptionsList();
  }
}

// Sends no list itself. The page sees a result when the observed manager reports an update through
// OnServiceUpdateEvent.
void PelvaAdblockSettingsHandler::HandleUpdateSubscription(
    const base::Value::List& args) {
  AllowJavascript();
  pelva::HandleRefreshSubscription(service_, args);
}

// The list is read again after the deletion, so the event carries the state without the removed
// entry.
void PelvaAdblockSettingsHandler::HandleDeleteSubscription(
    const base::Value::List& args) {
  AllowJavascript();
  if (pelva::DeleteSubscription(service_, args)) {
    RefreshSubscriptionsList();
  }
}

// Passes on the page's WebContents along with the arguments, since the shared function has no
// access to this handler's web_ui().
void PelvaAdblockSettingsHandler::HandleViewSubscription(
    const base::Value::List& args) {
  pelva::HandleViewSubscriptionSource(service_, web_ui()->GetWebContents(),
                                      args);
}

void PelvaAdblockSettingsHandler::HandleUpdateCustomFilters(
    const base::Value::List& args) {
  pelva::HandleUpdateCustomFilters(service_, args);
}

base::Value::List PelvaAdblockSettingsHandler::GetSubscriptions() {
  return BuildSettingsSubscriptionList(
      service_->subscription_service_manager()->GetSubscriptions(),
      base::Time::Now());
}

// Sends the whole list rather than a single changed entry, so a repeated event is harmless to a
// page that replaces what it shows.
void PelvaAdblockSettingsHandler::RefreshSubscriptionsList() {
  FireWebUIListener(kOnGetListSubscriptions, GetSubscriptions());
}
