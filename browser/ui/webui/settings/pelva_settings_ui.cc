#include "browser/ui/webui/settings/pelva_settings_ui.h"

#include <utility>

#include "browser/ui/commands/accelerator_service.h"
#include "browser/ui/commands/accelerator_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"

PelvaSettingsUI::PelvaSettingsUI(content::WebUI* web_ui)
    : content::WebUIController(web_ui) {}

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
