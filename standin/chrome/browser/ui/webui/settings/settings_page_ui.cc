#include "chrome/browser/ui/webui/settings/settings_page_ui.h"

#include <memory>

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/webui/settings/people_handler.h"
#include "chrome/grit/settings_resources.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"

// Of the platform's sections only sync setup brings a handler to the
// stand-in; the page's shell lists the sections that scripts add to it.
SettingsPageUI::SettingsPageUI(content::WebUI* web_ui)
    : content::WebUIController(web_ui) {
  content::BrowserContext* context =
      web_ui->GetWebContents()->GetBrowserContext();
  web_ui->AddMessageHandler(std::make_unique<settings::PeopleHandler>(
      Profile::FromBrowserContext(context)));
  content::WebUIDataSource* source =
      content::WebUIDataSource::CreateAndAdd(context, "settings");
  source->AddResourcePath("settings.js", IDR_SETTINGS_SETTINGS_JS);
  source->SetDefaultResource(IDR_SETTINGS_SETTINGS_HTML);
}

SettingsPageUI::~SettingsPageUI() = default;
