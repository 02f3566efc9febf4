// The query filter: drops known tracking parameters (advertising click ids,
// mail-campaign ids, share-tracking tokens) from a URL's query.
//
//   std::optional<GURL> clean = query_filter::ApplyQueryFilter(url);
//   if (clean) Redirect(*clean);
//
// Pure functions on the caller's thread; the few tables are constant.

#ifndef COMPONENTS_QUERY_FILTER_QUERY_FILTER_H_
#define COMPONENTS_QUERY_FILTER_QUERY_FILTER_H_

#include <optional>
#include <string_view>

class GURL;

namespace query_filter {

// `url` without its tracking parameters, or nothing when it has no query, an
// empty one, or none was removed. Remaining parameters keep their order and
// exact text; an emptied query loses its "?". Allocates the new URL only.
std::optional<GURL> ApplyQueryFilter(const GURL& url);

// ApplyQueryFilter for a GET request with a query that does not stay within
// one site: nothing for internal redirects, redirects within a site and
// requests a page makes to its own site. Invalid `initiator_url` or
// `redirect_source_url` mean absent.
std::optional<GURL> MaybeApplyQueryStringFilter(const GURL& initiator_url,
                                                const GURL& redirect_source_url,
                                                const GURL& request_url,
                                                std::string_view request_method,
                                                bool internal_redirect);

}  // namespace query_filter

#endif  // COMPONENTS_QUERY_FILTER_QUERY_FILTER_H_
