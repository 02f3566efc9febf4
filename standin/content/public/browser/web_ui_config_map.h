// The process's WebUI configs by origin ("scheme://host"). The embedder
// fills it at start-up; a page's URL finds its config.
//
//   content::WebUIConfigMap::GetInstance().AddWebUIConfig(
//       std::make_unique<PanelUIConfig>());
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONFIG_MAP_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONFIG_MAP_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/no_destructor.h"
#include "content/public/browser/web_ui_config.h"

class GURL;

namespace url {
class Origin;
}

namespace content {

class BrowserContext;

class WebUIConfigMap {
 public:
  static WebUIConfigMap& GetInstance();

  WebUIConfigMap(const WebUIConfigMap&) = delete;
  WebUIConfigMap& operator=(const WebUIConfigMap&) = delete;

  // REQUIRES: no config yet for the config's origin (checked).
  void AddWebUIConfig(std::unique_ptr<WebUIConfig> config);
  // The config taken out, or null when there was none.
  std::unique_ptr<WebUIConfig> RemoveConfig(const url::Origin& origin);
  // The config for `url`'s origin when it is enabled for the context.
  WebUIConfig* GetConfig(BrowserContext* browser_context, const GURL& url);
  // Origins in the order their configs were added.
  std::vector<std::string> GetOriginsForTesting() const;
  void ClearForTesting();

 private:
  friend class base::NoDestructor<WebUIConfigMap>;
  WebUIConfigMap();
  ~WebUIConfigMap();

  std::vector<std::pair<std::string, std::unique_ptr<WebUIConfig>>> configs_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONFIG_MAP_H_
