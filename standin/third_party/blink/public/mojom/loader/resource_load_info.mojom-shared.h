// The platform's kinds of loaded resource, with the platform's values.

#ifndef THIRD_PARTY_BLINK_PUBLIC_MOJOM_LOADER_RESOURCE_LOAD_INFO_MOJOM_SHARED_H_
#define THIRD_PARTY_BLINK_PUBLIC_MOJOM_LOADER_RESOURCE_LOAD_INFO_MOJOM_SHARED_H_

#include <cstdint>

namespace blink::mojom {

// The values are explicit and have a gap: 18 names no enumerator, so a number from 0 to kMaxValue
// isn't necessarily a valid type.
enum class ResourceType : int32_t {
  kMainFrame = 0,
  kSubFrame = 1,
  kStylesheet = 2,
  kScript = 3,
  kImage = 4,
  kFontResource = 5,
  kSubResource = 6,
  kObject = 7,
  kMedia = 8,
  kWorker = 9,
  kSharedWorker = 10,
  kPrefetch = 11,
  kFavicon = 12,
  kXhr = 13,
  kPing = 14,
  kServiceWorker = 15,
  kCspReport = 16,
  kPluginResource = 17,
  kNavigationPreloadMainFrame = 19,
  kNavigationPreloadSubFrame = 20,
  kJson = 21,
  // An alias, not another kind; it must move when a higher value is added.
  kMaxValue = kJson,
};

}  // namespace blink::mojom

#endif  // THIRD_PARTY_BLINK_PUBLIC_MOJOM_LOADER_RESOURCE_LOAD_INFO_MOJOM_SHARED_H_
