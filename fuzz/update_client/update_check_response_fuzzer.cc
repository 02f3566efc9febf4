// Feeds arbitrary bytes to the update-check response parser. What it accepts
// must hold the shape the update client relies on.

#include <stddef.h>
#include <stdint.h>

#include <string_view>

#include "base/check.h"
#include "base/version.h"
#include "components/update_client/protocol_parser.h"

// Hands the same bytes to both parsers. The retry-after parse only has to return, while the
// update-check parse either gives a non-empty error, which ends the run, or a list whose size and
// entries are then checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  update_client::ParseRetryAfterSeconds(text);
  auto results = update_client::ParseUpdateCheckResponse(text);
  if (!results.has_value()) {
    CHECK(!results.error().empty());
    return 0;
  }
  CHECK_LE(results->list.size(), update_client::kMaxUpdateCheckResponseApps);
  for (const update_client::ProtocolParser::Result& result : results->list) {
    CHECK_EQ(result.extension_id.size(), 32u);
    // The version, URL, hash and size are required only of an entry with this status.
    if (result.status == "ok") {
      CHECK(base::Version(result.manifest_version).IsValid());
      CHECK(result.crx_url.SchemeIsHTTPOrHTTPS());
      // A SHA-256 digest has 32 bytes, so its hex text has 64 digits.
      CHECK_EQ(result.hash_sha256.size(), 64u);
      CHECK_GT(result.size, 0);
      CHECK_LE(result.size, update_client::kMaxPackageBytes);
    }
  }
  return 0;
}
