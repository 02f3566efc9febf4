// The head of a response that a URL loader hands its client: the fields the
// system sets or reads.
//
// A copyable value; the headers are shared by reference count.

#ifndef SERVICES_NETWORK_PUBLIC_MOJOM_URL_RESPONSE_HEAD_MOJOM_H_
#define SERVICES_NETWORK_PUBLIC_MOJOM_URL_RESPONSE_HEAD_MOJOM_H_

#include <stdint.h>

#include <string>

#include "base/memory/scoped_refptr.h"
#include "net/http/http_response_headers.h"

namespace network::mojom {

struct URLResponseHead {
  std::string mime_type;
  std::string charset;
  scoped_refptr<net::HttpResponseHeaders> headers;
  int64_t content_length = -1;
  int64_t encoded_data_length = -1;
};

}  // namespace network::mojom

#endif  // SERVICES_NETWORK_PUBLIC_MOJOM_URL_RESPONSE_HEAD_MOJOM_H_
