#include "browser/ui/webui/settings/pelva_adblock_settings_handler.h"

#include <optional>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/ui/webui/adblock/pelva_adblock_operations.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "content/public/browser/web_ui.h"
#include "ui/base/l10n/time_format.h"
#include "url/gurl.h"

namespace {

using pelva::ArgumentIs;
constexpr base::Value::Type kString = base::Value::Type::STRING;
constexpr base::Value::Type kBool = base::Value::Type::BOOLEAN;

}  // namespace

base::Value::List BuildSettingsSubscriptionList(
    const std::vector<pelva_palisar::SubscriptionInfo>& subscriptions,
    base::Time now) {
  base::Value::List list;
  for (const pelva_palisar::SubscriptionInfo& info : subscriptions) {
    base::Value::Dict entry = pelva::SubscriptionRecord(info);
    entry.Set("last_updated_pretty_text",
              base::UTF16ToUTF8(ui::TimeFormat::Simple(
                  ui::TimeFormat::FORMAT_ELAPSED, ui::TimeFormat::LENGTH_LONG,
                  now - info.last_successful_update_attempt)));
    if (info.homepage) {
      entry.Set("homepage", *info.homepage);
    }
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

void PelvaAdblockSettingsHandler::RegisterMessages() {
  if (!service_) {
    return;
  }
  using Handle =
      void (PelvaAdblockSettingsHandler::*)(const base::Value::List&);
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
    web_ui()->RegisterMessageCallback(
        entry.message,
        base::BindRepeating(entry.handle, base::Unretained(this)));
  }
}

void PelvaAdblockSettingsHandler::OnJavascriptAllowed() {
  observation_.Observe(service_->subscription_service_manager());
}

void PelvaAdblockSettingsHandler::OnJavascriptDisallowed() {
  observation_.Reset();
}

void PelvaAdblockSettingsHandler::OnServiceUpdateEvent() {
  if (IsJavascriptAllowed()) {
    RefreshSubscriptionsList();
  }
}

void PelvaAdblockSettingsHandler::HandleGetRegionalLists(
    const base::Value::List& args) {
  AllowJavascript();
  if (!ArgumentIs(args, 0, kString)) {
    return;
  }
  ResolveJavascriptCallback(
      args[0],
      base::Value(service_->component_service_manager()->GetFilterListsValue()));
}

void PelvaAdblockSettingsHandler::HandleEnableFilterList(
    const base::Value::List& args) {
  if (!ArgumentIs(args, 0, kString) || !ArgumentIs(args, 1, kBool)) {
    return;
  }
  service_->component_service_manager()->EnableFilterList(args[0].GetString(),
                                                          args[1].GetBool());
}

void PelvaAdblockSettingsHandler::HandleUpdateFilterLists(
    const base::Value::List& args) {
  AllowJavascript();
  if (!ArgumentIs(args, 0, kString)) {
    return;
  }
  service_->component_service_manager()->UpdateFilterLists(
      base::BindOnce(&PelvaAdblockSettingsHandler::OnFilterListsUpdated,
                     weak_factory_.GetWeakPtr(), args[0].Clone()));
}

void PelvaAdblockSettingsHandler::OnFilterListsUpdated(base::Value callback_id,
                                                       bool success) {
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
  AllowJavascript();
  if (!ArgumentIs(args, 0, kString)) {
    return;
  }
  ResolveJavascriptCallback(args[0], base::Value(GetSubscriptions()));
}

void PelvaAdblockSettingsHandler::HandleGetCustomFilters(
    const base::Value::List& args) {
  AllowJavascript();
  if (!ArgumentIs(args, 0, kString)) {
    return;
  }
  ResolveJavascriptCallback(
      args[0],
      base::Value(service_->custom_filters_provider()->GetCustomFilters()));
}

void PelvaAdblockSettingsHandler::HandleAddSubscription(
    const base::Value::List& args) {
  AllowJavascript();
  std::optional<GURL> url = pelva::SubscriptionURLArgument(args);
  if (!url) {
    return;
  }
  service_->subscription_service_manager()->CreateSubscription(*url);
  RefreshSubscriptionsList();
}

void PelvaAdblockSettingsHandler::HandleSetSubscriptionEnabled(
    const base::Value::List& args) {
  AllowJavascript();
  if (!ArgumentIs(args, 0, kString) || !ArgumentIs(args, 1, kBool)) {
    return;
  }
  std::optional<GURL> url = pelva::SubscriptionURLArgument(args);
  if (!url) {
    return;
  }
  service_->subscription_service_manager()->EnableSubscription(
      *url, args[1].GetBool());
  RefreshSubscriptionsList();
}

void PelvaAdblockSettingsHandler::HandleUpdateSubscription(
    const base::Value::List& args) {
  AllowJavascript();
  pelva::HandleRefreshSubscription(service_, args);
}

void PelvaAdblockSettingsHandler::HandleDeleteSubscription(
    const base::Value::List& args) {
  AllowJavascript();
  std::optional<GURL> url = pelva::SubscriptionURLArgument(args);
  if (!url) {
    return;
  }
  service_->subscription_service_manager()->DeleteSubscription(*url);
  RefreshSubscriptionsList();
}

void PelvaAdblockSettingsHandler::HandleViewSubscription(
    const base::Value::List& args) {
  if (std::optional<GURL> url = pelva::SubscriptionURLArgument(args)) {
    pelva::ViewSubscriptionSource(service_, web_ui()->GetWebContents(), *url);
  }
}

void PelvaAdblockSettingsHandler::HandleUpdateCustomFilters(
    const base::Value::List& args) {
  if (ArgumentIs(args, 0, kString)) {
    pelva::UpdateCustomFilters(service_, args[0].GetString());
  }
}

base::Value::List PelvaAdblockSettingsHandler::GetSubscriptions() {
  return BuildSettingsSubscriptionList(
      service_->subscription_service_manager()->GetSubscriptions(),
      base::Time::Now());
}

void PelvaAdblockSettingsHandler::RefreshSubscriptionsList() {
  FireWebUIListener(kOnGetListSubscriptions, GetSubscriptions());
}
