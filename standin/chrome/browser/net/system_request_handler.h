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
#include "base/no_destructor.h"
#include "services/network/public/cpp/resource_request.h"

class SystemRequestHandler {
 public:
  using OnBeforeSystemRequestCallback =
      base::RepeatingCallback<network::ResourceRequest(
          const network::ResourceRequest&)>;

  static SystemRequestHandler* GetInstance();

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
