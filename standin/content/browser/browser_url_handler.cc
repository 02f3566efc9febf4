/*
 * Offers a URL to the registered handlers in the order they were added and stops at the first one
 * that reports success, so an earlier registration wins over a later one.
 */
#include "content/public/browser/browser_url_handler.h"

#include "url/gurl.h"

namespace content {

BrowserURLHandler::BrowserURLHandler() = default;
BrowserURLHandler::~BrowserURLHandler() = default;

void BrowserURLHandler::AddHandlerPair(URLHandler handler, URLHandler reverse) {
  handlers_.emplace_back(handler, reverse);
}

bool BrowserURLHandler::RewriteURLIfNecessary(GURL* url,
                                              BrowserContext* browser_context) {
  for (const auto& [handler, reverse] : handlers_) {
    // The handler of a pair may be null; such a pair is passed over.
    if (handler && handler(url, browser_context)) {
      return true;
    }
  }
  return false;
}

}  // namespace content
