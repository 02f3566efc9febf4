/*
 * Decides which addresses are served as WebUI pages and creates their controllers. A page kind is
 * an opaque pointer that is only compared: the address of the page's config, or of a private
 * constant for the developer tools. UseWebUIForURL() builds on GetWebUIType(), while controller
 * creation goes straight to the config map.
 */
#include "chrome/browser/ui/webui/chrome_web_ui_controller_factory.h"

#include "base/no_destructor.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui_config_map.h"
#include "url/gurl.h"

namespace {

// Only the address matters, as a unique page kind; the value is never read.
constexpr int kDevToolsUIKey = 0;

content::WebUIConfig* ConfigFor(content::BrowserContext* browser_context,
                                const GURL& url) {
  return content::WebUIConfigMap::GetInstance().GetConfig(browser_context,
                                                          url);
}

}  // namespace

// static
ChromeWebUIControllerFactory* ChromeWebUIControllerFactory::GetInstance() {
  // Created on the first call and never destroyed, so the pointer stays good through shutdown.
  static base::NoDestructor<ChromeWebUIControllerFactory> instance;
  return instance.get();
}

// static
bool ChromeWebUIControllerFactory::IsDevToolsFrontEndURL(const GURL& url) {
  return url.SchemeIs("devtools") && url.host() == "devtools";
}

// static
content::WebUI::TypeID ChromeWebUIControllerFactory::DevToolsUIType() {
  return &kDevToolsUIKey;
}

ChromeWebUIControllerFactory::ChromeWebUIControllerFactory() = default;
ChromeWebUIControllerFactory::~ChromeWebUIControllerFactory() = default;

content::WebUI::TypeID ChromeWebUIControllerFactory::GetWebUIType(
    content::BrowserContext* browser_context,
    const GURL& url) {
  // Tested before the map, so the front end has its own kind whether or not a config exists for
  // it.
  if (IsDevToolsFrontEndURL(url)) {
    return DevToolsUIType();
  }
  content::WebUIConfig* config = ConfigFor(browser_context, url);
  return config ? static_cast<content::WebUI::TypeID>(config)
                : content::WebUI::kNoWebUI;
}

bool ChromeWebUIControllerFactory::UseWebUIForURL(
    content::BrowserContext* browser_context,
    const GURL& url) {
  // Goes through the virtual method, so an override of GetWebUIType() changes this answer too.
  return GetWebUIType(browser_context, url) != content::WebUI::kNoWebUI;
}

std::unique_ptr<content::WebUIController>
ChromeWebUIControllerFactory::CreateWebUIControllerForURL(
    content::WebUI* web_ui,
    const GURL& url) {
  // Has no branch for the developer tools: the config map alone decides, and an address without a
  // config yields null.
  content::WebUIConfig* config =
      ConfigFor(web_ui->GetWebContents()->GetBrowserContext(), url);
  return config ? config->CreateWebUIController(web_ui, url) : nullptr;
}
