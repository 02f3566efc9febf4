// The config of a top-chrome WebUI page: a WebUI config that also names the
// page for the bubbles that ask for it.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_TOP_CHROME_TOP_CHROME_WEB_UI_CONFIG_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_TOP_CHROME_TOP_CHROME_WEB_UI_CONFIG_H_

#include <string>

#include "content/public/browser/web_ui_config.h"

class TopChromeWebUIConfig : public content::WebUIConfig {
 public:
  using content::WebUIConfig::WebUIConfig;
  virtual std::string GetWebUIName() = 0;
};

template <typename Controller>
class DefaultTopChromeWebUIConfig : public TopChromeWebUIConfig {
 public:
  using TopChromeWebUIConfig::TopChromeWebUIConfig;
  std::unique_ptr<content::WebUIController> CreateWebUIController(
      content::WebUI* web_ui,
      const GURL& url) override {
    return std::make_unique<Controller>(web_ui);
  }
};

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_TOP_CHROME_TOP_CHROME_WEB_UI_CONFIG_H_
