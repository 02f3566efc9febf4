// Which pages belong to the system's search service: only they get the
// search page API (in pages and in service workers), and the browser binds
// its hosts only for them.
//
//   if (pelva_search::IsAllowedSearchHost(frame_url)) { ... }
//
// The host names are a setting (the CMake cache variable
// TESSAL_SEARCH_HOSTS); no logic depends on them.
//
// Threading: any thread.

#ifndef COMPONENTS_PELVA_SEARCH_COMMON_PELVA_SEARCH_UTILS_H_
#define COMPONENTS_PELVA_SEARCH_COMMON_PELVA_SEARCH_UTILS_H_

#include <string>
#include <vector>

class GURL;

namespace pelva_search {

// Whether `url` is valid, https, and its host is one of the service's hosts
// exactly. Port, path and query are not looked at.
bool IsAllowedSearchHost(const GURL& url);

// The service's host names, sorted.
const std::vector<std::string>& AllowedSearchHostsForTesting();

}  // namespace pelva_search

#endif  // COMPONENTS_PELVA_SEARCH_COMMON_PELVA_SEARCH_UTILS_H_
