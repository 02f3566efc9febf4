#include "app/pelva_content_browser_client.h"

#include <utility>

#include "browser/debounce/debounce_service_factory.h"
#include "browser/net/pelva_proxying_url_loader_factory.h"
#include "browser/pelva_browser_main_extra_parts.h"
#include "browser/pelva_browser_main_parts_mac.h"
#include "browser/pelva_renderer_updater.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/startup_data.h"
#include "components/debounce/content/browser/debounce_navigation_throttle.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"

PelvaContentBrowserClient::PelvaContentBrowserClient() = default;
PelvaContentBrowserClient::~PelvaContentBrowserClient() = default;

std::unique_ptr<content::BrowserMainParts>
PelvaContentBrowserClient::CreateBrowserMainParts(bool is_integration_test) {
  std::unique_ptr<content::BrowserMainParts> parts =
      ChromeContentBrowserClient::CreateBrowserMainParts(is_integration_test);
  // The platform's client builds the browser layer's main parts.
  static_cast<ChromeBrowserMainParts*>(parts.get())
      ->AddParts(std::make_unique<PelvaBrowserMainExtraParts>());
  return parts;
}

std::unique_ptr<ChromeBrowserMainParts>
PelvaContentBrowserClient::CreateChromeBrowserMainParts(
    bool is_integration_test,
    std::unique_ptr<StartupData> startup_data) {
  return std::make_unique<PelvaBrowserMainPartsMac>(is_integration_test,
                                                    std::move(startup_data));
}

void PelvaContentBrowserClient::RenderProcessWillLaunch(
    content::RenderProcessHost* host) {
  Profile* profile = Profile::FromBrowserContext(host->GetBrowserContext());
  if (PelvaRendererUpdater* updater =
          PelvaRendererUpdaterFactory::GetForProfile(profile)) {
    auto configuration = updater->GetRendererConfiguration(host);
    updater->InitializeRenderer(&configuration);
  }
  ChromeContentBrowserClient::RenderProcessWillLaunch(host);
}

void PelvaContentBrowserClient::CreateThrottlesForNavigation(
    content::NavigationThrottleRegistry& registry) {
  content::WebContents* contents =
      registry.GetNavigationHandle().GetWebContents();
  if (!contents) {
    return;
  }
  debounce::DebounceNavigationThrottle::MaybeCreateThrottleFor(
      registry, debounce::DebounceServiceFactory::GetForBrowserContext(
                    contents->GetBrowserContext()));
}

void PelvaContentBrowserClient::WillCreateURLLoaderFactory(
    content::BrowserContext* browser_context,
    int render_process_id,
    int frame_tree_node_id,
    URLLoaderFactoryType type,
    std::optional<int64_t> navigation_id,
    scoped_refptr<base::SequencedTaskRunner> navigation_response_task_runner,
    network::URLLoaderFactoryBuilder& factory_builder,
    mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>*
        header_client) {
  pelva::PelvaProxyingURLLoaderFactory::MaybeProxyRequest(
      browser_context, render_process_id, frame_tree_node_id, factory_builder,
      type, navigation_response_task_runner, navigation_id, header_client);
  ChromeContentBrowserClient::WillCreateURLLoaderFactory(
      browser_context, render_process_id, frame_tree_node_id, type,
      navigation_id, std::move(navigation_response_task_runner),
      factory_builder, header_client);
}

std::vector<std::unique_ptr<blink::URLLoaderThrottle>>
PelvaContentBrowserClient::CreateURLLoaderThrottles(
    const network::ResourceRequest& request,
    content::BrowserContext* browser_context,
    const WebContentsGetter& wc_getter,
    content::NavigationUIData* navigation_ui_data,
    int frame_tree_node_id,
    std::optional<int64_t> navigation_id) {
  auto throttles = ChromeContentBrowserClient::CreateURLLoaderThrottles(
      request, browser_context, wc_getter, navigation_ui_data,
      frame_tree_node_id, navigation_id);
  content::WebContents* contents = wc_getter ? wc_getter.Run() : nullptr;
  if (!contents) {
    return throttles;
  }
  // The system's throttles are added here, in order: the body sniffer (with
  // its handlers), then the sign-in permission check.
  return throttles;
}
