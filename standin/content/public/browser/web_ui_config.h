// How the browser makes the controller of an internal page: one config per
// scheme and host, kept in the WebUIConfigMap.
//
//   class PanelUIConfig : public content::DefaultWebUIConfig<PanelUI> {
//    public:
//     PanelUIConfig() : DefaultWebUIConfig("chrome", "panel") {}
//   };
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONFIG_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONFIG_H_

#include <memory>
#include <string>
#include <string_view>

#include "content/public/browser/web_ui_controller.h"

class GURL;

namespace content {

class BrowserContext;
class WebUI;

class WebUIConfig {
 public:
  WebUIConfig(std::string_view scheme, std::string_view host)
      : scheme_(scheme), host_(host) {}
  WebUIConfig(const WebUIConfig&) = delete;
  WebUIConfig& operator=(const WebUIConfig&) = delete;
  virtual ~WebUIConfig() = default;

  const std::string& scheme() const { return scheme_; }
  const std::string& host() const { return host_; }

  virtual bool IsWebUIEnabled(BrowserContext* browser_context) { return true; }
  virtual std::unique_ptr<WebUIController> CreateWebUIController(
      WebUI* web_ui,
      const GURL& url) = 0;

 private:
  const std::string scheme_;
  const std::string host_;
};

// Makes a `Controller` from the WebUI alone.
template <typename Controller>
class DefaultWebUIConfig : public WebUIConfig {
 public:
  using WebUIConfig::WebUIConfig;
  std::unique_ptr<WebUIController> CreateWebUIController(
      WebUI* web_ui,
      const GURL& url) override {
    return std::make_unique<Controller>(web_ui);
  }
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONFIG_H_
