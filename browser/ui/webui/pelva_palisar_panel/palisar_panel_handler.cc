/*
 * Serves the page's calls about the panel itself, not about the site it shows: showing and closing
 * it, telling where it sits, and storing the advanced view choice. Visibility goes through the
 * embedder of the page's controller, the position comes from the browser window tied to the page's
 * contents, and the choice lives in the profile's prefs.
 */
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_handler.h"

#include <memory>
#include <utility>

#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/webui/webui_embedding_context.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_ui.h"

// Both pointers are kept raw, so the controller and the profile must outlive this handler.
PalisarPanelHandler::PalisarPanelHandler(
    mojo::PendingReceiver<pelva_palisar::mojom::PanelHandler> receiver,
    PalisarPanelUI* webui_controller,
    Profile* profile)
    : receiver_(this, std::move(receiver)),
      webui_controller_(webui_controller),
      profile_(profile) {}

PalisarPanelHandler::~PalisarPanelHandler() = default;

void PalisarPanelHandler::ShowUI() {
  // The embedder can be absent, in which case the request is dropped.
  if (auto embedder = webui_controller_->embedder()) {
    embedder->ShowUI();
  }
}

void PalisarPanelHandler::CloseUI() {
  if (auto embedder = webui_controller_->embedder()) {
    embedder->CloseUI();
  }
}

void PalisarPanelHandler::GetPanelOrigin(GetPanelOriginCallback callback) {
  auto origin = std::make_unique<pelva_palisar::mojom::PanelOrigin>();
  Browser* browser = webui::GetBrowserWindowInterface(
      webui_controller_->web_ui()->GetWebContents());
  // Without a window the origin keeps its default coordinates, and the reply is still sent.
  if (browser && browser->window()) {
    const gfx::Rect bounds = browser->window()->GetPalisarPanelWindowBounds();
    origin->x = bounds.x();
    origin->y = bounds.y();
  }
  std::move(callback).Run(std::move(origin));
}

// Stored per profile, so the choice outlasts this panel.
void PalisarPanelHandler::SetAdvancedViewEnabled(bool is_enabled) {
  profile_->GetPrefs()->SetBoolean(kPalisarAdvancedViewEnabled, is_enabled);
}

void PalisarPanelHandler::GetAdvancedViewEnabled(
    GetAdvancedViewEnabledCallback callback) {
  std::move(callback).Run(
      profile_->GetPrefs()->GetBoolean(kPalisarAdvancedViewEnabled));
}
