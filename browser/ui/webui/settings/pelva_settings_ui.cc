#include "browser/ui/webui/settings/pelva_settings_ui.h"

#include <memory>
#include <utility>

#include "browser/ui/commands/accelerator_service.h"
#include "browser/ui/commands/accelerator_service_factory.h"
#include "browser/extensions/api/settings_private/pelva_prefs_util.h"
#include "browser/ui/webui/adblock/pelva_adblock_service_access.h"
#include "browser/ui/webui/settings/pelva_adblock_settings_handler.h"
#include "browser/ui/webui/settings/pelva_settings_handlers.h"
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

PelvaSettingsUI::PelvaSettingsUI(content::WebUI* web_ui)
    : SettingsPageUI(web_ui) {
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
  web_ui->AddMessageHandler(
      std::make_unique<extensions::SettingsPrivateMessageHandler>(
          std::make_unique<PelvaPrefsUtil>(Profile::FromBrowserContext(
              web_ui->GetWebContents()->GetBrowserContext()))));
}

PelvaSettingsUI::~PelvaSettingsUI() = default;

WEB_UI_CONTROLLER_TYPE_IMPL(PelvaSettingsUI)

void PelvaSettingsUI::BindInterface(
    mojo::PendingReceiver<commands::mojom::CommandsService> receiver) {
  BindCommandsService(this, std::move(receiver));
}

void BindCommandsService(
    PelvaSettingsUI* page,
    mojo::PendingReceiver<commands::mojom::CommandsService> receiver) {
  Profile* profile = Profile::FromBrowserContext(
      page->web_ui()->GetWebContents()->GetBrowserContext());
  // A profile the factory does not serve drops `receiver`; its pipe closes.
  if (commands::AcceleratorService* service =
          commands::AcceleratorServiceFactory::GetForProfile(profile)) {
    service->BindInterface(std::move(receiver));
  }
}
