// A step a navigation request passes before the network: it may take the
// request and answer it with a loader of its own, or let it go on; and, when
// the load it let go on fails, serve a replacement instead of the error.
//
//   interceptor->MaybeCreateLoader(request, context,
//       base::BindOnce([](RequestHandler handler) {
//         if (!handler) { /* not taken: the next step or the network */ }
//       }));
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_URL_LOADER_REQUEST_INTERCEPTOR_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_URL_LOADER_REQUEST_INTERCEPTOR_H_

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/mojom/url_loader.mojom.h"
#include "services/network/public/mojom/url_loader_completion_status.mojom.h"

namespace content {

class BrowserContext;

class URLLoaderRequestInterceptor {
 public:
  // Serves the taken request through `loader`, telling `client`.
  using RequestHandler = base::OnceCallback<void(
      const network::ResourceRequest& request,
      mojo::PendingReceiver<network::mojom::URLLoader> loader,
      mojo::PendingRemote<network::mojom::URLLoaderClient> client)>;
  // A null handler: the request was not taken.
  using LoaderCallback = base::OnceCallback<void(RequestHandler handler)>;

  virtual ~URLLoaderRequestInterceptor() = default;

  // Runs `callback` once. `browser_context` is the navigation's.
  virtual void MaybeCreateLoader(
      const network::ResourceRequest& tentative_resource_request,
      BrowserContext* browser_context,
      LoaderCallback callback) = 0;

  // The load of `request`, which this step did not take, ended with
  // `status` before a response. True when the step serves a replacement
  // through `*loader` and `*client_receiver` (which it fills).
  virtual bool MaybeCreateLoaderForResponse(
      const network::URLLoaderCompletionStatus& status,
      const network::ResourceRequest& request,
      mojo::PendingRemote<network::mojom::URLLoader>* loader,
      mojo::PendingReceiver<network::mojom::URLLoaderClient>*
          client_receiver) {
    return false;
  }
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_URL_LOADER_REQUEST_INTERCEPTOR_H_
