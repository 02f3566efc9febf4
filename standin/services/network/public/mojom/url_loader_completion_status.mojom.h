// How a URL load ended: the net error and the sizes moved.
//
// A copyable value.

#ifndef SERVICES_NETWORK_PUBLIC_MOJOM_URL_LOADER_COMPLETION_STATUS_MOJOM_H_
#define SERVICES_NETWORK_PUBLIC_MOJOM_URL_LOADER_COMPLETION_STATUS_MOJOM_H_

#include <stdint.h>

#include "base/time/time.h"

namespace network {

struct URLLoaderCompletionStatus {
  URLLoaderCompletionStatus() = default;
  explicit URLLoaderCompletionStatus(int error_code) : error_code(error_code) {}

  int error_code = 0;
  base::TimeTicks completion_time;
  int64_t encoded_data_length = 0;
  int64_t encoded_body_length = 0;
  int64_t decoded_body_length = 0;
  // The page hides the element whose request this was.
  bool should_collapse_initiator = false;
};

}  // namespace network

#endif  // SERVICES_NETWORK_PUBLIC_MOJOM_URL_LOADER_COMPLETION_STATUS_MOJOM_H_
