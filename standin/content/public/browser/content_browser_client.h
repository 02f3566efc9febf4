// The embedder's hooks into the browser process. One instance per process,
// owned by the main delegate; used on the UI thread unless a method says so.
#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_CONTENT_BROWSER_CLIENT_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_CONTENT_BROWSER_CLIENT_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/task/sequenced_task_runner.h"
#include "base/unguessable_token.h"
#include "content/public/browser/browser_main_parts.h"
#include "content/public/common/referrer.h"
#include "content/public/common/window_container_type.mojom.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/cpp/url_loader_factory_builder.h"
#include "services/network/public/mojom/trusted_header_client.mojom.h"
#include "services/network/public/mojom/websocket.mojom.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_registry.h"
#include "third_party/blink/public/common/loader/url_loader_throttle.h"
#include "third_party/blink/public/common/user_agent/user_agent_metadata.h"
#include "third_party/blink/public/mojom/window_features/window_features.mojom.h"
#include "ui/base/window_open_disposition.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace net {
class SiteForCookies;
}

namespace base {
class CommandLine;
}

namespace blink::web_pref {
struct WebPreferences;
}

namespace url {
class Origin;
}

namespace mojo {
template <typename Context>
class BinderMapWithContext;
}  // namespace mojo

namespace service_manager {
class BinderRegistry;
}

namespace content {

class BluetoothDelegate;
class BrowserContext;
class BrowserURLHandler;
class NavigationThrottleRegistry;
class NavigationUIData;
class RenderFrameHost;
class RenderProcessHost;
class SiteInstance;
struct ServiceWorkerVersionBaseInfo;
class WebContents;
class WebUIBrowserInterfaceBrokerRegistry;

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

  // Opens one WebSocket on the network: the URL, extra handshake headers,
  // the handshake client, the authentication handler and the trusted
  // header client (both may be unbound).
  using WebSocketFactory = base::OnceCallback<void(
      const GURL& url,
      std::vector<network::mojom::HttpHeader> additional_headers,
      mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
          handshake_client,
      mojo::PendingRemote<network::mojom::WebSocketAuthenticationHandler>
          auth_handler,
      mojo::PendingRemote<network::mojom::TrustedHeaderClient>
          header_client)>;

  virtual ~ContentBrowserClient() = default;

  virtual std::unique_ptr<BrowserMainParts> CreateBrowserMainParts(
      bool is_integration_test) {
    return std::make_unique<BrowserMainParts>();
  }
  // A renderer process is about to start.
  virtual void RenderProcessWillLaunch(RenderProcessHost* host) {}
  // The binders of the interfaces a frame may ask the browser for; the
  // embedder adds its own to `map`.
  virtual void RegisterBrowserInterfaceBindersForFrame(
      RenderFrameHost* render_frame_host,
      mojo::BinderMapWithContext<RenderFrameHost*>* map) {}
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

  // The binders of a frame's channel-associated interfaces, asked for when
  // the frame's registry is built.
  virtual void RegisterAssociatedInterfaceBindersForRenderFrameHost(
      RenderFrameHost& render_frame_host,
      blink::AssociatedInterfaceRegistry& associated_registry) {}

  // The interfaces a renderer process may ask the browser for, asked for
  // when the process's registry is built.
  virtual void ExposeInterfacesToRenderer(
      service_manager::BinderRegistry* registry,
      blink::AssociatedInterfaceRegistry* associated_registry,
      RenderProcessHost* render_process_host) {}

  // The interfaces a service worker may ask the browser for, asked for
  // when the worker's binder map is built; each binder is told which worker
  // asks.
  virtual void RegisterBrowserInterfaceBindersForServiceWorker(
      BrowserContext* browser_context,
      const ServiceWorkerVersionBaseInfo& service_worker_version_info,
      mojo::BinderMapWithContext<const ServiceWorkerVersionBaseInfo&>* map) {}

  // The interfaces each class of internal page may ask its broker for,
  // asked for once.
  virtual void RegisterWebUIInterfaceBrokers(
      WebUIBrowserInterfaceBrokerRegistry& registry) {}

  // The embedder's hooks of the system. Their answers here change nothing:
  // the referrer stays, a frame has no ephemeral-storage token, a copied
  // link is not cleaned, workers may read fingerprints at level off (1).
  //
  // May change the referrer a request from `document_url` to `url` carries.
  virtual void AdjustReferrerForRequest(BrowserContext* browser_context,
                                        const GURL& url,
                                        const GURL& document_url,
                                        Referrer* referrer) {}
  // The token that keys the ephemeral storage of `origin` in `frame`.
  virtual std::optional<base::UnguessableToken> EphemeralStorageTokenForFrame(
      RenderFrameHost* frame,
      const url::Origin& origin) {
    return std::nullopt;
  }
  virtual bool IsWorkerFingerprintingAllowed(const GURL& script_url,
                                             BrowserContext* browser_context) {
    return true;
  }
  // The fingerprinting-protection level of a worker, one byte: 0 balanced,
  // 1 off, 2 maximum.
  virtual uint8_t WorkerVremmingLevel(const GURL& script_url,
                                      BrowserContext* browser_context) {
    return 1;
  }
  // The link a page's script copies to the clipboard, cleaned; none to keep
  // it as it is.
  virtual std::optional<GURL> SanitizeCopiedLink(RenderFrameHost* frame,
                                                 const GURL& url) {
    return std::nullopt;
  }

  // The URL that decides which process and site a URL loads in; none for
  // the URL itself.
  virtual std::optional<GURL> GetEffectiveURL(BrowserContext* browser_context,
                                              const GURL& url) {
    return std::nullopt;
  }
  // Adds switches to a child process's command line before it starts.
  virtual void AppendExtraCommandLineSwitches(base::CommandLine* command_line,
                                              int child_process_id) {}
  // May change a tab's preferences before they go to its renderer.
  virtual void OverrideWebPreferences(WebContents* web_contents,
                                      SiteInstance& main_frame_site,
                                      blink::web_pref::WebPreferences* prefs) {}
  // After a main-frame navigation; true when `prefs` changed.
  virtual bool OverrideWebPreferencesAfterNavigation(
      WebContents* web_contents,
      SiteInstance& main_frame_site,
      blink::web_pref::WebPreferences* prefs) {
    return false;
  }
  // Adds the embedder's URL rewriters; those added first are tried first.
  virtual void BrowserURLHandlerCreated(BrowserURLHandler* handler) {}
  // Whether the WebSockets of `frame` go through the embedder.
  virtual bool WillInterceptWebSocket(RenderFrameHost* frame) { return false; }
  // Asked, when WillInterceptWebSocket answers true, to open a WebSocket of
  // `frame`; the embedder runs `factory` (at once or later) or drops it,
  // which fails the page's handshake. `header_client` may be unbound.
  virtual void CreateWebSocket(
      RenderFrameHost* frame,
      WebSocketFactory factory,
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<std::string>& user_agent,
      mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
          handshake_client,
      mojo::PendingRemote<network::mojom::TrustedHeaderClient> header_client) {
  }
  // Null when the embedder offers no Web Bluetooth.
  virtual BluetoothDelegate* GetBluetoothDelegate() { return nullptr; }
  virtual std::string GetUserAgent() { return std::string(); }
  virtual blink::UserAgentMetadata GetUserAgentMetadata() {
    return blink::UserAgentMetadata();
  }
  virtual bool AreIsolatedWebAppsEnabled(BrowserContext* browser_context) {
    return false;
  }
  // Whether the page in `opener` may open a window for `target_url`. Set
  // `*no_javascript_access` to keep the new window's script from its opener
  // (it comes in false).
  virtual bool CanCreateWindow(
      RenderFrameHost* opener,
      const GURL& opener_url,
      const GURL& opener_top_level_frame_url,
      const url::Origin& source_origin,
      mojom::WindowContainerType container_type,
      const GURL& target_url,
      const Referrer& referrer,
      const std::string& frame_name,
      WindowOpenDisposition disposition,
      const blink::mojom::WindowFeatures& features,
      bool user_gesture,
      bool opener_suppressed,
      bool* no_javascript_access) {
    *no_javascript_access = false;
    return true;
  }
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_CONTENT_BROWSER_CLIENT_H_
