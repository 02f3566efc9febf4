// The Palisar panel page's PanelHandler: shows and closes the bubble,
// tells where the bubble is, and keeps the advanced-view preference.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_PALISAR_PANEL_HANDLER_H_
#define BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_PALISAR_PANEL_HANDLER_H_

#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "mojo/public/cpp/bindings/receiver.h"

class PalisarPanelUI;
class Profile;

class PalisarPanelHandler : public pelva_palisar::mojom::PanelHandler {
 public:
  // `webui_controller` owns the handler; `profile` outlives it.
  PalisarPanelHandler(
      mojo::PendingReceiver<pelva_palisar::mojom::PanelHandler> receiver,
      PalisarPanelUI* webui_controller,
      Profile* profile);
  PalisarPanelHandler(const PalisarPanelHandler&) = delete;
  PalisarPanelHandler& operator=(const PalisarPanelHandler&) = delete;
  ~PalisarPanelHandler() override;

  // pelva_palisar::mojom::PanelHandler:
  void ShowUI() override;
  void CloseUI() override;
  void GetPanelOrigin(GetPanelOriginCallback callback) override;
  void SetAdvancedViewEnabled(bool is_enabled) override;
  void GetAdvancedViewEnabled(GetAdvancedViewEnabledCallback callback) override;

 private:
  mojo::Receiver<pelva_palisar::mojom::PanelHandler> receiver_;
  PalisarPanelUI* const webui_controller_;
  Profile* const profile_;
};

#endif  // BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_PALISAR_PANEL_HANDLER_H_
