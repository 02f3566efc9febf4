/*
 * Picks the controller for the system's internal pages and passes the remaining URLs to the
 * platform. FindPageFactoryFunction checks the scheme and host and returns one shared function,
 * NewPageController, which looks at the host again to build the right page. Both overrides start
 * from that lookup, so the answer about a page's kind and the creation of its controller follow
 * the same rule. A host therefore has to be known in both places.
 */
#include "browser/ui/webui/pelva_page_controller_factory.h"

#include <string_view>

#include "browser/ui/webui/adblock/pelva_adblock_ui.h"
#include "browser/ui/webui/new_tab_page/pelva_new_tab_ui.h"
#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_ui.h"
#include "browser/ui/webui/settings/pelva_settings_ui.h"
#include "browser/ui/webui/welcome/pelva_welcome_ui.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/webui_url_constants.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

namespace {

constexpr char kAdblockHost[] = "adblock";
constexpr char kAdblockInternalsHost[] = "adblock-internals";
constexpr char kSettingsHost[] = "settings";
constexpr char kWelcomeHost[] = "welcome";

using profile_metrics::BrowserProfileType;

BrowserProfileType ProfileTypeOf(content::BrowserContext* browser_context) {
  return Profile::FromBrowserContext(browser_context)->GetProfileType();
}

// Expects a URL that FindPageFactoryFunction has accepted: the scheme is not looked at here, and
// an unknown host gives null.
std::unique_ptr<content::WebUIController> NewPageController(
    content::WebUI* web_ui,
    const GURL& url) {
  const std::string& host = url.host();
  if (host == chrome::kChromeUINewTabHost) {
    BrowserProfileType type =
        ProfileTypeOf(web_ui->GetWebContents()->GetBrowserContext());
    // Only these two types get the private page. Another type, such as kIsolated, falls through to
    // the regular one.
    if (type == BrowserProfileType::kIncognito ||
        type == BrowserProfileType::kGuest) {
      return std::make_unique<PelvaPrivateNewTabUI>(web_ui);
    }
    return std::make_unique<PelvaNewTabUI>(web_ui);
  }
  if (host == kAdblockHost) {
    return std::make_unique<PelvaAdblockUI>(web_ui, host);
  }
  if (host == kAdblockInternalsHost) {
    return std::make_unique<PelvaAdblockInternalsUI>(web_ui, host);
  }
  if (host == kSettingsHost) {
    return std::make_unique<PelvaSettingsUI>(web_ui);
  }
  if (host == kWelcomeHost) {
    return std::make_unique<PelvaWelcomeUI>(web_ui, host);
  }
  return nullptr;
}

}  // namespace

// static
PelvaPageControllerFactory* PelvaPageControllerFactory::GetInstance() {
  // Built on the first call and never destroyed, so the pointer stays good in the process-wide
  // factory list.
  static base::NoDestructor<PelvaPageControllerFactory> instance;
  return instance.get();
}

// static
PelvaPageControllerFactory::PageFactoryFunction
PelvaPageControllerFactory::FindPageFactoryFunction(
    content::BrowserContext* browser_context,
    const GURL& url) {
  if (!url.SchemeIs("tessal") && !url.SchemeIs("chrome")) {
    return nullptr;
  }
  // A host added here also needs a branch in NewPageController; without it the URL would be
  // reported as a page and then get a null controller. The welcome host is kept out because its
  // answer depends on the profile.
  static constexpr std::string_view kHosts[] = {
      chrome::kChromeUINewTabHost, kAdblockHost, kSettingsHost, kAdblockInternalsHost};
  for (std::string_view host : kHosts) {
    if (url.host() == host) {
      return &NewPageController;
    }
  }
  // A guest leaves no profile behind to welcome.
  if (url.host() == kWelcomeHost &&
      ProfileTypeOf(browser_context) != BrowserProfileType::kGuest) {
    return &NewPageController;
  }
  return nullptr;
}

PelvaPageControllerFactory::PelvaPageControllerFactory() = default;
PelvaPageControllerFactory::~PelvaPageControllerFactory() = default;

content::WebUI::TypeID PelvaPageControllerFactory::GetWebUIType(
    content::BrowserContext* browser_context,
    const GURL& url) {
  if (PageFactoryFunction function =
          FindPageFactoryFunction(browser_context, url)) {
    return reinterpret_cast<content::WebUI::TypeID>(function);
  }
  if (IsDevToolsFrontEndURL(url)) {
    return DevToolsUIType();
  }
  return content::WebUI::kNoWebUI;
}

std::unique_ptr<content::WebUIController>
PelvaPageControllerFactory::CreateWebUIControllerForURL(content::WebUI* web_ui,
                                                        const GURL& url) {
  if (PageFactoryFunction function = FindPageFactoryFunction(
          web_ui->GetWebContents()->GetBrowserContext(), url)) {
    return function(web_ui, url);
  }
  // Naming the base class calls its version directly; a plain virtual call would come back to this
  // method.
  return ChromeWebUIControllerFactory::CreateWebUIControllerForURL(web_ui,
                                                                   url);
}

namespace pelva {

void InstallPageControllerFactory() {
  // The stand-in's platform installs no factory of its own, so the system
  // puts the platform's right after its own.
  content::WebUIControllerFactory::RegisterFactory(
      PelvaPageControllerFactory::GetInstance());
  content::WebUIControllerFactory::RegisterFactory(
      ChromeWebUIControllerFactory::GetInstance());
}

}  // namespace pelva
