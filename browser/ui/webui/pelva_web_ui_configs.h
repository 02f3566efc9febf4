// The system's WebUI configs in the platform's config map.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_PELVA_WEB_UI_CONFIGS_H_
#define BROWSER_UI_WEBUI_PELVA_WEB_UI_CONFIGS_H_

namespace pelva {

// Takes out the platform's settings and new tab pages and adds the system's
// pages, all under "chrome"; running it again leaves the map as it was.
void RegisterPelvaWebUIConfigs();

}  // namespace pelva

#endif  // BROWSER_UI_WEBUI_PELVA_WEB_UI_CONFIGS_H_
