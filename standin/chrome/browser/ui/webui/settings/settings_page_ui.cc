/*
 * Assembles the settings page when its controller is constructed: it creates the "settings" data
 * source, registers the message handlers and adds the load-time values. Function pointers in
 * EmbedderParts can swap three of the handlers and the strings step; the people handler is the
 * same for everyone. After construction, a derived class calls AddSectionScript to serve more
 * scripts through the same source and to extend the list the shell reads.
 */
#include "chrome/browser/ui/webui/settings/settings_page_ui.h"

#include <algorithm>
#include <memory>

#include "base/check.h"
#include "base/strings/string_util.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/webui/settings/import_data_handler.h"
#include "chrome/browser/ui/webui/settings/people_handler.h"
#include "chrome/browser/ui/webui/settings/search_engines_handler.h"
#include "chrome/browser/ui/webui/settings/settings_localized_strings_provider.h"
#include "chrome/browser/ui/webui/settings/site_settings_handler.h"
#include "chrome/grit/settings_resources.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "services/network/public/mojom/content_security_policy.mojom-shared.h"

namespace {

// The platform's feature values; the stand-in has none of the features on
// but sign-in.
constexpr struct {
  const char* name;
  bool value;
} kValuesBeforeStrings[] = {
    {"axTreeFixingEnabled", false},
    {"signinAllowed", true},
    {"shouldUseMetricsConsentRestructure", false},
    {"isDasherlessProfile", false},
    {"hasEnterpriseLabel", false},
    {"showPrivacyGuide", false},
};
// Separate from the first table because these must be added after the strings step, whichever
// function performs it.
constexpr struct {
  const char* name;
  bool value;
} kValuesAfterStrings[] = {
    {"showAiPage", false},
    {"settingsRefresh2026", false},
    {"webuiRefresh2026", false},
    {"showUniversalOptOutSettings", false},
};

}  // namespace

// Default parts hold only null pointers, which select the platform's handler or provider at each
// choice below.
SettingsPageUI::SettingsPageUI(content::WebUI* web_ui)
    : SettingsPageUI(web_ui, EmbedderParts()) {}

// The page's shell lists the sections that scripts add to it.
SettingsPageUI::SettingsPageUI(content::WebUI* web_ui,
                               const EmbedderParts& parts)
    : content::WebUIController(web_ui),
      source_(content::WebUIDataSource::CreateAndAdd(
          web_ui->GetWebContents()->GetBrowserContext(),
          "settings")) {
  Profile* profile = Profile::FromBrowserContext(
      web_ui->GetWebContents()->GetBrowserContext());
  source_->OverrideContentSecurityPolicy(
      network::mojom::CSPDirectiveName::kWorkerSrc, kSettingsWorkerSrc);
  source_->AddResourcePath("settings.js", IDR_SETTINGS_SETTINGS_JS);
  // Served for paths that have no resource of their own, so a section's path also reaches the
  // shell.
  source_->SetDefaultResource(IDR_SETTINGS_SETTINGS_HTML);
  // Set up front so that the key exists even if no AddSectionScript call follows.
  source_->AddString(kSettingsSectionScriptsKey, "");

  web_ui->AddMessageHandler(std::make_unique<settings::PeopleHandler>(profile));
  // A replacement factory receives the profile, while the platform's import handler is built
  // without it.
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
  for (const auto& value : kValuesBeforeStrings) {
    source_->AddBoolean(value.name, value.value);
  }
  // A custom function replaces the provider entirely. To keep the platform's strings it has to
  // call settings::AddLocalizedStrings itself, which is also where it can pass its own embedder.
  if (parts.add_strings) {
    parts.add_strings(source_, profile, web_ui->GetWebContents());
  } else {
    settings::AddLocalizedStrings(source_, profile, web_ui->GetWebContents(),
                                  /*embedder=*/nullptr);
  }
  for (const auto& value : kValuesAfterStrings) {
    source_->AddBoolean(value.name, value.value);
  }
}

SettingsPageUI::~SettingsPageUI() = default;

// Checks the name, serves the file, then publishes the longer list. Adding "a.js" and then
// "b_2.js" leaves "a.js,b_2.js" under the key. A name that breaks the rule ends the process, as
// CHECK is active in release builds too.
void SettingsPageUI::AddSectionScript(std::string_view file_name,
                                      int resource_id) {
  // The shell loads only such names.
  CHECK(file_name.size() > 3 && file_name.ends_with(".js") &&
        std::ranges::all_of(file_name.substr(0, file_name.size() - 3),
                            [](char c) {
                              // Only the part before ".js" is tested, since the dot is not an
                              // allowed character. The size test rejects a bare ".js", and a comma
                              // can never get in to split one name into two.
                              return base::IsAsciiLower(c) ||
                                     base::IsAsciiDigit(c) || c == '_';
                            }))
      << file_name;
  source_->AddResourcePath(file_name, resource_id);
  if (!section_scripts_.empty()) {
    section_scripts_ += ",";
  }
  section_scripts_ += file_name;
  // The whole list is written again each time, taking the place of the earlier value.
  source_->AddString(kSettingsSectionScriptsKey, section_scripts_);
}
