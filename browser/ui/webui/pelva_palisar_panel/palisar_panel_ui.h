// The Palisar panel's page ("chrome://pelva-palisar.top-chrome", shown in
// the Palisar bubble): its data source, and the factory of the page's two
// handlers.
//
//   content::WebUIConfigMap::GetInstance().AddWebUIConfig(
//       std::make_unique<PalisarPanelUIConfig>());
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_PALISAR_PANEL_UI_H_
#define BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_PALISAR_PANEL_UI_H_

#include <memory>
#include <string>

#include "chrome/browser/ui/webui/top_chrome/top_chrome_web_ui_config.h"
#include "chrome/browser/ui/webui/top_chrome/top_chrome_webui_controller.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "mojo/public/cpp/bindings/receiver.h"

class PalisarPanelDataHandler;
class PalisarPanelHandler;
class Profile;

inline constexpr char kPalisarPanelHost[] = "pelva-palisar.top-chrome";

class PalisarPanelUI : public TopChromeWebUIController,
                       public pelva_palisar::mojom::PanelHandlerFactory {
 public:
  explicit PalisarPanelUI(content::WebUI* web_ui);
  PalisarPanelUI(const PalisarPanelUI&) = delete;
  PalisarPanelUI& operator=(const PalisarPanelUI&) = delete;
  ~PalisarPanelUI() override;

  // The key the browser client's WebUI binders compare.
  WEB_UI_CONTROLLER_TYPE_DECL();

  // Drops an earlier binding.
  void BindInterface(
      mojo::PendingReceiver<pelva_palisar::mojom::PanelHandlerFactory>
          receiver);

  PalisarPanelHandler* panel_handler_for_testing() const {
    return panel_handler_.get();
  }
  PalisarPanelDataHandler* data_handler_for_testing() const {
    return data_handler_.get();
  }

 private:
  // pelva_palisar::mojom::PanelHandlerFactory: replaces both handlers.
  void CreatePanelHandler(
      mojo::PendingReceiver<pelva_palisar::mojom::PanelHandler> panel_receiver,
      mojo::PendingReceiver<pelva_palisar::mojom::DataHandler> data_receiver)
      override;

  std::unique_ptr<PalisarPanelHandler> panel_handler_;
  std::unique_ptr<PalisarPanelDataHandler> data_handler_;
  mojo::Receiver<pelva_palisar::mojom::PanelHandlerFactory>
      panel_factory_receiver_{this};
  Profile* const profile_;
};

class PalisarPanelUIConfig : public DefaultTopChromeWebUIConfig<PalisarPanelUI> {
 public:
  PalisarPanelUIConfig();
  // "PalisarPanel".
  std::string GetWebUIName() override;
};

#endif  // BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_PALISAR_PANEL_UI_H_
