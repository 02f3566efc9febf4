// The embedder's hooks into the browser process. One instance per process,
// owned by the main delegate; used on the UI thread unless a method says so.
#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_CONTENT_BROWSER_CLIENT_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_CONTENT_BROWSER_CLIENT_H_

#include <memory>

#include "content/public/browser/browser_main_parts.h"

namespace content {

class NavigationThrottleRegistry;
class RenderProcessHost;

class ContentBrowserClient {
 public:
  virtual ~ContentBrowserClient() = default;

  virtual std::unique_ptr<BrowserMainParts> CreateBrowserMainParts(
      bool is_integration_test) {
    return std::make_unique<BrowserMainParts>();
  }
  // A renderer process is about to start.
  virtual void RenderProcessWillLaunch(RenderProcessHost* host) {}
  // Adds the embedder's throttles to a navigation as it starts.
  virtual void CreateThrottlesForNavigation(
      NavigationThrottleRegistry& registry) {}
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_CONTENT_BROWSER_CLIENT_H_
