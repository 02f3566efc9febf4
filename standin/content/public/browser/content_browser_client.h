// The embedder's hooks into the browser process. One instance per process,
// owned by the main delegate; used on the UI thread unless a method says so.
#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_CONTENT_BROWSER_CLIENT_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_CONTENT_BROWSER_CLIENT_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/task/sequenced_task_runner.h"
#include "content/public/browser/browser_main_parts.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/cpp/url_loader_factory_builder.h"
#include "services/network/public/mojom/trusted_header_client.mojom.h"
#include "third_party/blink/public/common/loader/url_loader_throttle.h"

namespace content {

class BrowserContext;
class NavigationThrottleRegistry;
class NavigationUIData;
class RenderProcessHost;
class WebContents;

class ContentBrowserClient {
 public:
  // What a URL-loader factory is made for.
  enum class URLLoaderFactoryType {
    kNavigation = 0,
    kDownload = 1,
    kDocumentSubResource = 2,
    kWorkerSubResource = 3,
    kPrefetch = 4,
    kServiceWorkerScript = 5,
    kServiceWorkerSubResource = 6,
    kDevTools = 7,
    kEarlyHints = 8,
  };

  // Answers the tab a request belongs to, or null (none, or gone).
  using WebContentsGetter = base::RepeatingCallback<WebContents*()>;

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

  // A factory for `browser_context` is being made: an embedder may splice
  // proxies in with `factory_builder.Append()`. `render_process_id` is -1
  // for navigations, `frame_tree_node_id` -1 without a frame;
  // `navigation_id` is set for navigation factories. The real loader's
  // pipes are bound on `navigation_response_task_runner` when given. One
  // embedder proxy may set `header_client` (when it is unset) to see each
  // response's headers before the network acts on them.
  virtual void WillCreateURLLoaderFactory(
      BrowserContext* browser_context,
      int render_process_id,
      int frame_tree_node_id,
      URLLoaderFactoryType type,
      std::optional<int64_t> navigation_id,
      scoped_refptr<base::SequencedTaskRunner> navigation_response_task_runner,
      network::URLLoaderFactoryBuilder& factory_builder,
      mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>*
          header_client) {}

  // The throttles of one request, run in list order. Called on the sequence
  // that will run them; `navigation_ui_data` is null outside navigations.
  virtual std::vector<std::unique_ptr<blink::URLLoaderThrottle>>
  CreateURLLoaderThrottles(const network::ResourceRequest& request,
                           BrowserContext* browser_context,
                           const WebContentsGetter& wc_getter,
                           NavigationUIData* navigation_ui_data,
                           int frame_tree_node_id,
                           std::optional<int64_t> navigation_id) {
    return {};
  }
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_CONTENT_BROWSER_CLIENT_H_
