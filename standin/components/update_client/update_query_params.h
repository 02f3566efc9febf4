// The extra HTTP headers of an update-check request.
//
//   auto headers = BuildUpdateCheckRequestHeaders("prod", version, ids, true);
//
// Threading: any.

#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_QUERY_PARAMS_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_QUERY_PARAMS_H_

#include <map>
#include <string>
#include <vector>

#include "base/version.h"

namespace update_client {

inline constexpr char kHeaderUpdater[] = "X-Goog-Update-Updater";
inline constexpr char kHeaderInteractivity[] = "X-Goog-Update-Interactivity";
inline constexpr char kHeaderAppId[] = "X-Goog-Update-AppId";
// The most ids the app-id header lists; the body still names all of them.
inline constexpr size_t kMaxAppIdsInHeader = 30;

using RequestHeaders = std::map<std::string, std::string>;
using RequestHeadersBuilder =
    RequestHeaders (*)(const std::string& prod_id,
                       const base::Version& browser_version,
                       const std::vector<std::string>& ids,
                       bool is_foreground);

// The headers of a check: "<prod>-<version>", "fg" / "bg" and the first 30
// ids joined by ",". The embedder may add to them (SetRequestHeadersBuilder).
RequestHeaders BuildUpdateCheckRequestHeaders(
    const std::string& prod_id,
    const base::Version& browser_version,
    const std::vector<std::string>& ids,
    bool is_foreground);

// The builder each check calls: the embedder's when set, else the one above.
// REQUIRES: set before the first check, on the main thread.
void SetRequestHeadersBuilder(RequestHeadersBuilder builder);
RequestHeadersBuilder GetRequestHeadersBuilder();

}  // namespace update_client

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_QUERY_PARAMS_H_
