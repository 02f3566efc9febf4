// The factory through which the browser's own requests reach the network.
// This one fetches with libcurl: http and https only, at most 5 redirects
// (http and https only), a 30 s connect and a 5 min total time limit.
//
//   scoped_refptr<SharedURLLoaderFactory> factory =
//       SharedURLLoaderFactory::Create();
//   loader->DownloadToString(factory.get(), std::move(done), kMaxBytes);
//
// Threading: shared by reference count; FetchBlocking() runs on any
// sequence that may block, several at a time.

#ifndef SERVICES_NETWORK_PUBLIC_CPP_SHARED_URL_LOADER_FACTORY_H_
#define SERVICES_NETWORK_PUBLIC_CPP_SHARED_URL_LOADER_FACTORY_H_

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "net/http/http_response_headers.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"

namespace network {

// The net error of a libcurl result code.
int NetErrorFromCurlCode(int curl_code);

class SharedURLLoaderFactory
    : public base::RefCountedThreadSafe<SharedURLLoaderFactory> {
 public:
  struct Fetch {
    ResourceRequest request;
    std::string upload_body;
    std::string upload_content_type;
    size_t max_body_size = 0;
    // For a URL loader: redirects are not followed, and any status answers
    // net::OK with its headers and body.
    bool raw_response = false;
    // curl "HOST:PORT:CONNECT-HOST:CONNECT-PORT" entries: where a
    // connection to HOST:PORT really goes.
    std::vector<std::string> connect_to;
    // Trust anchors (PEM) in place of the system's, for tests' own
    // certificates; empty: the system's.
    std::string ca_certificates;
    // Set from another thread to abort the transfer (net::ERR_ABORTED).
    const std::atomic<bool>* cancelled = nullptr;
  };
  struct FetchResult {
    FetchResult();
    FetchResult(FetchResult&&);
    FetchResult& operator=(FetchResult&&);
    ~FetchResult();

    // net::OK only for a 2xx answer whose body fits (any answer for a raw
    // response).
    int net_error = 0;
    // The last response's headers; null when none arrived.
    scoped_refptr<net::HttpResponseHeaders> headers;
    std::string body;
  };

  static scoped_refptr<SharedURLLoaderFactory> Create();

  SharedURLLoaderFactory(const SharedURLLoaderFactory&) = delete;
  SharedURLLoaderFactory& operator=(const SharedURLLoaderFactory&) = delete;

  // Blocks until the response ends. A header name or value holding CR, LF
  // or NUL is refused (net::ERR_INVALID_ARGUMENT) before anything is sent.
  virtual FetchResult FetchBlocking(const Fetch& fetch);

  // Binds `receiver` to a factory whose loaders are those of a network
  // context; false when this factory only fetches blocking. Safe on any
  // sequence: the loaders' clients hear back on the caller's.
  virtual bool BindURLLoaderFactory(
      mojo::PendingReceiver<mojom::URLLoaderFactory> receiver);

 protected:
  friend class base::RefCountedThreadSafe<SharedURLLoaderFactory>;
  SharedURLLoaderFactory();
  virtual ~SharedURLLoaderFactory();
};

}  // namespace network

#endif  // SERVICES_NETWORK_PUBLIC_CPP_SHARED_URL_LOADER_FACTORY_H_
