// Runs one navigation of a tab through the throttles that the content
// browser client adds, event by event, as the platform's navigation request
// would: start (with a pending entry when it is a main-frame navigation
// with one), each redirect, the response, then the commit into the pending
// entry. A navigation that a throttle ends is over: its pending entry is
// dropped and no later event runs.
//
//   content::NavigationSimulator nav(contents, GURL("https://a.test/"));
//   nav.Start(&client);             // the throttles' answer to the start
//   nav.Redirect(GURL("https://b.test/"));
//   nav.Commit();
//
// Threading: the test's thread. The tab outlives the simulator.

#ifndef STANDIN_CONTENT_PUBLIC_TEST_NAVIGATION_SIMULATOR_H_
#define STANDIN_CONTENT_PUBLIC_TEST_NAVIGATION_SIMULATOR_H_

#include <optional>
#include <utility>

#include "base/memory/scoped_refptr.h"
#include "net/http/http_response_headers.h"

#include "content/browser/renderer_host/navigation_request.h"

namespace content {

class ContentBrowserClient;

class NavigationSimulator : public NavigationRequest {
 public:
  NavigationSimulator(WebContents* contents, const GURL& url);
  ~NavigationSimulator() override;

  // The throttles `client` adds, then their answer. The answer of a deferred
  // event is the one its throttle later gives; none while it is held.
  std::optional<Result> Start(ContentBrowserClient* client);
  std::optional<Result> Redirect(const GURL& url);
  std::optional<Result> ReadyToCommit();
  // The headers the response hook sees; before ReadyToCommit().
  void set_response_headers(scoped_refptr<net::HttpResponseHeaders> headers) {
    response_headers_ = std::move(headers);
  }
  const net::HttpResponseHeaders* GetResponseHeaders() override {
    return response_headers_.get();
  }
  // REQUIRES: every event so far proceeded.
  void Commit();

  using NavigationRequest::registry;

 private:
  std::optional<Result> Run(Event event);

  scoped_refptr<net::HttpResponseHeaders> response_headers_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_TEST_NAVIGATION_SIMULATOR_H_
