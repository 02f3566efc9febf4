/*
 * Compares a URL's host with a list built from the TESSAL_SEARCH_HOSTS setting on first use and
 * kept for the life of the process.
 */
#include "components/pelva_search/common/pelva_search_utils.h"

#include <algorithm>

#include "base/no_destructor.h"
#include "base/strings/string_split.h"
#include "url/gurl.h"

namespace pelva_search {

namespace {

// Split and sorted once, then searched by halves.
const std::vector<std::string>& AllowedHosts() {
  static const base::NoDestructor<std::vector<std::string>> hosts([] {
    // Blanks around a name are trimmed and empty entries dropped, so "b, ,a" yields "a" and "b".
    std::vector<std::string> hosts =
        base::SplitString(TESSAL_SEARCH_HOSTS, ",", base::TRIM_WHITESPACE,
                          base::SPLIT_WANT_NONEMPTY);
    std::sort(hosts.begin(), hosts.end());
    return hosts;
  }());
  return *hosts;
}

}  // namespace

bool IsAllowedSearchHost(const GURL& url) {
  if (!url.is_valid() || !url.SchemeIs("https")) {
    return false;
  }
  const std::vector<std::string>& hosts = AllowedHosts();
  // The whole host has to match: a subdomain of a listed host is not found.
  return std::binary_search(hosts.begin(), hosts.end(), url.host());
}

const std::vector<std::string>& AllowedSearchHostsForTesting() {
  return AllowedHosts();
}

}  // namespace pelva_search
