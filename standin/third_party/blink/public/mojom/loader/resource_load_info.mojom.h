// What the platform reports of a finished resource load: where it ended up
// after redirects, what it was for and how many bytes it took.

#ifndef THIRD_PARTY_BLINK_PUBLIC_MOJOM_LOADER_RESOURCE_LOAD_INFO_MOJOM_H_
#define THIRD_PARTY_BLINK_PUBLIC_MOJOM_LOADER_RESOURCE_LOAD_INFO_MOJOM_H_

#include <cstdint>

#include "services/network/public/mojom/fetch_api.mojom-shared.h"
#include "third_party/blink/public/mojom/loader/resource_load_info.mojom-shared.h"
#include "url/gurl.h"

namespace blink::mojom {

struct ResourceLoadInfo {
  // After redirects.
  GURL final_url;
  network::mojom::RequestDestination request_destination =
      network::mojom::RequestDestination::kEmpty;
  // The body as it arrived (before decoding), and everything received
  // (headers included).
  int64_t raw_body_bytes = 0;
  int64_t total_received_bytes = 0;
};

}  // namespace blink::mojom

#endif  // THIRD_PARTY_BLINK_PUBLIC_MOJOM_LOADER_RESOURCE_LOAD_INFO_MOJOM_H_
