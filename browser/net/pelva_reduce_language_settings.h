// Hosts whose pages keep the platform's Accept-Language: a loyalty-rewards
// site, a software vendor's account login and one retailer (bare and www).
// Settings of the build; kept sorted, as the lookup is a binary search.

#ifndef BROWSER_NET_PELVA_REDUCE_LANGUAGE_SETTINGS_H_
#define BROWSER_NET_PELVA_REDUCE_LANGUAGE_SETTINGS_H_

#include <string_view>

namespace pelva {

inline constexpr std::string_view kReduceLanguageExceptionHosts[] = {
    "login.accounts.example",
    "retailer.example",
    "rewards.example",
    "www.retailer.example",
};

}  // namespace pelva

#endif  // BROWSER_NET_PELVA_REDUCE_LANGUAGE_SETTINGS_H_
