// The system's controller factory of internal pages, installed ahead of the
// platform's: it serves the hosts "newtab", "adblock", "adblock-internals",
// "settings" and "welcome" under "tessal" and "chrome", and leaves every
// other URL to the platform's factory.
//
//   auto controller = PelvaPageControllerFactory::GetInstance()
//                         ->CreateWebUIControllerForURL(web_ui, url);
//
// Stateless. Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_PELVA_PAGE_CONTROLLER_FACTORY_H_
#define BROWSER_UI_WEBUI_PELVA_PAGE_CONTROLLER_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/ui/webui/chrome_web_ui_controller_factory.h"

class PelvaPageControllerFactory : public ChromeWebUIControllerFactory {
 public:
  using PageFactoryFunction = std::unique_ptr<content::WebUIController> (*)(
      content::WebUI* web_ui,
      const GURL& url);

  static PelvaPageControllerFactory* GetInstance();

  PelvaPageControllerFactory(const PelvaPageControllerFactory&) = delete;
  PelvaPageControllerFactory& operator=(const PelvaPageControllerFactory&) =
      delete;

  // The function that makes `url`'s controller, or null when the system
  // serves no page there.
  static PageFactoryFunction FindPageFactoryFunction(
      content::BrowserContext* browser_context,
      const GURL& url);

  // ChromeWebUIControllerFactory: every page of the system is of one kind.
  content::WebUI::TypeID GetWebUIType(content::BrowserContext* browser_context,
                                      const GURL& url) override;
  std::unique_ptr<content::WebUIController> CreateWebUIControllerForURL(
      content::WebUI* web_ui,
      const GURL& url) override;

 private:
  friend class base::NoDestructor<PelvaPageControllerFactory>;
  PelvaPageControllerFactory();
  ~PelvaPageControllerFactory() override;
};

namespace pelva {

// Installs the system's factory ahead of the platform's, so that a tab's
// navigation asks the system first. Run once at start-up; again changes
// nothing.
void InstallPageControllerFactory();

}  // namespace pelva

#endif  // BROWSER_UI_WEBUI_PELVA_PAGE_CONTROLLER_FACTORY_H_
