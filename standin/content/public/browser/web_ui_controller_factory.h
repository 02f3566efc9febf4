// Makes the controllers of internal pages for URLs. Several factories may be
// installed; the browser asks each in turn and takes the first answer, so an
// embedder installs its factory ahead of the platform's to serve its hosts.
// A tab's navigation to a URL that an installed factory serves gives the tab
// a WebUI with that factory's controller (WebContents::GetWebUI()).
//
//   class PageFactory : public content::WebUIControllerFactory { ... };
//   content::WebUIControllerFactory::RegisterFactory(PageFactory::Get());
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONTROLLER_FACTORY_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONTROLLER_FACTORY_H_

#include <memory>
#include <vector>

#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_controller.h"

class GURL;

namespace content {

class BrowserContext;

class WebUIControllerFactory {
 public:
  virtual ~WebUIControllerFactory() = default;

  // Installs `factory` after those installed before; installing one twice
  // changes nothing. `factory` outlives its installation.
  static void RegisterFactory(WebUIControllerFactory* factory);
  static void UnregisterFactoryForTesting(WebUIControllerFactory* factory);
  // The installed factories, in the order they are asked.
  static const std::vector<WebUIControllerFactory*>& GetFactories();

  // The page kind of `url`, or WebUI::kNoWebUI when this factory serves none.
  virtual WebUI::TypeID GetWebUIType(BrowserContext* browser_context,
                                     const GURL& url) = 0;
  virtual bool UseWebUIForURL(BrowserContext* browser_context,
                              const GURL& url) = 0;
  // The controller of `url`'s page, owned by the caller; null when this
  // factory serves none.
  virtual std::unique_ptr<WebUIController> CreateWebUIControllerForURL(
      WebUI* web_ui,
      const GURL& url) = 0;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONTROLLER_FACTORY_H_
