// The Palisar panel page's DataHandler: follows the active tab of the
// panel's window, keeps that tab's SiteBlockInfo, pushes every change of it
// to the page's UIHandler, and forwards the page's changes of the site's
// Palisar settings to the tab's PalisarTabDataController.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_PALISAR_PANEL_DATA_HANDLER_H_
#define BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_PALISAR_PANEL_DATA_HANDLER_H_

#include <string>
#include <vector>

#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"

class PalisarPanelUI;
class TabStripModel;

class PalisarPanelDataHandler
    : public pelva_palisar::mojom::DataHandler,
      public pelva_palisar::PalisarTabDataController::Observer,
      public TabStripModelObserver {
 public:
  // `tab_strip_model` may be null (a panel that no window hosts): then no
  // tab is ever tracked. Else it outlives the handler.
  PalisarPanelDataHandler(
      mojo::PendingReceiver<pelva_palisar::mojom::DataHandler> receiver,
      PalisarPanelUI* webui_controller,
      TabStripModel* tab_strip_model);
  PalisarPanelDataHandler(const PalisarPanelDataHandler&) = delete;
  PalisarPanelDataHandler& operator=(const PalisarPanelDataHandler&) = delete;
  ~PalisarPanelDataHandler() override;

  // pelva_palisar::mojom::DataHandler:
  void SetUIHandler(
      mojo::PendingRemote<pelva_palisar::mojom::UIHandler> ui_handler) override;
  void GetSiteBlockInfo(GetSiteBlockInfoCallback callback) override;
  void GetSiteSettings(GetSiteSettingsCallback callback) override;
  void SetAdBlockMode(pelva_palisar::mojom::AdBlockMode mode) override;
  void SetFingerprintMode(pelva_palisar::mojom::FingerprintMode mode) override;
  void SetCookieBlockMode(pelva_palisar::mojom::CookieBlockMode mode) override;
  void SetHttpsUpgradeMode(
      pelva_palisar::mojom::HttpsUpgradeMode mode) override;
  void SetIsNoScriptsEnabled(bool is_enabled) override;
  void SetPelvaPalisarEnabled(bool is_enabled) override;
  void SetForgetFirstPartyStorageEnabled(bool is_enabled) override;
  void OpenReportSitePage() override;
  void RefreshFavicon() override;
  void AllowScriptsOnce(const std::vector<std::string>& origins) override;
  void BlockScriptsAllowedOnce(
      const std::vector<std::string>& origins) override;

 private:
  // PalisarTabDataController::Observer:
  void OnResourcesChanged() override;
  void OnFaviconUpdated() override;
  void OnPalisarEnabledChanged() override;
  // TabStripModelObserver:
  void OnTabStripModelChanged(
      TabStripModel* tab_strip_model,
      const TabStripModelChange& change,
      const TabStripSelectionChange& selection) override;

  void Track(content::WebContents* contents);
  void UpdateSiteBlockInfo();
  void PushSiteBlockInfo();

  mojo::Receiver<pelva_palisar::mojom::DataHandler> receiver_;
  mojo::Remote<pelva_palisar::mojom::UIHandler> ui_handler_;
  PalisarPanelUI* const webui_controller_;
  TabStripModel* const tab_strip_model_;
  pelva_palisar::PalisarTabDataController* tracked_controller_ = nullptr;
  pelva_palisar::mojom::SiteBlockInfo site_block_info_;
};

#endif  // BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_PALISAR_PANEL_DATA_HANDLER_H_
