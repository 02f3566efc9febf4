// The profile's proxy preference: a dictionary with "mode" ("direct",
// "auto_detect", "pac_script", "fixed_servers" or "system"), "pac_url",
// "pac_mandatory" and "server" (the rules of ProxyConfig::ProxyRules).

#ifndef COMPONENTS_PROXY_CONFIG_PROXY_CONFIG_PREF_NAMES_H_
#define COMPONENTS_PROXY_CONFIG_PROXY_CONFIG_PREF_NAMES_H_

namespace proxy_config::prefs {

inline constexpr char kProxy[] = "proxy";

}  // namespace proxy_config::prefs

#endif  // COMPONENTS_PROXY_CONFIG_PROXY_CONFIG_PREF_NAMES_H_
