// A step that sees a URL load as it starts, redirects and answers, and may
// defer, cancel or take over the response. The platform builds a list of
// them per request (see ContentBrowserClient::CreateURLLoaderThrottles) and
// runs them in order on the sequence the request's loader lives on.

#ifndef THIRD_PARTY_BLINK_PUBLIC_COMMON_LOADER_URL_LOADER_THROTTLE_H_
#define THIRD_PARTY_BLINK_PUBLIC_COMMON_LOADER_URL_LOADER_THROTTLE_H_

#include <string>
#include <string_view>
#include <vector>

#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/system/data_pipe.h"
#include "net/http/http_request_headers.h"
#include "net/url_request/redirect_info.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/mojom/url_loader.mojom.h"
#include "services/network/public/mojom/url_response_head.mojom.h"
#include "url/gurl.h"

namespace blink {

class URLLoaderThrottle {
 public:
  // What a throttle may ask of the load it sits in. Set by the platform
  // before the first step; outlives the throttle's steps.
  class Delegate {
   public:
    // Ends the load with `error_code` (a net error).
    virtual void CancelWithError(int error_code,
                                 std::string_view custom_reason = {}) = 0;
    // Goes on with a load that a step deferred.
    virtual void Resume() = 0;
    // Puts `new_loader` and `new_client_receiver` between the network and the
    // page's client for the response now being processed. The network side's
    // ends come back in the out-parameters: the loader, its client's
    // receiver, and the body pipe (invalid when the response had none). The
    // response now being processed is dropped: the page's client hears what
    // the new loader sends on `new_client_receiver`'s remote, starting with
    // its own OnReceiveResponse, and (while the response is deferred) only
    // after Resume().
    virtual void InterceptResponse(
        mojo::PendingRemote<network::mojom::URLLoader> new_loader,
        mojo::PendingReceiver<network::mojom::URLLoaderClient>
            new_client_receiver,
        mojo::PendingRemote<network::mojom::URLLoader>* original_loader,
        mojo::PendingReceiver<network::mojom::URLLoaderClient>*
            original_client_receiver,
        mojo::ScopedDataPipeConsumerHandle* body) = 0;

   protected:
    virtual ~Delegate() = default;
  };

  virtual ~URLLoaderThrottle() = default;

  void set_delegate(Delegate* delegate) { delegate_ = delegate; }

  // The throttle was made on one sequence and will run on another.
  virtual void DetachFromCurrentSequence() {}

  // Before the request goes out: may change it, or set `*defer` and later
  // call Resume().
  virtual void WillStartRequest(network::ResourceRequest* request,
                                bool* defer) {}
  virtual void WillRedirectRequest(
      net::RedirectInfo* redirect_info,
      const network::mojom::URLResponseHead& response_head,
      bool* defer,
      std::vector<std::string>* to_be_removed_request_headers,
      net::HttpRequestHeaders* modified_request_headers,
      net::HttpRequestHeaders* modified_cors_exempt_request_headers) {}
  virtual void WillProcessResponse(const GURL& response_url,
                                   network::mojom::URLResponseHead* response_head,
                                   bool* defer) {}

 protected:
  Delegate* delegate_ = nullptr;
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_COMMON_LOADER_URL_LOADER_THROTTLE_H_
