// Content types come from pages: any bytes must give one of the three
// answers, with the VP9/AV1 feature off and on.

#include <stddef.h>
#include <stdint.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/feature_list.h"
#include "platform/mac/third_party/blink/renderer/core/html/media/html_media_element.h"
#include "platform/mac/third_party/blink/renderer/modules/media_capabilities/media_capabilities.h"

namespace {

void Query(std::string_view content_type) {
  std::string answer = blink::HTMLMediaElement::canPlayType(content_type);
  if (answer != "" && answer != "probably" && answer != "maybe") {
    abort();
  }
  blink::MediaCapabilities::decodingInfo({std::string(content_type)});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // The first byte picks the feature state, so both gates are explored.
  bool enable = size > 0 && (data[0] & 1);
  if (size > 0) {
    input.remove_prefix(1);
  }
  auto features = std::make_unique<base::FeatureList>();
  features->InitFromCommandLine(enable ? "TessalSoftwareVp9Av1" : "", "");
  std::unique_ptr<base::FeatureList> previous =
      base::FeatureList::ClearInstanceForTesting();
  base::FeatureList::SetInstance(std::move(features));
  Query(input);
  base::FeatureList::ClearInstanceForTesting();
  base::FeatureList::RestoreInstanceForTesting(std::move(previous));
  return 0;
}
