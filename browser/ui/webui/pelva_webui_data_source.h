// How every page of the system sets up its data source: one call makes the
// source under the page's host, with its resources, the host's extras and
// strings, and the content security policy the page runs under.
//
//   content::WebUIDataSource* source = pelva::CreatePageDataSource(
//       web_ui, "adblock", kAdblockResources, IDR_ADBLOCK_HTML,
//       /*disable_trusted_types_csp=*/false);
//   pelva::SetPageBackgroundColor(source, web_ui->GetWebContents());
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_PELVA_WEBUI_DATA_SOURCE_H_
#define BROWSER_UI_WEBUI_PELVA_WEBUI_DATA_SOURCE_H_

#include <span>
#include <string_view>

#include "content/public/browser/web_ui_data_source.h"

namespace content {
class WebContents;
class WebUI;
}  // namespace content

namespace pelva {

// The trusted-types directive of a page that keeps trusted types on.
inline constexpr char kTrustedTypesPolicy[] = "trusted-types default;";

// A new source named `source_name`, added to the page's browser context in
// place of any source of that name (which then goes). The default resource
// is served at "" and for any path the source lacks; `resources` follow,
// then the host's extra resources and strings. With
// `disable_trusted_types_csp` both trusted-types directives are dropped;
// otherwise scripts run under kTrustedTypesPolicy.
// The source lives in the browser context until replaced.
content::WebUIDataSource* CreatePageDataSource(
    content::WebUI* web_ui,
    std::string_view source_name,
    std::span<const webui::ResourcePath> resources,
    int default_resource,
    bool disable_trusted_types_csp);

// Adds "backgroundColor" ("#rrggbbaa", lower case) from the new tab page's
// colour of the tab's colour provider, else of the profile's last active
// window's; adds nothing when neither has one.
void SetPageBackgroundColor(content::WebUIDataSource* source,
                            content::WebContents* contents);

}  // namespace pelva

#endif  // BROWSER_UI_WEBUI_PELVA_WEBUI_DATA_SOURCE_H_
