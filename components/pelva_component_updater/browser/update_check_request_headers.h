// The headers of every component update check: the platform's three and
// the service key, by which the product's component endpoint admits the
// browser.
//
//   update_client::SetRequestHeadersBuilder(&BuildUpdateCheckRequestHeaders);
//
// Threading: any.

#ifndef COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_UPDATE_CHECK_REQUEST_HEADERS_H_
#define COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_UPDATE_CHECK_REQUEST_HEADERS_H_

#include <string>
#include <vector>

#include "base/version.h"
#include "components/update_client/update_query_params.h"

namespace pelva_component_updater {

// With this build's service key (GetPelvaServiceKey()).
update_client::RequestHeaders BuildUpdateCheckRequestHeaders(
    const std::string& prod_id,
    const base::Version& browser_version,
    const std::vector<std::string>& ids,
    bool is_foreground);

// The same with `service_key` in the key's place.
update_client::RequestHeaders BuildUpdateCheckRequestHeadersWithKey(
    const std::string& service_key,
    const std::string& prod_id,
    const base::Version& browser_version,
    const std::vector<std::string>& ids,
    bool is_foreground);

}  // namespace pelva_component_updater

#endif  // COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_UPDATE_CHECK_REQUEST_HEADERS_H_
