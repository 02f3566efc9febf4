// What a request's result is for, as the page's fetch says (the platform's
// request destination), with the kinds the browser's code tells apart.

#ifndef STANDIN_SERVICES_NETWORK_PUBLIC_MOJOM_FETCH_API_MOJOM_SHARED_H_
#define STANDIN_SERVICES_NETWORK_PUBLIC_MOJOM_FETCH_API_MOJOM_SHARED_H_

#include <cstdint>

namespace network::mojom {

enum class RequestDestination : int32_t {
  kEmpty = 0,
  kAudio,
  kDocument,
  kEmbed,
  kFont,
  kFrame,
  kIframe,
  kImage,
  kManifest,
  kObject,
  kScript,
  kStyle,
  kTrack,
  kVideo,
  kWorker,
};

}  // namespace network::mojom

#endif  // STANDIN_SERVICES_NETWORK_PUBLIC_MOJOM_FETCH_API_MOJOM_SHARED_H_
