// What the filter-list page and the settings page's filter-list section
// share: the check of a subscription URL sent by a page, and the operations
// both run on the ad-block service.
//
//   if (std::optional<GURL> url = pelva::SubscriptionURLArgument(args))
//     pelva::RefreshSubscription(service, *url);
//
// Threading: the UI thread. `service` outlives each call.

#ifndef BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_OPERATIONS_H_
#define BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_OPERATIONS_H_

#include <optional>
#include <string>

#include "base/values.h"
#include "url/gurl.h"

namespace content {
class WebContents;
}

namespace pelva_palisar {
class AdBlockService;
struct SubscriptionInfo;
}

// The messages of the filter-list page and the settings section.
inline constexpr char kEnableFilterListMessage[] =
    "pelva_adblock.enableFilterList";
inline constexpr char kGetCustomFiltersMessage[] =
    "pelva_adblock.getCustomFilters";
inline constexpr char kGetRegionalListsMessage[] =
    "pelva_adblock.getRegionalLists";
inline constexpr char kGetListSubscriptionsMessage[] =
    "pelva_adblock.getListSubscriptions";
inline constexpr char kUpdateCustomFiltersMessage[] =
    "pelva_adblock.updateCustomFilters";
inline constexpr char kSubmitNewSubscriptionMessage[] =
    "pelva_adblock.submitNewSubscription";
inline constexpr char kSetSubscriptionEnabledMessage[] =
    "pelva_adblock.setSubscriptionEnabled";
inline constexpr char kDeleteSubscriptionMessage[] =
    "pelva_adblock.deleteSubscription";
inline constexpr char kRefreshSubscriptionMessage[] =
    "pelva_adblock.refreshSubscription";
inline constexpr char kViewSubscriptionSourceMessage[] =
    "pelva_adblock.viewSubscriptionSource";
inline constexpr char kUpdateFilterListsMessage[] =
    "pelva_adblock.updateFilterLists";
inline constexpr char kAddSubscriptionMessage[] =
    "pelva_adblock.addSubscription";
inline constexpr char kUpdateSubscriptionMessage[] =
    "pelva_adblock.updateSubscription";
inline constexpr char kViewSubscriptionMessage[] =
    "pelva_adblock.viewSubscription";
// The page functions and the settings event that carry answers.
inline constexpr char kOnGetCustomFilters[] = "pelva_adblock.onGetCustomFilters";
inline constexpr char kOnGetRegionalLists[] = "pelva_adblock.onGetRegionalLists";
inline constexpr char kOnGetListSubscriptions[] =
    "pelva_adblock.onGetListSubscriptions";

namespace pelva {

// Whether a page may subscribe to, or otherwise name, `url`: a valid http or
// https URL. The download service fetches what it is given, so a page must
// not make it read "file:" or any other scheme.
bool IsSubscriptionURL(const GURL& url);

// Whether a message has an argument `index` of `type`.
bool ArgumentIs(const base::Value::List& args,
                size_t index,
                base::Value::Type type);

// A message's argument 0 as a subscription URL: a string that parses to a
// URL that IsSubscriptionURL() accepts; nullopt otherwise or without one.
std::optional<GURL> SubscriptionURLArgument(const base::Value::List& args);

// The keys both pages' subscription entries start with: "subscription_url",
// "enabled", and the two attempt times in page time (milliseconds since the
// Unix epoch; 0 for never).
base::Value::Dict SubscriptionRecord(const pelva_palisar::SubscriptionInfo& info);

// The steps both filter-list handlers take for their messages, once the
// handler has allowed script calls where it must. Each checks the message's
// arguments (argument 0 a string; for EnableSubscription argument 1 a
// boolean; then a subscription URL) and does nothing when they fail; the
// subscription steps say whether they changed anything, so that the handler
// sends its list again.
[[nodiscard]] bool CreateSubscription(pelva_palisar::AdBlockService* service,
                                      const base::Value::List& args);
[[nodiscard]] bool EnableSubscription(pelva_palisar::AdBlockService* service,
                                      const base::Value::List& args);
[[nodiscard]] bool DeleteSubscription(pelva_palisar::AdBlockService* service,
                                      const base::Value::List& args);
// "enableFilterList": a catalog list's uuid and whether it is on.
void HandleEnableFilterList(pelva_palisar::AdBlockService* service,
                            const base::Value::List& args);
// "updateCustomFilters": the whole text.
void HandleUpdateCustomFilters(pelva_palisar::AdBlockService* service,
                               const base::Value::List& args);
// "viewSubscriptionSource" (settings: "viewSubscription").
void HandleViewSubscriptionSource(pelva_palisar::AdBlockService* service,
                                  content::WebContents* page,
                                  const base::Value::List& args);

// Stores `text` as the whole custom filter text and rebuilds the engine.
void UpdateCustomFilters(pelva_palisar::AdBlockService* service,
                         const std::string& text);

// Downloads `url`'s list again, marked as asked for by the user, when the
// download manager is there and takes downloads; nothing otherwise.
void RefreshSubscription(pelva_palisar::AdBlockService* service,
                         const GURL& url);

// The messages "refreshSubscription" and "updateSubscription": argument 0
// as a subscription URL, then RefreshSubscription(). Answers nothing.
void HandleRefreshSubscription(pelva_palisar::AdBlockService* service,
                               const base::Value::List& args);

// Opens the stored copy of `url`'s list in the window of `page`'s tab,
// reusing a tab that shows it; nothing when no window holds the tab.
void ViewSubscriptionSource(pelva_palisar::AdBlockService* service,
                            content::WebContents* page,
                            const GURL& url);

}  // namespace pelva

#endif  // BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_OPERATIONS_H_
