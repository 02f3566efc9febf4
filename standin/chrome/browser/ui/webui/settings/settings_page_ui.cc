#include "chrome/browser/ui/webui/settings/settings_page_ui.h"

#include "chrome/grit/settings_resources.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"

// The platform's sections bring no handler of their own to the stand-in yet;
// the page's shell lists the sections that scripts add to it.
SettingsPageUI::SettingsPageUI(content::WebUI* web_ui)
    : content::WebUIController(web_ui) {
  content::WebUIDataSource* source = content::WebUIDataSource::CreateAndAdd(
      web_ui->GetWebContents()->GetBrowserContext(), "settings");
  source->AddResourcePath("settings.js", IDR_SETTINGS_SETTINGS_JS);
  source->SetDefaultResource(IDR_SETTINGS_SETTINGS_HTML);
}

SettingsPageUI::~SettingsPageUI() = default;
