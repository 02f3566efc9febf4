// Runs the request pipeline's privacy callbacks over a request at three
// points of its life: before the URL request starts, before the network
// transaction starts (request headers final), and when response headers
// arrive. One ordered list per point; any callback may pause its list
// (ERR_IO_PENDING) and resume it later through `next_callback`.
//
//   int rv = handler->OnBeforeURLRequest(ctx, std::move(done), &redirect_url);
//   if (rv == net::OK) ...  // skipped: `done` never runs
//   // else `done` runs once, on a later task, with the stage's result.
//
// One handler per browser context, owned by the proxies' per-context data.
// Threading: the UI thread; completions are always posted, never run inline.

#ifndef BROWSER_NET_PELVA_REQUEST_HANDLER_H_
#define BROWSER_NET_PELVA_REQUEST_HANDLER_H_

#include <stdint.h>

#include <map>
#include <memory>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "browser/net/pelva_request_info.h"
#include "net/base/completion_once_callback.h"

class GURL;

namespace pelva_palisar {
class VremmingSessionTokens;
}

namespace net {
class HttpRequestHeaders;
class HttpResponseHeaders;
}  // namespace net

namespace pelva {

// Resumes the current stage's list; bound weakly to the handler, so running
// it after the handler or the request is gone does nothing.
using ResponseCallback = base::RepeatingClosure;

// Each answers 0 (go on), -1 (pending: run `next_callback` exactly once when
// done, after writing the answer into the record) or another net error,
// which ends the stage with it.
using OnBeforeURLRequestCallback =
    base::RepeatingCallback<int(const ResponseCallback& next_callback,
                                std::shared_ptr<PelvaRequestInfo> ctx)>;
using OnBeforeStartTransactionCallback =
    base::RepeatingCallback<int(net::HttpRequestHeaders* headers,
                                const ResponseCallback& next_callback,
                                std::shared_ptr<PelvaRequestInfo> ctx)>;
using OnHeadersReceivedCallback = base::RepeatingCallback<int(
    const net::HttpResponseHeaders* original_response_headers,
    scoped_refptr<net::HttpResponseHeaders>* override_response_headers,
    GURL* allowed_unsafe_redirect_url,
    const ResponseCallback& next_callback,
    std::shared_ptr<PelvaRequestInfo> ctx)>;

class PelvaRequestHandler {
 public:
  struct CallbackLists {
    CallbackLists();
    CallbackLists(CallbackLists&&);
    CallbackLists& operator=(CallbackLists&&);
    ~CallbackLists();

    std::vector<OnBeforeURLRequestCallback> before_url_request;
    std::vector<OnBeforeStartTransactionCallback> before_start_transaction;
    std::vector<OnHeadersReceivedCallback> headers_received;
  };

  // The system's lists (SetupCallbacks); the features that gate a callback
  // are read now. `tokens` (the browser session's, may be null in tests)
  // outlives the handler.
  explicit PelvaRequestHandler(
      const pelva_palisar::VremmingSessionTokens* tokens);
  // Given lists, for tests that script the callbacks.
  explicit PelvaRequestHandler(CallbackLists lists);
  PelvaRequestHandler(const PelvaRequestHandler&) = delete;
  PelvaRequestHandler& operator=(const PelvaRequestHandler&) = delete;
  // Pending next_callbacks become no-ops; pending completions never run.
  ~PelvaRequestHandler();

  // Each stage entry answers 0 when the stage is skipped (`callback` is
  // dropped) and -1 otherwise. `new_url` receives a redirect target and
  // must outlive the stage, as must `headers` and the header slots.
  int OnBeforeURLRequest(std::shared_ptr<PelvaRequestInfo> ctx,
                         net::CompletionOnceCallback callback,
                         GURL* new_url);
  int OnBeforeStartTransaction(std::shared_ptr<PelvaRequestInfo> ctx,
                               net::CompletionOnceCallback callback,
                               net::HttpRequestHeaders* headers);
  int OnHeadersReceived(
      std::shared_ptr<PelvaRequestInfo> ctx,
      net::CompletionOnceCallback callback,
      const net::HttpResponseHeaders* original_response_headers,
      scoped_refptr<net::HttpResponseHeaders>* override_response_headers,
      GURL* allowed_unsafe_redirect_url);

  // The request is gone: its pending completion is forgotten.
  void OnURLRequestDestroyed(std::shared_ptr<PelvaRequestInfo> ctx);

 private:
  void SetupCallbacks(const pelva_palisar::VremmingSessionTokens* tokens);
  void RunNextCallback(std::shared_ptr<PelvaRequestInfo> ctx);
  void RunCallbackForRequestIdentifier(uint64_t request_identifier, int rv);
  ResponseCallback MakeNextCallback(std::shared_ptr<PelvaRequestInfo> ctx);

  CallbackLists lists_;
  // The completion of each request's current stage; emptied when the stage
  // finishes, erased when the request goes.
  std::map<uint64_t, net::CompletionOnceCallback> callbacks_;
  base::WeakPtrFactory<PelvaRequestHandler> weak_factory_{this};
};

}  // namespace pelva

#endif  // BROWSER_NET_PELVA_REQUEST_HANDLER_H_
