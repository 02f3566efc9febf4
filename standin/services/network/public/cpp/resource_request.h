// A request that a URL loader is asked to start: what the request pipeline
// reads and rewrites. Only the fields the system uses.
//
// A copyable value.

#ifndef SERVICES_NETWORK_PUBLIC_CPP_RESOURCE_REQUEST_H_
#define SERVICES_NETWORK_PUBLIC_CPP_RESOURCE_REQUEST_H_

#include <string>

#include "net/http/http_request_headers.h"
#include "url/gurl.h"

namespace network {

struct ResourceRequest {
  std::string method = "GET";
  GURL url;
  net::HttpRequestHeaders headers;
};

}  // namespace network

#endif  // SERVICES_NETWORK_PUBLIC_CPP_RESOURCE_REQUEST_H_
