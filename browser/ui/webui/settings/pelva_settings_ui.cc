/*
 * Puts the settings page together and connects its shortcut service. The base class receives a
 * table of functions that make three of its handlers and add the strings. The constructor then
 * adds the system's other message handlers and the script of each section. Requests for the
 * commands interface arrive separately through BindInterface and go to the accelerator service of
 * the page's profile.
 */
#include "browser/ui/webui/settings/pelva_settings_ui.h"

#include <memory>
#include <string>
#include <utility>

#include "base/feature_list.h"
#include "browser/ui/commands/accelerator_service.h"
#include "browser/ui/commands/accelerator_service_factory.h"
#include "browser/ui/commands/features.h"
#include "browser/extensions/api/settings_private/pelva_prefs_util.h"
#include "browser/ui/webui/adblock/pelva_adblock_service_access.h"
#include "browser/ui/webui/settings/pelva_adblock_settings_handler.h"
#include "browser/ui/webui/settings/pelva_import_data_handler.h"
#include "browser/ui/webui/settings/pelva_search_engines_handler.h"
#include "browser/ui/webui/settings/pelva_settings_handlers.h"
#include "browser/ui/webui/settings/pelva_settings_page_strings.h"
#include "browser/ui/webui/settings/pelva_settings_resources.h"
#include "browser/ui/webui/settings/pelva_sync_handler.h"
#include "browser/ui/webui/settings/pelva_site_settings_handler.h"
#include "browser/ui/webui/settings/pin_shortcut_handler.h"
#include "browser/ui/webui/settings/widevine_settings_handler.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/extensions/api/settings_private/settings_private_message_handler.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/webui/settings/metrics_reporting_handler.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"

namespace {

// `profile` goes unused, but the parameter has to stay: the three factories share one signature so
// that their addresses fit the fields of EmbedderParts.
std::unique_ptr<content::WebUIMessageHandler> MakeImportDataHandler(
    Profile* profile) {
  return std::make_unique<PelvaImportDataHandler>();
}

std::unique_ptr<content::WebUIMessageHandler> MakeSearchEnginesHandler(
    Profile* profile) {
  return std::make_unique<PelvaSearchEnginesHandler>(profile);
}

std::unique_ptr<content::WebUIMessageHandler> MakeSiteSettingsHandler(
    Profile* profile) {
  return std::make_unique<PelvaSiteSettingsHandler>(profile);
}

// The system's sections of the page's shell, in the order they show.
constexpr struct {
  // The name the page loads the script by, paired with the resource that holds it. A new section
  // needs both, and its place in the table decides where it shows.
  const char* script;
  int resource_id;
} kSections[] = {
    {"pelva_palisar_defaults_section.js",
     IDR_PELVA_SETTINGS_PALISAR_DEFAULTS_SECTION_JS},
    {"pelva_appearance_section.js", IDR_PELVA_SETTINGS_APPEARANCE_SECTION_JS},
    {"pelva_import_section.js", IDR_PELVA_SETTINGS_IMPORT_SECTION_JS},
    {"pelva_private_search_section.js",
     IDR_PELVA_SETTINGS_PRIVATE_SEARCH_SECTION_JS},
    {"pelva_site_exceptions_section.js",
     IDR_PELVA_SETTINGS_SITE_EXCEPTIONS_SECTION_JS},
    {"pelva_filters_section.js", IDR_PELVA_SETTINGS_FILTERS_SECTION_JS},
    {"pelva_sync_section.js", IDR_PELVA_SETTINGS_SYNC_SECTION_JS},
    {"pelva_widevine_section.js", IDR_PELVA_SETTINGS_WIDEVINE_SECTION_JS},
    {"pelva_dock_section.js", IDR_PELVA_SETTINGS_DOCK_SECTION_JS},
};

// Plain function pointers fixed at compile time, so the table is ready before any page is built
// and lasts as long as the process.
constexpr SettingsPageUI::EmbedderParts kSettingsPageParts = {
    .import_data_handler = &MakeImportDataHandler,
    .search_engines_handler = &MakeSearchEnginesHandler,
    .site_settings_handler = &MakeSiteSettingsHandler,
    .add_strings = &settings::AddSettingsLocalizedStrings,
};

}  // namespace

// The base class is constructed first, with the parts above, so its own setup has run before the
// handlers and scripts here are added.
PelvaSettingsUI::PelvaSettingsUI(content::WebUI* web_ui)
    : SettingsPageUI(web_ui, kSettingsPageParts) {
  // Ownership of each handler passes to `web_ui`, so every open settings page has its own set.
  web_ui->AddMessageHandler(
      std::make_unique<settings::MetricsReportingHandler>());
  web_ui->AddMessageHandler(std::make_unique<PelvaPrivacySettingsHandler>());
  web_ui->AddMessageHandler(std::make_unique<PelvaDefaultPalisarHandler>());
  // Read now, not at browser start: the page compares later values with it.
  web_ui->AddMessageHandler(std::make_unique<WidevineSettingsHandler>(
      g_browser_process->local_state()->GetBoolean(kWidevineOptedIn)));
  web_ui->AddMessageHandler(std::make_unique<PelvaAppearanceHandler>());
  web_ui->AddMessageHandler(std::make_unique<PelvaSyncHandler>());
  web_ui->AddMessageHandler(std::make_unique<PelvaAdblockSettingsHandler>(
      pelva::GetAdBlockService()));
  web_ui->AddMessageHandler(std::make_unique<PinShortcutHandler>());
  // The handler takes ownership of the preference helper, which works on the profile this page was
  // opened in.
  web_ui->AddMessageHandler(
      std::make_unique<extensions::SettingsPrivateMessageHandler>(
          std::make_unique<PelvaPrefsUtil>(Profile::FromBrowserContext(
              web_ui->GetWebContents()->GetBrowserContext()))));
  // Added in table order, as that is the order in which the sections show.
  for (const auto& section : kSections) {
    AddSectionScript(section.script, section.resource_id);
  }
}

PelvaSettingsUI::~PelvaSettingsUI() = default;

// Gives the class the type identity by which a WebUIController can be recognised as this page and
// cast to it.
WEB_UI_CONTROLLER_TYPE_IMPL(PelvaSettingsUI)

void PelvaSettingsUI::BindInterface(
    mojo::PendingReceiver<commands::mojom::CommandsService> receiver) {
  // A pending receiver can only be moved, so it is spent after this call.
  BindCommandsService(this, std::move(receiver));
}

// Takes `receiver` by value, so it is either handed to the service or destroyed on return. The
// page then sees its end of the pipe disconnect and gets no answer to its calls.
void BindCommandsService(
    PelvaSettingsUI* page,
    mojo::PendingReceiver<commands::mojom::CommandsService> receiver) {
  // Without the feature there is no accelerator service to reach: dropping
  // `receiver` closes its pipe.
  if (!base::FeatureList::IsEnabled(commands::features::kPelvaCommands)) {
    // The same feature decides "areShortcutsSupported" and the commands bundle in the page's data,
    // so the page's offer of shortcuts and this binding have to follow one switch.
    return;
  }
  // Taken from the page's own browser context, so the shortcuts reached are those of the profile
  // that shows the page.
  Profile* profile = Profile::FromBrowserContext(
      page->web_ui()->GetWebContents()->GetBrowserContext());
  // A profile the factory does not serve drops `receiver` too.
  if (commands::AcceleratorService* service =
          commands::AcceleratorServiceFactory::GetForProfile(profile)) {
    service->BindInterface(std::move(receiver));
  }
}
