// A step a navigation request passes before the network: it may take the
// request and answer it with a loader of its own, or let it go on.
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
#include "services/network/public/cpp/resource_request.h"

namespace content {

class BrowserContext;

class URLLoaderRequestInterceptor {
 public:
  // Serves the taken request.
  using RequestHandler =
      base::OnceCallback<void(const network::ResourceRequest& request)>;
  // A null handler: the request was not taken.
  using LoaderCallback = base::OnceCallback<void(RequestHandler handler)>;

  virtual ~URLLoaderRequestInterceptor() = default;

  // Runs `callback` once. `browser_context` is the navigation's.
  virtual void MaybeCreateLoader(
      const network::ResourceRequest& tentative_resource_request,
      BrowserContext* browser_context,
      LoaderCallback callback) = 0;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_URL_LOADER_REQUEST_INTERCEPTOR_H_
