/*
 * Adds the service key to the request headers that the update client builds itself. One function
 * looks up the build's key and passes it to the other, which does the work, so a caller can follow
 * the same path with a key of its own.
 */
#include "components/pelva_component_updater/browser/update_check_request_headers.h"

#include "components/static_redirect_helper/pelva_service_key_helper.h"

namespace pelva_component_updater {

update_client::RequestHeaders BuildUpdateCheckRequestHeaders(
    const std::string& prod_id,
    const base::Version& browser_version,
    const std::vector<std::string>& ids,
    bool is_foreground) {
  return BuildUpdateCheckRequestHeadersWithKey(
      GetPelvaServiceKey(), prod_id, browser_version, ids, is_foreground);
}

update_client::RequestHeaders BuildUpdateCheckRequestHeadersWithKey(
    const std::string& service_key,
    const std::string& prod_id,
    const base::Version& browser_version,
    const std::vector<std::string>& ids,
    bool is_foreground) {
  update_client::RequestHeaders headers =
      update_client::BuildUpdateCheckRequestHeaders(prod_id, browser_version,
                                                    ids, is_foreground);
  // Assignment by name leaves one entry for the key, replacing a value already there.
  headers[kPelvaServiceKeyHeader] = service_key;
  return headers;
}

}  // namespace pelva_component_updater
