/*
 * Builds the extra headers of an update check and holds the process-wide pointer through which the
 * embedder can replace that builder; null selects the built-in one.
 */
#include "components/update_client/update_query_params.h"

#include <algorithm>

namespace update_client {

namespace {
RequestHeadersBuilder g_builder = nullptr;
}  // namespace

RequestHeaders BuildUpdateCheckRequestHeaders(
    const std::string& prod_id,
    const base::Version& browser_version,
    const std::vector<std::string>& ids,
    bool is_foreground) {
  std::string app_ids;
  // With 35 ids only the first 30 are joined; an empty list gives an empty header value.
  const size_t count = std::min(ids.size(), kMaxAppIdsInHeader);
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) {
      app_ids += ',';
    }
    app_ids += ids[i];
  }
  return {
      {kHeaderUpdater, prod_id + "-" + browser_version.GetString()},
      {kHeaderInteractivity, is_foreground ? "fg" : "bg"},
      {kHeaderAppId, app_ids},
  };
}

void SetRequestHeadersBuilder(RequestHeadersBuilder builder) {
  g_builder = builder;
}

RequestHeadersBuilder GetRequestHeadersBuilder() {
  return g_builder ? g_builder : &BuildUpdateCheckRequestHeaders;
}

}  // namespace update_client
