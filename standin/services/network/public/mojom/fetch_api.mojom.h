// Fetch vocabulary a request carries: its destination (in the shared
// header) and its credentials mode.
//
// Threading: values.

#ifndef SERVICES_NETWORK_PUBLIC_MOJOM_FETCH_API_MOJOM_H_
#define SERVICES_NETWORK_PUBLIC_MOJOM_FETCH_API_MOJOM_H_

#include "services/network/public/mojom/fetch_api.mojom-shared.h"

namespace network::mojom {

// Whether cookies and authentication go with a request.
enum class CredentialsMode {
  kOmit = 0,
  kSameOrigin = 1,
  kInclude = 2,
};

}  // namespace network::mojom

#endif  // SERVICES_NETWORK_PUBLIC_MOJOM_FETCH_API_MOJOM_H_
