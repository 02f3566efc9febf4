// Rewrites the URLs the user asks for before they are loaded: handler pairs
// are tried in the order added, each may change the URL, and the first that
// answers true ends the walk.
//
//   handler->AddHandlerPair(&Rewrite, BrowserURLHandler::null_handler());
//   GURL url(...);
//   bool handled = handler->RewriteURLIfNecessary(&url, context);
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_BROWSER_URL_HANDLER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_BROWSER_URL_HANDLER_H_

#include <utility>
#include <vector>

class GURL;

namespace content {

class BrowserContext;

class BrowserURLHandler {
 public:
  // May change `url`; true when the URL is handled and no later handler is
  // to see it.
  using URLHandler = bool (*)(GURL* url, BrowserContext* browser_context);

  BrowserURLHandler();
  BrowserURLHandler(const BrowserURLHandler&) = delete;
  BrowserURLHandler& operator=(const BrowserURLHandler&) = delete;
  ~BrowserURLHandler();

  // A reverse handler that never handles.
  static URLHandler null_handler() { return nullptr; }

  // `reverse` maps a rewritten URL back for display; null for none.
  void AddHandlerPair(URLHandler handler, URLHandler reverse);

  // Runs the handlers in order on `url` until one answers true.
  bool RewriteURLIfNecessary(GURL* url, BrowserContext* browser_context);

 private:
  std::vector<std::pair<URLHandler, URLHandler>> handlers_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_BROWSER_URL_HANDLER_H_
