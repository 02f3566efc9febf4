// The update-check wire form of this update client: the request it posts and
// the response it reads (both JSON; protocol.md beside this file describes
// them). Every member of a response is type-checked: a response that is not
// exactly of that shape is refused whole.
//
//   std::string body = BuildUpdateCheckRequest(*context, ids, attributes);
//   auto results = ParseUpdateCheckResponse(response_text);
//
// Threading: pure functions.

#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_PROTOCOL_PARSER_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_PROTOCOL_PARSER_H_

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/types/expected.h"
#include "url/gurl.h"

namespace update_client {

struct UpdateContext;

struct ProtocolParser {
  // One application's answer.
  struct Result {
    Result();
    Result(const Result&);
    Result& operator=(const Result&);
    ~Result();

    std::string extension_id;
    // "ok" (an update: the fields below are set), "noupdate", or an error
    // text of the server's.
    std::string status;
    std::string manifest_version;
    GURL crx_url;
    // 64 lower-case hex digits.
    std::string hash_sha256;
    int64_t size = 0;
  };

  struct Results {
    Results();
    Results(const Results&);
    Results& operator=(const Results&);
    ~Results();

    // -1: not present.
    int daystart_elapsed_seconds = -1;
    int daystart_elapsed_days = -1;
    std::vector<Result> list;
  };
};

// Limits of a response. Past them the response is refused.
inline constexpr size_t kMaxUpdateCheckResponseBytes = 1 << 20;
inline constexpr size_t kMaxUpdateCheckResponseApps = 1000;
inline constexpr int64_t kMaxPackageBytes = 256 << 20;

// The request body of a check of `ids` (each found in `context`).
std::string BuildUpdateCheckRequest(
    const UpdateContext& context,
    const std::vector<std::string>& ids,
    const std::map<std::string, std::string>& attributes);

// The results of a response, or why it was refused.
base::expected<ProtocolParser::Results, std::string> ParseUpdateCheckResponse(
    std::string_view json);

// The retry-after seconds of a Retry-After header value (whole seconds,
// capped at a day); 0 when absent or not a number.
int ParseRetryAfterSeconds(std::string_view value);

}  // namespace update_client

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_PROTOCOL_PARSER_H_
