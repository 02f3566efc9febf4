// Runs the de-AMP page tests over arbitrary bodies: the AMP marker, the
// canonical link and the chain comparison with the link found. Each must
// answer without crashing, whatever bytes a server sends.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/logging.h"
#include "components/de_amp/browser/de_amp_body_handler.h"
#include "url/gurl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    logging::SetMinLogLevel(logging::LOGGING_FATAL);
    return true;
  }();
  (void)quiet;
  const std::string_view body(reinterpret_cast<const char*>(data),
                              std::min(size, de_amp::kMaxBytesToCheck));
  de_amp::IsAmpPage(body);
  auto target = de_amp::FindCanonicalAmpUrl(body);
  if (target.has_value()) {
    const GURL url(*target);
    de_amp::ChainContainsUrl({*target, std::string(body.substr(0, 64))}, url);
  }
  return 0;
}
