/*
 * Builds a page's data source in a fixed sequence: security policy, default resource, the page's
 * own resources, then the extras and strings listed for its host. The background colour is a
 * separate, later step on the finished source, because it depends on a colour provider that may
 * not exist.
 */
#include "browser/ui/webui/pelva_webui_data_source.h"

#include <cstdio>

#include "browser/ui/webui/pelva_webui_host_tables.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "ui/color/color_provider.h"

namespace pelva {

namespace {

using network::mojom::CSPDirectiveName;

// The tab's own provider wins. The fallback is a window of the same profile, and a browser may
// have no window, so both pointers are tested and the result can be null.
const ui::ColorProvider* FindColorProvider(content::WebContents* contents) {
  if (const ui::ColorProvider* own = contents->GetColorProvider()) {
    return own;
  }
  Browser* browser = chrome::FindLastActiveWithProfile(
      Profile::FromBrowserContext(contents->GetBrowserContext()));
  if (!browser || !browser->window()) {
    return nullptr;
  }
  return browser->window()->GetColorProvider();
}

}  // namespace

content::WebUIDataSource* CreatePageDataSource(
    content::WebUI* web_ui,
    std::string_view source_name,
    std::span<const webui::ResourcePath> resources,
    int default_resource,
    bool disable_trusted_types_csp) {
  content::WebUIDataSource* source = content::WebUIDataSource::CreateAndAdd(
      web_ui->GetWebContents()->GetBrowserContext(), source_name);
  if (disable_trusted_types_csp) {
    source->OverrideContentSecurityPolicy(
        CSPDirectiveName::kRequireTrustedTypesFor, "");
    source->OverrideContentSecurityPolicy(CSPDirectiveName::kTrustedTypes, "");
  } else {
    // Only the policy list is replaced here; the require-trusted-types-for directive keeps the
    // source's default.
    source->OverrideContentSecurityPolicy(CSPDirectiveName::kTrustedTypes,
                                          kTrustedTypesPolicy);
  }
  source->AddResourcePath("", default_resource);
  source->SetDefaultResource(default_resource);
  source->AddResourcePaths(resources);
  source->AddResourcePaths(GetWebUIResourcesForHost(source_name));
  source->AddLocalizedStrings(GetWebUILocalizedStringsForHost(source_name));
  return source;
}

void SetPageBackgroundColor(content::WebUIDataSource* source,
                            content::WebContents* contents) {
  const ui::ColorProvider* provider = FindColorProvider(contents);
  if (!provider) {
    return;
  }
  SkColor color = provider->GetColor(kColorNewTabPageBackground);
  // Exactly "#", eight hex digits and the terminating null.
  char text[10];
  // SkColor stores alpha first but CSS wants it last: alpha 0x80 with red 0xFF, green 0x00 and
  // blue 0x01 gives "#ff000180".
  std::snprintf(text, sizeof(text), "#%02x%02x%02x%02x", SkColorGetR(color),
                SkColorGetG(color), SkColorGetB(color), SkColorGetA(color));
  source->AddString("backgroundColor", text);
}

}  // namespace pelva
