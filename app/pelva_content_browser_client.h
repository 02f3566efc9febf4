// The system's content browser client. Owned by the main delegate; used on
// the UI thread.
#ifndef APP_PELVA_CONTENT_BROWSER_CLIENT_H_
#define APP_PELVA_CONTENT_BROWSER_CLIENT_H_

#include <memory>
#include <optional>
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
  // Starts the renderer configuration of the process when its profile has an
  // updater; then the platform's step.
  void RenderProcessWillLaunch(content::RenderProcessHost* host) override;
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

 protected:
  // ChromeContentBrowserClient:
  std::unique_ptr<ChromeBrowserMainParts> CreateChromeBrowserMainParts(
      bool is_integration_test,
      std::unique_ptr<StartupData> startup_data) override;
};

#endif  // APP_PELVA_CONTENT_BROWSER_CLIENT_H_
