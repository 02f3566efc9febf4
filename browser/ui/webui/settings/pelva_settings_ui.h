// The system's settings page ("chrome://settings"): the platform's settings
// controller plus the handlers of the system's sections, and the controller
// that the page's interfaces are bound through.
//
//   web_ui->SetController(std::make_unique<PelvaSettingsUI>(web_ui));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_UI_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_UI_H_

#include "browser/ui/commands/commands.mojom.h"
#include "chrome/browser/ui/webui/settings/settings_page_ui.h"
#include "content/public/browser/web_ui_config.h"
#include "content/public/browser/web_ui_controller.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"

class PelvaSettingsUI : public SettingsPageUI {
 public:
  // REQUIRES: the browser process's local state exists.
  explicit PelvaSettingsUI(content::WebUI* web_ui);
  PelvaSettingsUI(const PelvaSettingsUI&) = delete;
  PelvaSettingsUI& operator=(const PelvaSettingsUI&) = delete;
  ~PelvaSettingsUI() override;

  // The key the browser client's WebUI binders compare.
  WEB_UI_CONTROLLER_TYPE_DECL();

  void BindInterface(
      mojo::PendingReceiver<commands::mojom::CommandsService> receiver);
};

// The settings page's entry in the browser's config map, in place of the
// platform's: every load makes one PelvaSettingsUI.
class PelvaSettingsUIConfig
    : public content::DefaultWebUIConfig<PelvaSettingsUI> {
 public:
  PelvaSettingsUIConfig() : DefaultWebUIConfig("chrome", "settings") {}
};

// Binds `receiver` to the accelerator service of `page`'s profile, made on
// demand; where the profile has none, the receiver is dropped.
void BindCommandsService(
    PelvaSettingsUI* page,
    mojo::PendingReceiver<commands::mojom::CommandsService> receiver);

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_UI_H_
