#include "chrome/browser/ui/webui/settings/settings_page_ui.h"

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/webui/settings/import_data_handler.h"
#include "chrome/browser/ui/webui/settings/search_engines_handler.h"
#include "chrome/browser/ui/webui/settings/site_settings_handler.h"
#include "chrome/grit/settings_resources.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"

SettingsPageUI::SettingsPageUI(content::WebUI* web_ui)
    : SettingsPageUI(web_ui, EmbedderParts()) {}

// The page's shell lists the sections that scripts add to it.
SettingsPageUI::SettingsPageUI(content::WebUI* web_ui,
                               const EmbedderParts& parts)
    : content::WebUIController(web_ui) {
  Profile* profile = Profile::FromBrowserContext(
      web_ui->GetWebContents()->GetBrowserContext());
  content::WebUIDataSource* source = content::WebUIDataSource::CreateAndAdd(
      web_ui->GetWebContents()->GetBrowserContext(), "settings");
  source->AddResourcePath("settings.js", IDR_SETTINGS_SETTINGS_JS);
  source->SetDefaultResource(IDR_SETTINGS_SETTINGS_HTML);

  web_ui->AddMessageHandler(
      parts.import_data_handler
          ? parts.import_data_handler(profile)
          : std::make_unique<settings::ImportDataHandler>());
  web_ui->AddMessageHandler(
      parts.search_engines_handler
          ? parts.search_engines_handler(profile)
          : std::make_unique<settings::SearchEnginesHandler>(profile));
  web_ui->AddMessageHandler(
      parts.site_settings_handler
          ? parts.site_settings_handler(profile)
          : std::make_unique<settings::SiteSettingsHandler>(profile));
  if (parts.add_strings) {
    parts.add_strings(source, profile);
  }
}

SettingsPageUI::~SettingsPageUI() = default;
