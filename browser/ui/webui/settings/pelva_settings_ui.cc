#include "browser/ui/webui/settings/pelva_settings_ui.h"

#include <utility>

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
  // AcceleratorServiceFactory builds no service yet: `receiver` is dropped
  // and its pipe closes.
}
