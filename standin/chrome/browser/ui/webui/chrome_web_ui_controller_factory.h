// The browser's own controller factory: it serves the pages of the WebUI
// config map, and the developer tools' front end.
//
//   content::WebUIController::Type type =
//       ChromeWebUIControllerFactory::GetInstance()->GetWebUIType(profile, url);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_CHROME_WEB_UI_CONTROLLER_FACTORY_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_CHROME_WEB_UI_CONTROLLER_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "content/public/browser/web_ui_controller_factory.h"

class ChromeWebUIControllerFactory : public content::WebUIControllerFactory {
 public:
  static ChromeWebUIControllerFactory* GetInstance();

  ChromeWebUIControllerFactory(const ChromeWebUIControllerFactory&) = delete;
  ChromeWebUIControllerFactory& operator=(const ChromeWebUIControllerFactory&) =
      delete;

  // Whether `url` is the developer tools' front end ("devtools://devtools").
  static bool IsDevToolsFrontEndURL(const GURL& url);
  // The page kind of the developer tools' front end.
  static content::WebUI::TypeID DevToolsUIType();

  // content::WebUIControllerFactory: the config of `url`'s origin when it is
  // enabled for the context (its address is the page kind).
  content::WebUI::TypeID GetWebUIType(content::BrowserContext* browser_context,
                                      const GURL& url) override;
  bool UseWebUIForURL(content::BrowserContext* browser_context,
                      const GURL& url) override;
  std::unique_ptr<content::WebUIController> CreateWebUIControllerForURL(
      content::WebUI* web_ui,
      const GURL& url) override;

 protected:
  friend class base::NoDestructor<ChromeWebUIControllerFactory>;
  ChromeWebUIControllerFactory();
  ~ChromeWebUIControllerFactory() override;
};

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_CHROME_WEB_UI_CONTROLLER_FACTORY_H_
