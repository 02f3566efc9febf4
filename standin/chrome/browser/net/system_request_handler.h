// Rewrites the browser's own requests (updates, downloads of lists, anything
// not made by a page), which pass no page's URL-loader proxy: every such
// request goes through the callback the embedder registered before it
// starts.
//
//   SystemRequestHandler::GetInstance()->RegisterOnBeforeSystemRequestCallback(
//       base::BindRepeating(&ApplyRedirects));
//   network::ResourceRequest sent =
//       SystemRequestHandler::GetInstance()->OnBeforeSystemRequest(request);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_NET_SYSTEM_REQUEST_HANDLER_H_
#define STANDIN_CHROME_BROWSER_NET_SYSTEM_REQUEST_HANDLER_H_

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/no_destructor.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"

namespace network {
class SharedURLLoaderFactory;
}

class SystemRequestHandler {
 public:
  using OnBeforeSystemRequestCallback =
      base::RepeatingCallback<network::ResourceRequest(
          const network::ResourceRequest&)>;

  static SystemRequestHandler* GetInstance();

  // The browser process's own factory: each request it starts is first
  // passed through OnBeforeSystemRequest, then connects where
  // "--host-resolver-rules" (read now) sends its host. Its fetches run on the
  // thread pool, so the callback is registered at start, before any fetch, and
  // is safe to run on any thread.
  static scoped_refptr<network::SharedURLLoaderFactory>
  CreateSystemURLLoaderFactory();
  // The same, whose loaders are bound by `bind_loader_factory` (callable
  // on any sequence) to a factory that rewrites each request itself, as
  // SystemNetworkContextManager's does.
  using BindLoaderFactoryCallback = base::RepeatingCallback<void(
      mojo::PendingReceiver<network::mojom::URLLoaderFactory>)>;
  static scoped_refptr<network::SharedURLLoaderFactory>
  CreateSystemURLLoaderFactory(BindLoaderFactoryCallback bind_loader_factory);

  // Replaces the callback; a null one removes it.
  void RegisterOnBeforeSystemRequestCallback(
      OnBeforeSystemRequestCallback callback);
  // The request as it is sent: rewritten by the callback, if any.
  network::ResourceRequest OnBeforeSystemRequest(
      const network::ResourceRequest& request) const;

 private:
  friend class base::NoDestructor<SystemRequestHandler>;
  SystemRequestHandler();
  ~SystemRequestHandler();

  OnBeforeSystemRequestCallback callback_;
};

#endif  // STANDIN_CHROME_BROWSER_NET_SYSTEM_REQUEST_HANDLER_H_
