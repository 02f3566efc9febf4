// The system's content browser client. Owned by the main delegate; used on
// the UI thread.
#ifndef APP_PELVA_CONTENT_BROWSER_CLIENT_H_
#define APP_PELVA_CONTENT_BROWSER_CLIENT_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chrome/browser/chrome_content_browser_client.h"

class PelvaContentBrowserClient : public ChromeContentBrowserClient {
 public:
  PelvaContentBrowserClient();
  PelvaContentBrowserClient(const PelvaContentBrowserClient&) = delete;
  PelvaContentBrowserClient& operator=(const PelvaContentBrowserClient&) =
      delete;
  ~PelvaContentBrowserClient() override;

  // The platform's main parts with one PelvaBrowserMainExtraParts added.
  std::unique_ptr<content::BrowserMainParts> CreateBrowserMainParts(
      bool is_integration_test) override;

  // The system's hooks.
  // Caps the referrer of cross-site requests as Palisar says; internal and
  // extension pages keep theirs.
  void AdjustReferrerForRequest(content::BrowserContext* browser_context,
                                const GURL& url,
                                const GURL& document_url,
                                content::Referrer* referrer) override;
  // False only when Palisar is up for the script and blocks fingerprinting.
  bool IsWorkerFingerprintingAllowed(
      const GURL& script_url,
      content::BrowserContext* browser_context) override;
  // From the script's fingerprinting control: block → maximum, allow → off,
  // else balanced; off while Palisar is down.
  uint8_t WorkerVremmingLevel(
      const GURL& script_url,
      content::BrowserContext* browser_context) override;
  // The ephemeral-storage token of `origin`'s site in the frame's tab.
  std::optional<base::UnguessableToken> EphemeralStorageTokenForFrame(
      content::RenderFrameHost* frame,
      const url::Origin& origin) override;
  // The link cleaned when the frame's page is listed for it.
  std::optional<GURL> SanitizeCopiedLink(content::RenderFrameHost* frame,
                                         const GURL& url) override;
  // The bodies of the two frame hooks, from the frame's tab and its last
  // committed URL.
  // The tab's ephemeral-storage token of `origin`'s site; none without the
  // tab's helper or its profile's service.
  static std::optional<base::UnguessableToken> EphemeralStorageTokenForTab(
      content::WebContents* contents,
      const url::Origin& origin);
  // `url` cleaned when the first listed page pattern matching `page_url`
  // cleans it; none otherwise, or with the feature off.
  static std::optional<GURL> SanitizeCopiedLinkForPage(
      content::BrowserContext* browser_context,
      const GURL& page_url,
      const GURL& url);

  // Starts the renderer configuration of the process when its profile has an
  // updater; then the platform's step.
  void RenderProcessWillLaunch(content::RenderProcessHost* host) override;
  // The platform's binders, then the system's (in its binders file).
  void RegisterBrowserInterfaceBindersForFrame(
      content::RenderFrameHost* render_frame_host,
      mojo::BinderMapWithContext<content::RenderFrameHost*>* map) override;
  // The system's navigation throttles.
  void CreateThrottlesForNavigation(
      content::NavigationThrottleRegistry& registry) override;

  // Splices the request pipeline's proxy in first, so the platform's own
  // proxies wrap the factory after it.
  void WillCreateURLLoaderFactory(
      content::BrowserContext* browser_context,
      int render_process_id,
      int frame_tree_node_id,
      URLLoaderFactoryType type,
      std::optional<int64_t> navigation_id,
      scoped_refptr<base::SequencedTaskRunner> navigation_response_task_runner,
      network::URLLoaderFactoryBuilder& factory_builder,
      mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>*
          header_client) override;

  // The platform's throttles, then the system's for requests of a tab.
  std::vector<std::unique_ptr<blink::URLLoaderThrottle>>
  CreateURLLoaderThrottles(const network::ResourceRequest& request,
                           content::BrowserContext* browser_context,
                           const WebContentsGetter& wc_getter,
                           content::NavigationUIData* navigation_ui_data,
                           int frame_tree_node_id,
                           std::optional<int64_t> navigation_id) override;

  // The system's binders of a frame's associated interfaces, then the
  // platform's.
  void RegisterAssociatedInterfaceBindersForRenderFrameHost(
      content::RenderFrameHost& render_frame_host,
      blink::AssociatedInterfaceRegistry& associated_registry) override;

  // A page of an enabled hosted app loads as the app; a missing extension's
  // pages as "chrome-extension://invalid/". Search pages stay as they are.
  std::optional<GURL> GetEffectiveURL(content::BrowserContext* browser_context,
                                      const GURL& url) override;
  // The platform's switches, then for renderers the session token of their
  // profile kind and the translate endpoint switch.
  void AppendExtraCommandLineSwitches(base::CommandLine* command_line,
                                      int child_process_id) override;
  // The platform's step, then the dark-mode block.
  void OverrideWebPreferences(content::WebContents* web_contents,
                              content::SiteInstance& main_frame_site,
                              blink::web_pref::WebPreferences* prefs) override;
  bool OverrideWebPreferencesAfterNavigation(
      content::WebContents* web_contents,
      content::SiteInstance& main_frame_site,
      blink::web_pref::WebPreferences* prefs) override;
  // The system's internal-URL rewriter, tried before the platform's.
  void BrowserURLHandlerCreated(content::BrowserURLHandler* handler) override;
  // Every frame's WebSockets go through the request pipeline.
  bool WillInterceptWebSocket(content::RenderFrameHost* frame) override;
  // Made on first use; lives as long as the client.
  content::BluetoothDelegate* GetBluetoothDelegate() override;
  // The platform's text with its version token aligned; a "user-agent"
  // switch is answered as given.
  std::string GetUserAgent() override;
  // The platform's builder for all hints (the system's step is in it).
  blink::UserAgentMetadata GetUserAgentMetadata() override;
  // Never.
  bool AreIsolatedWebAppsEnabled(
      content::BrowserContext* browser_context) override;
  // The platform's decision; a tab browsing off the record on request keeps
  // its script from the new window, and another site's Google sign-in popup
  // needs the sign-in permission.
  bool CanCreateWindow(content::RenderFrameHost* opener,
                       const GURL& opener_url,
                       const GURL& opener_top_level_frame_url,
                       const url::Origin& source_origin,
                       content::mojom::WindowContainerType container_type,
                       const GURL& target_url,
                       const content::Referrer& referrer,
                       const std::string& frame_name,
                       WindowOpenDisposition disposition,
                       const blink::mojom::WindowFeatures& features,
                       bool user_gesture,
                       bool opener_suppressed,
                       bool* no_javascript_access) override;

  // The platform's interfaces of a service worker, then the search
  // fallback (in the binders file).
  void RegisterBrowserInterfaceBindersForServiceWorker(
      content::BrowserContext* browser_context,
      const content::ServiceWorkerVersionBaseInfo& service_worker_version_info,
      mojo::BinderMapWithContext<const content::ServiceWorkerVersionBaseInfo&>*
          map) override;
  // The platform's brokers, then the new tab page's (in the binders file).
  void RegisterWebUIInterfaceBrokers(
      content::WebUIBrowserInterfaceBrokerRegistry& registry) override;
  // Wraps the handshake in the request pipeline's proxy. When the
  // platform's own interception wants the frame, it runs in front of the
  // proxy and hands it what it passes on; otherwise the proxy starts now.
  void CreateWebSocket(
      content::RenderFrameHost* frame,
      WebSocketFactory factory,
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<std::string>& user_agent,
      mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
          handshake_client,
      mojo::PendingRemote<network::mojom::TrustedHeaderClient> header_client)
      override;

 protected:
  // ChromeContentBrowserClient:
  std::unique_ptr<ChromeBrowserMainParts> CreateChromeBrowserMainParts(
      bool is_integration_test,
      std::unique_ptr<StartupData> startup_data) override;

 private:
  std::unique_ptr<content::BluetoothDelegate> bluetooth_delegate_;
};

#endif  // APP_PELVA_CONTENT_BROWSER_CLIENT_H_
