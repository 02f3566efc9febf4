/*
 * Keeps one cached SiteBlockInfo for the window's active tab and mirrors it to the page. Tab
 * switches go through Track, which moves the observer registration to the new tab's controller;
 * that controller's notifications then rebuild the record and push it. Calls from the page go the
 * other way, straight to the tracked controller, and their effect returns through the same
 * notifications. `tracked_controller_` is null when there is no tab to follow, so its users check
 * it first. Pushes are dropped until the page has called SetUIHandler.
 */
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_data_handler.h"

#include <memory>
#include <utility>

#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/pelva_pages.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "url/gurl.h"

using pelva_palisar::PalisarTabDataController;
namespace mojom = pelva_palisar::mojom;

namespace {

// Copies the controller's list, so the record holds its own URLs and doesn't change when the list
// does.
std::vector<GURL> ToVector(const PalisarTabDataController::ResourceList& list) {
  return std::vector<GURL>(list.begin(), list.end());
}

}  // namespace

// The first Track fills the record, but its push goes nowhere because `ui_handler_` is not bound
// yet; SetUIHandler makes up for that.
PalisarPanelDataHandler::PalisarPanelDataHandler(
    mojo::PendingReceiver<mojom::DataHandler> receiver,
    PalisarPanelUI* webui_controller,
    TabStripModel* tab_strip_model)
    : receiver_(this, std::move(receiver)),
      webui_controller_(webui_controller),
      tab_strip_model_(tab_strip_model) {
  if (!tab_strip_model_) {
    return;
  }
  tab_strip_model_->AddObserver(this);
  Track(tab_strip_model_->GetActiveWebContents());
}

// The tab strip forgets this observer by itself.
PalisarPanelDataHandler::~PalisarPanelDataHandler() {
  // The controller belongs to the tab and can outlive the panel, so it must not keep a pointer to
  // this handler.
  if (tracked_controller_) {
    tracked_controller_->RemoveObserver(this);
  }
}

// Unregisters from the old controller before anything else, so at most one tab reports here at a
// time. Null contents, or contents without a controller, leave nothing tracked.
void PalisarPanelDataHandler::Track(content::WebContents* contents) {
  if (tracked_controller_) {
    tracked_controller_->RemoveObserver(this);
    tracked_controller_ = nullptr;
  }
  if (!contents) {
    return;
  }
  tracked_controller_ = PalisarTabDataController::FromWebContents(contents);
  if (!tracked_controller_) {
    return;
  }
  tracked_controller_->AddObserver(this);
  UpdateSiteBlockInfo();
}

void PalisarPanelDataHandler::OnTabStripModelChanged(
    TabStripModel* tab_strip_model,
    const TabStripModelChange& change,
    const TabStripSelectionChange& selection) {
  // The strip also reports changes that keep the active tab, such as a background tab being added;
  // those don't concern the panel.
  if (!selection.active_tab_changed()) {
    return;
  }
  // The old tab's favicon is not the new one's.
  site_block_info_.favicon_url = GURL();
  Track(selection.new_contents);
}

// Rebuilds the record from the controller's current lists instead of applying single changes, so a
// missed or repeated notification does no lasting harm.
void PalisarPanelDataHandler::UpdateSiteBlockInfo() {
  if (!tracked_controller_) {
    return;
  }
  site_block_info_.host = tracked_controller_->GetCurrentSiteURL().host();
  site_block_info_.blocked_ads =
      ToVector(tracked_controller_->resource_list_blocked_ads());
  site_block_info_.upgraded_to_https =
      ToVector(tracked_controller_->resource_list_http_redirects());
  site_block_info_.blocked_scripts =
      ToVector(tracked_controller_->resource_list_blocked_js());
  site_block_info_.scripts_allowed_once =
      ToVector(tracked_controller_->resource_list_allowed_once_js());
  site_block_info_.blocked_fingerprinting =
      ToVector(tracked_controller_->resource_list_blocked_fingerprints());
  // Scripts allowed once are left out, as they were not blocked. With 3 ads, 1 upgrade, 2 scripts,
  // 0 fingerprinting attempts and 4 scripts allowed once, the total is 6.
  site_block_info_.total_blocked_count = static_cast<int32_t>(
      site_block_info_.blocked_ads.size() +
      site_block_info_.upgraded_to_https.size() +
      site_block_info_.blocked_scripts.size() +
      site_block_info_.blocked_fingerprinting.size());
  site_block_info_.palisar_enabled = tracked_controller_->GetPalisarEnabled();
  site_block_info_.palisar_managed =
      tracked_controller_->IsPelvaPalisarManaged();
  // Fetched only while empty, which is why OnTabStripModelChanged clears it; later changes for the
  // same tab arrive through RefreshFavicon.
  if (site_block_info_.favicon_url.is_empty()) {
    site_block_info_.favicon_url =
        tracked_controller_->GetFaviconURL(/*refresh=*/false);
  }
  PushSiteBlockInfo();
}

// Sends a clone, because the message takes ownership of its struct while the member must stay for
// the next push.
void PalisarPanelDataHandler::PushSiteBlockInfo() {
  if (ui_handler_.is_bound()) {
    ui_handler_->OnSiteBlockInfoUpdated(site_block_info_.Clone());
  }
}

void PalisarPanelDataHandler::OnResourcesChanged() {
  UpdateSiteBlockInfo();
}

void PalisarPanelDataHandler::OnFaviconUpdated() {
  RefreshFavicon();
}

void PalisarPanelDataHandler::OnPalisarEnabledChanged() {
  UpdateSiteBlockInfo();
}

void PalisarPanelDataHandler::SetUIHandler(
    mojo::PendingRemote<mojom::UIHandler> ui_handler) {
  // A mojo remote must be unbound before Bind, so a page that calls this twice replaces its
  // earlier handler.
  ui_handler_.reset();
  ui_handler_.Bind(std::move(ui_handler));
  UpdateSiteBlockInfo();
}

// Answers from the cached record without asking the controller again.
void PalisarPanelDataHandler::GetSiteBlockInfo(
    GetSiteBlockInfoCallback callback) {
  std::move(callback).Run(site_block_info_.Clone());
}

void PalisarPanelDataHandler::GetSiteSettings(
    GetSiteSettingsCallback callback) {
  auto settings = std::make_unique<mojom::SiteSettings>();
  if (tracked_controller_) {
    settings->ad_block_mode = tracked_controller_->GetAdBlockMode();
    settings->fingerprint_mode = tracked_controller_->GetFingerprintMode();
    settings->cookie_block_mode = tracked_controller_->GetCookieBlockMode();
    settings->https_upgrade_mode = tracked_controller_->GetHttpsUpgradeMode();
    settings->scripts_blocked = tracked_controller_->GetNoScriptEnabled();
    settings->forget_first_party_storage =
        tracked_controller_->GetForgetFirstPartyStorageEnabled();
  }
  // Without a tab the record keeps its defaults; the reply is never left
  // out, which would break the page's pipe.
  std::move(callback).Run(std::move(settings));
}

// Like the setters below, does nothing when no tab is tracked.
void PalisarPanelDataHandler::SetAdBlockMode(mojom::AdBlockMode mode) {
  if (tracked_controller_) {
    tracked_controller_->SetAdBlockMode(mode);
  }
}

void PalisarPanelDataHandler::SetFingerprintMode(
    mojom::FingerprintMode mode) {
  if (tracked_controller_) {
    tracked_controller_->SetFingerprintMode(mode);
  }
}

void PalisarPanelDataHandler::SetCookieBlockMode(
    mojom::CookieBlockMode mode) {
  if (tracked_controller_) {
    tracked_controller_->SetCookieBlockMode(mode);
  }
}

void PalisarPanelDataHandler::SetHttpsUpgradeMode(
    mojom::HttpsUpgradeMode mode) {
  if (tracked_controller_) {
    tracked_controller_->SetHttpsUpgradeMode(mode);
  }
}

void PalisarPanelDataHandler::SetIsNoScriptsEnabled(bool is_enabled) {
  if (tracked_controller_) {
    tracked_controller_->SetIsNoScriptEnabled(is_enabled);
  }
}

void PalisarPanelDataHandler::SetPelvaPalisarEnabled(bool is_enabled) {
  if (tracked_controller_) {
    tracked_controller_->SetPalisarEnabled(is_enabled);
  }
}

void PalisarPanelDataHandler::SetForgetFirstPartyStorageEnabled(
    bool is_enabled) {
  if (tracked_controller_) {
    tracked_controller_->SetForgetFirstPartyStorageEnabled(is_enabled);
  }
}

void PalisarPanelDataHandler::OpenReportSitePage() {
  if (tracked_controller_) {
    pelva::OpenReportProblemHelpPage(tracked_controller_->web_contents());
  }
}

// Replaces just the favicon and pushes the record, leaving the block lists as they were last read.
void PalisarPanelDataHandler::RefreshFavicon() {
  if (!tracked_controller_) {
    return;
  }
  site_block_info_.favicon_url =
      tracked_controller_->GetFaviconURL(/*refresh=*/true);
  PushSiteBlockInfo();
}

void PalisarPanelDataHandler::AllowScriptsOnce(
    const std::vector<std::string>& origins) {
  if (tracked_controller_) {
    tracked_controller_->AllowScriptsOnce(origins);
  }
}

// Unlike AllowScriptsOnce, this goes to the tab's contents observer and reloads here. Scripts that
// already ran can't be undone in the loaded page, so the block shows only after a new load.
void PalisarPanelDataHandler::BlockScriptsAllowedOnce(
    const std::vector<std::string>& origins) {
  if (!tracked_controller_) {
    return;
  }
  content::WebContents* contents = tracked_controller_->web_contents();
  auto* host_observer =
      pelva_palisar::PelvaPalisarWebContentsObserver::FromWebContents(contents);
  if (!host_observer) {
    return;
  }
  host_observer->BlockScriptsAllowedOnce(origins);
  // With the repost check on, the user is asked before a page that came from a form POST is sent
  // again.
  contents->GetController().Reload(content::ReloadType::NORMAL,
                                   /*check_for_repost=*/true);
}
