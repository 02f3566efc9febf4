// The browser layer's content browser client. Its main parts are the macOS
// ones, for the user-data directory, with the platform's extra parts added.
// An embedder that puts its own parts into the chain overrides
// CreateChromeBrowserMainParts().

#ifndef STANDIN_CHROME_BROWSER_CHROME_CONTENT_BROWSER_CLIENT_H_
#define STANDIN_CHROME_BROWSER_CHROME_CONTENT_BROWSER_CLIENT_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/public/browser/content_browser_client.h"

class ChromeBrowserMainParts;
class StartupData;

class ChromeContentBrowserClient : public content::ContentBrowserClient {
 public:
  ChromeContentBrowserClient();
  ChromeContentBrowserClient(const ChromeContentBrowserClient&) = delete;
  ChromeContentBrowserClient& operator=(const ChromeContentBrowserClient&) =
      delete;
  ~ChromeContentBrowserClient() override;

  // content::ContentBrowserClient:
  std::unique_ptr<content::BrowserMainParts> CreateBrowserMainParts(
      bool is_integration_test) override;
  // The platform's internal-page handler: a "chrome:" URL is handled.
  void BrowserURLHandlerCreated(content::BrowserURLHandler* handler) override;
  // embedder_support::GetUserAgent().
  std::string GetUserAgent() override;
  // embedder_support::GetUserAgentMetadata() for all hints.
  blink::UserAgentMetadata GetUserAgentMetadata() override;
  // Under the switch "enable-isolated-web-apps".
  bool AreIsolatedWebAppsEnabled(
      content::BrowserContext* browser_context) override;
  // The popup blocker: a window that no user gesture opened is refused.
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
  // The extensions' web-request interception of WebSockets, of which the
  // stand-in keeps only the hand-over: off unless a test turns it on.
  bool WillInterceptWebSocket(content::RenderFrameHost* frame) override;
  // Runs `factory` at once with the URL, the interception's extra headers,
  // the handshake client, no authentication handler and `header_client`.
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
  // Turns the interception on, with the extra headers it adds.
  void set_websocket_interception_for_testing(
      std::vector<network::mojom::HttpHeader> extra_headers) {
    websocket_interception_headers_ = std::move(extra_headers);
  }

  // The platform's own binders of a frame's associated interfaces: none
  // here but those a test sets.
  void RegisterAssociatedInterfaceBindersForRenderFrameHost(
      content::RenderFrameHost& render_frame_host,
      blink::AssociatedInterfaceRegistry& associated_registry) override;
  using AssociatedBindersForTesting = base::RepeatingCallback<void(
      content::RenderFrameHost&,
      blink::AssociatedInterfaceRegistry&)>;
  // `binders` stands for the platform's registration until reset (null).
  static void SetAssociatedInterfaceBindersForTesting(
      AssociatedBindersForTesting binders);

 protected:
  // The macOS main parts; the platform's extra parts are added after.
  virtual std::unique_ptr<ChromeBrowserMainParts> CreateChromeBrowserMainParts(
      bool is_integration_test,
      std::unique_ptr<StartupData> startup_data);

 private:
  std::optional<std::vector<network::mojom::HttpHeader>>
      websocket_interception_headers_;
};

#endif  // STANDIN_CHROME_BROWSER_CHROME_CONTENT_BROWSER_CLIENT_H_
