/*
 * Turns a proxy rule string into ProxyRules: the string is cut at semicolons, and an item either
 * gives one list for every scheme or assigns a list to one scheme. The first item settles which
 * form holds, and items of the other form are skipped.
 */
#include "net/proxy_resolution/proxy_config.h"

#include <utility>

#include "base/strings/string_split.h"
#include "base/strings/string_util.h"

namespace {

std::vector<std::string> SplitServers(std::string_view list) {
  return base::SplitString(list, ",", base::TRIM_WHITESPACE,
                           base::SPLIT_WANT_NONEMPTY);
}

}  // namespace

namespace net {

void ProxyConfig::ProxyRules::ParseFromString(std::string_view rules) {
  *this = ProxyRules();
  const std::vector<std::string> items = base::SplitString(
      rules, ";", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY);
  for (const std::string& item : items) {
    const size_t equals = item.find('=');
    if (equals == std::string::npos) {
      // Only the first item can set the single list: "a:80;b:81" keeps a:80 and drops b:81.
      if (type == Type::EMPTY) {
        type = Type::PROXY_LIST;
        single_proxies = SplitServers(item);
      }
      continue;
    }
    if (type == Type::PROXY_LIST) {
      continue;
    }
    // Set before the scheme is looked at, so an unknown scheme stores no servers yet leaves
    // empty() false.
    type = Type::PROXY_LIST_PER_SCHEME;
    const std::string scheme = base::ToLowerASCII(
        base::TrimWhitespaceASCII(item.substr(0, equals), base::TRIM_ALL));
    std::vector<std::string> servers = SplitServers(item.substr(equals + 1));
    if (scheme == "http") {
      proxies_for_http = std::move(servers);
    } else if (scheme == "https") {
      proxies_for_https = std::move(servers);
    } else if (scheme == "ftp") {
      proxies_for_ftp = std::move(servers);
    } else if (scheme == "socks") {
      fallback_proxies = std::move(servers);
    }
  }
}

}  // namespace net
