/*
 * Fills the platform's WebUI config map with the system's own pages, after removing the platform's
 * settings and new tab configs. Each addition first clears its own origin, so registration can be
 * repeated.
 */
#include "browser/ui/webui/pelva_web_ui_configs.h"

#include <memory>
#include <string>
#include <utility>

#include "base/check.h"
#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_ui.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "browser/ui/webui/settings/pelva_settings_ui.h"
#include "content/public/browser/web_ui_config_map.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace pelva {

namespace {

url::Origin OriginOf(const std::string& scheme, const std::string& host) {
  return url::Origin::Create(GURL(scheme + "://" + host));
}

// The map takes one config per origin and adding a second is fatal, hence the removal first. The
// origin must be worked out before std::move gives `config` away.
void Add(content::WebUIConfigMap& map,
         std::unique_ptr<content::WebUIConfig> config) {
  CHECK_EQ(config->scheme(), "chrome")
      << "The system's pages are internal pages";
  map.RemoveConfig(OriginOf(config->scheme(), config->host()));
  map.AddWebUIConfig(std::move(config));
}

}  // namespace

void RegisterPelvaWebUIConfigs() {
  content::WebUIConfigMap& map = content::WebUIConfigMap::GetInstance();
  map.RemoveConfig(OriginOf("chrome", "settings"));
  map.RemoveConfig(OriginOf("chrome", "newtab"));
  // The new tab page of other profiles comes from the system's controller
  // factory.
  Add(map, std::make_unique<PelvaSettingsUIConfig>());
  Add(map, std::make_unique<PelvaPrivateNewTabUIConfig>());
  Add(map, std::make_unique<PalisarPanelUIConfig>());
}

}  // namespace pelva
