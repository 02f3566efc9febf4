/*
 * Answers the content layer's questions about this browser: which main parts drive it, which URLs
 * are internal, what user agent it reports, and how windows and WebSockets may open. Start-up
 * enters through CreateBrowserMainParts(), which finds the user-data directory, has an overridable
 * method make the main parts, and then adds the extra parts. Two settings steer later hooks: a
 * process-wide callback that binds frame interfaces, and this client's list of WebSocket headers.
 * Both start unset, so no binder runs and no interception is claimed.
 */
#include "chrome/browser/chrome_content_browser_client.h"

#include <utility>

#include "base/command_line.h"
#include "base/path_service.h"
#include "chrome/browser/chrome_browser_main_mac.h"
#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"
#include "chrome/browser/startup_data.h"
#include "chrome/browser/ui/views/chrome_browser_main_extra_parts_views.h"
#include "chrome/common/chrome_paths.h"
#include "components/embedder_support/user_agent_utils.h"
#include "base/no_destructor.h"
#include "content/public/browser/browser_url_handler.h"
#include "url/gurl.h"
#include "url/url_constants.h"

namespace {

// Claims the URL without rewriting it; the result alone tells the handler that chrome: URLs are
// dealt with.
bool HandleWebUI(GURL* url, content::BrowserContext* browser_context) {
  return url->SchemeIs(url::kChromeUIScheme);
}

ChromeContentBrowserClient::AssociatedBindersForTesting&
PlatformAssociatedBinders() {
  // Built on first use and never destroyed, so there is no static constructor or exit-time
  // destructor. A null callback means that no binders are set.
  static base::NoDestructor<
      ChromeContentBrowserClient::AssociatedBindersForTesting>
      binders;
  return *binders;
}

}  // namespace

ChromeContentBrowserClient::ChromeContentBrowserClient() = default;

ChromeContentBrowserClient::~ChromeContentBrowserClient() = default;

std::unique_ptr<content::BrowserMainParts>
ChromeContentBrowserClient::CreateBrowserMainParts(bool is_integration_test) {
  // An unknown directory stays empty; the early stage then refuses it.
  base::FilePath user_data_dir;
  base::PathService::Get(chrome::DIR_USER_DATA, &user_data_dir);
  std::unique_ptr<ChromeBrowserMainParts> parts = CreateChromeBrowserMainParts(
      is_integration_test, std::make_unique<StartupData>(user_data_dir));
  // Order matters: at each stage the profiles part runs before the views part, and parts that an
  // override of CreateChromeBrowserMainParts() added itself run before both.
  parts->AddParts(std::make_unique<ChromeBrowserMainExtraPartsProfiles>());
  parts->AddParts(std::make_unique<ChromeBrowserMainExtraPartsViews>());
  parts->set_browser_client(this);
  return parts;
}

std::unique_ptr<ChromeBrowserMainParts>
ChromeContentBrowserClient::CreateChromeBrowserMainParts(
    bool is_integration_test,
    std::unique_ptr<StartupData> startup_data) {
  // The empty template arguments pick the default chain: macOS parts over POSIX parts over
  // ChromeBrowserMainParts.
  return std::make_unique<ChromeBrowserMainPartsMac<>>(is_integration_test,
                                                       std::move(startup_data));
}

void ChromeContentBrowserClient::BrowserURLHandlerCreated(
    content::BrowserURLHandler* handler) {
  // The null second handler means there is no reverse rewriting, as HandleWebUI() leaves the URL
  // unchanged.
  handler->AddHandlerPair(&HandleWebUI,
                          content::BrowserURLHandler::null_handler());
}

std::string ChromeContentBrowserClient::GetUserAgent() {
  return embedder_support::GetUserAgent();
}

blink::UserAgentMetadata ChromeContentBrowserClient::GetUserAgentMetadata() {
  return embedder_support::GetUserAgentMetadata();
}

bool ChromeContentBrowserClient::AreIsolatedWebAppsEnabled(
    content::BrowserContext* browser_context) {
  return base::CommandLine::ForCurrentProcess()->HasSwitch(
      "enable-isolated-web-apps");
}

bool ChromeContentBrowserClient::CanCreateWindow(
    content::RenderFrameHost* opener,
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
    bool* no_javascript_access) {
  *no_javascript_access = false;
  // The gesture alone decides; opener, target and disposition play no part.
  return user_gesture;
}

void ChromeContentBrowserClient::
    RegisterAssociatedInterfaceBindersForRenderFrameHost(
        content::RenderFrameHost& render_frame_host,
        blink::AssociatedInterfaceRegistry& associated_registry) {
  if (PlatformAssociatedBinders()) {
    PlatformAssociatedBinders().Run(render_frame_host, associated_registry);
  }
}

// static
void ChromeContentBrowserClient::SetAssociatedInterfaceBindersForTesting(
    AssociatedBindersForTesting binders) {
  // Replaces the callback for every client in the process; a null one turns the hook off again.
  PlatformAssociatedBinders() = std::move(binders);
}

bool ChromeContentBrowserClient::WillInterceptWebSocket(
    content::RenderFrameHost* frame) {
  // Having a list is what counts, not its length: an empty header list still turns interception
  // on, while a null frame is never intercepted.
  return frame && websocket_interception_headers_.has_value();
}

void ChromeContentBrowserClient::CreateWebSocket(
    content::RenderFrameHost* frame,
    WebSocketFactory factory,
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<std::string>& user_agent,
    mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
        handshake_client,
    mojo::PendingRemote<network::mojom::TrustedHeaderClient> header_client) {
  // The factory is used up by this one run. The headers are copied out of the member, so later
  // sockets get them too; if none were set, an empty list is passed.
  std::move(factory).Run(
      url, websocket_interception_headers_.value_or(
               std::vector<network::mojom::HttpHeader>()),
      std::move(handshake_client),
      mojo::PendingRemote<network::mojom::WebSocketAuthenticationHandler>(),
      std::move(header_client));
}
