/*
 * Turns untrusted page messages into calls on the ad-block service's managers. The functions come
 * in two layers: those taking a message's argument list check it through ArgumentIs() and
 * SubscriptionURLArgument(), and those taking a URL or text do the work with values already
 * checked. No state is kept here; the service is passed in each time. The checks run before the
 * service is touched, so a malformed message changes nothing.
 */
#include "browser/ui/webui/adblock/pelva_adblock_operations.h"

#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/singleton_tabs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"

namespace pelva {

namespace {

double PageTime(base::Time time) {
  return time.is_null() ? 0 : time.InMillisecondsFSinceUnixEpoch();
}

}  // namespace

bool IsSubscriptionURL(const GURL& url) {
  return url.is_valid() && url.SchemeIsHTTPOrHTTPS();
}

bool ArgumentIs(const base::Value::List& args,
                size_t index,
                base::Value::Type type) {
  // The bounds test must stay on the left: indexing a base::Value::List past its end ends the
  // process.
  return index < args.size() && args[index].type() == type;
}

std::optional<GURL> SubscriptionURLArgument(const base::Value::List& args) {
  if (!ArgumentIs(args, 0, base::Value::Type::STRING)) {
    return std::nullopt;
  }
  GURL url(args[0].GetString());
  if (!IsSubscriptionURL(url)) {
    return std::nullopt;
  }
  return url;
}

base::Value::Dict SubscriptionRecord(
    const pelva_palisar::SubscriptionInfo& info) {
  base::Value::Dict record;
  record.Set("subscription_url", info.subscription_url.spec());
  record.Set("enabled", info.enabled);
  record.Set("last_update_attempt", PageTime(info.last_update_attempt));
  record.Set("last_successful_update_attempt",
             PageTime(info.last_successful_update_attempt));
  return record;
}

void UpdateCustomFilters(pelva_palisar::AdBlockService* service,
                         const std::string& text) {
  service->custom_filters_provider()->UpdateCustomFilters(text);
}

void RefreshSubscription(pelva_palisar::AdBlockService* service,
                         const GURL& url) {
  service->subscription_service_manager()->RefreshSubscription(
      url, /*from_ui=*/true);
}

void HandleRefreshSubscription(pelva_palisar::AdBlockService* service,
                               const base::Value::List& args) {
  if (std::optional<GURL> url = SubscriptionURLArgument(args)) {
    RefreshSubscription(service, *url);
  }
}

void ViewSubscriptionSource(pelva_palisar::AdBlockService* service,
                            content::WebContents* page,
                            const GURL& url) {
  // The page's tab may no longer be in a window, and the new tab needs one to open in.
  Browser* browser = chrome::FindBrowserWithTab(page);
  if (!browser) {
    return;
  }
  chrome::ShowSingletonTab(
      browser, service->subscription_service_manager()->GetListTextPath(url));
}

bool CreateSubscription(pelva_palisar::AdBlockService* service,
                        const base::Value::List& args) {
  std::optional<GURL> url = SubscriptionURLArgument(args);
  if (!url) {
    return false;
  }
  service->subscription_service_manager()->CreateSubscription(*url);
  // True means that the arguments passed and the manager was called; it does not say that the list
  // could be fetched.
  return true;
}

bool EnableSubscription(pelva_palisar::AdBlockService* service,
                        const base::Value::List& args) {
  // Checked before the URL so that args[1].GetBool() below cannot meet a missing or non-boolean
  // value.
  if (!ArgumentIs(args, 1, base::Value::Type::BOOLEAN)) {
    return false;
  }
  std::optional<GURL> url = SubscriptionURLArgument(args);
  if (!url) {
    return false;
  }
  service->subscription_service_manager()->EnableSubscription(
      *url, args[1].GetBool());
  return true;
}

bool DeleteSubscription(pelva_palisar::AdBlockService* service,
                        const base::Value::List& args) {
  std::optional<GURL> url = SubscriptionURLArgument(args);
  if (!url) {
    return false;
  }
  service->subscription_service_manager()->DeleteSubscription(*url);
  return true;
}

void HandleEnableFilterList(pelva_palisar::AdBlockService* service,
                            const base::Value::List& args) {
  // Argument 0 is a catalog id and not a URL, so only its type is checked; an unknown id goes on
  // to the component manager as it is.
  if (ArgumentIs(args, 0, base::Value::Type::STRING) &&
      ArgumentIs(args, 1, base::Value::Type::BOOLEAN)) {
    service->component_service_manager()->EnableFilterList(
        args[0].GetString(), args[1].GetBool());
  }
}

void HandleUpdateCustomFilters(pelva_palisar::AdBlockService* service,
                               const base::Value::List& args) {
  // An empty string passes the check, and so replaces the stored filters with no text.
  if (ArgumentIs(args, 0, base::Value::Type::STRING)) {
    UpdateCustomFilters(service, args[0].GetString());
  }
}

void HandleViewSubscriptionSource(pelva_palisar::AdBlockService* service,
                                  content::WebContents* page,
                                  const base::Value::List& args) {
  if (std::optional<GURL> url = SubscriptionURLArgument(args)) {
    ViewSubscriptionSource(service, page, *url);
  }
}

}  // namespace pelva
