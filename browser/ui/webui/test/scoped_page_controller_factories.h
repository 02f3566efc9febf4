// The controller factories that start-up installs, for one test: the
// system's ahead of the platform's, taken out again when the object goes.
//
//   ScopedPageControllerFactories factories;
//   contents->GetController().LoadURL(GURL("chrome://adblock/"));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_TEST_SCOPED_PAGE_CONTROLLER_FACTORIES_H_
#define BROWSER_UI_WEBUI_TEST_SCOPED_PAGE_CONTROLLER_FACTORIES_H_

#include "browser/ui/webui/pelva_page_controller_factory.h"
#include "chrome/browser/ui/webui/chrome_web_ui_controller_factory.h"
#include "content/public/browser/web_ui_controller_factory.h"

class ScopedPageControllerFactories {
 public:
  ScopedPageControllerFactories() { pelva::InstallPageControllerFactory(); }
  ScopedPageControllerFactories(const ScopedPageControllerFactories&) = delete;
  ScopedPageControllerFactories& operator=(
      const ScopedPageControllerFactories&) = delete;
  ~ScopedPageControllerFactories() {
    content::WebUIControllerFactory::UnregisterFactoryForTesting(
        PelvaPageControllerFactory::GetInstance());
    content::WebUIControllerFactory::UnregisterFactoryForTesting(
        ChromeWebUIControllerFactory::GetInstance());
  }
};

#endif  // BROWSER_UI_WEBUI_TEST_SCOPED_PAGE_CONTROLLER_FACTORIES_H_
