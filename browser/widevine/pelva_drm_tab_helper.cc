/*
 * Asks the user about Widevine when a page requests it, and reloads the tab once the component has
 * arrived. A frame's message comes in through BindPelvaDrm and NotifyWidevineRequest, which
 * records the request and may queue one permission prompt. OnEvent later uses that record to
 * decide on the reload. Both flags describe the current page and are cleared when the main frame
 * starts a new navigation.
 */
#include "browser/widevine/pelva_drm_tab_helper.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "browser/widevine/widevine_permission_request.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/component_updater/widevine_cdm_component_installer_policy.h"
#include "components/constants/pref_names.h"
#include "components/permissions/permission_request_manager.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

namespace {

component_updater::ComponentUpdateService* UpdateService() {
  return g_browser_process ? g_browser_process->component_updater() : nullptr;
}

bool IsActiveTabOfLastActiveWindow(content::WebContents* contents) {
  Browser* browser = BrowserList::GetInstance()->GetLastActive();
  return browser &&
         browser->tab_strip_model()->GetActiveWebContents() == contents;
}

}  // namespace

PelvaDrmTabHelper::PelvaDrmTabHelper(content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<PelvaDrmTabHelper>(*contents),
      receivers_(contents, this) {
  component_updater::ComponentUpdateService* cus = UpdateService();
  if (!cus) {
    return;
  }
  // Updates are observed only if Widevine is not yet registered when the helper is created;
  // otherwise OnEvent has nothing to wait for.
  const std::vector<std::string> ids = cus->GetComponentIDs();
  if (std::ranges::find(ids, component_updater::kWidevineCdmComponentId) ==
      ids.end()) {
    observation_.Observe(cus);
  }
}

PelvaDrmTabHelper::~PelvaDrmTabHelper() = default;

// static
void PelvaDrmTabHelper::BindPelvaDrm(
    mojo::PendingAssociatedReceiver<pelva_drm::mojom::PelvaDRM> receiver,
    content::RenderFrameHost* render_frame_host) {
  content::WebContents* contents =
      content::WebContents::FromRenderFrameHost(render_frame_host);
  PelvaDrmTabHelper* helper = contents ? FromWebContents(contents) : nullptr;
  // Returning here destroys the pending receiver, which closes the frame's connection.
  if (!helper) {
    return;
  }
  helper->receivers_.Bind(render_frame_host, std::move(receiver));
}

void PelvaDrmTabHelper::DidStartNavigation(
    content::NavigationHandle* navigation_handle) {
  // Subframe and same-document navigations keep the page, so they must not allow a second prompt
  // or forget the request.
  if (!navigation_handle->IsInPrimaryMainFrame() ||
      navigation_handle->IsSameDocument()) {
    return;
  }
  is_permission_requested_ = false;
  is_widevine_requested_ = false;
}

void PelvaDrmTabHelper::NotifyWidevineRequest() {
  // The frame whose message is being handled, with the main frame as the fallback.
  content::RenderFrameHost* frame = receivers_.GetCurrentTargetFrame();
  if (!frame) {
    frame = web_contents()->GetPrimaryMainFrame();
  }
  if (!frame || !frame->IsRenderFrameLive() || !frame->IsActive()) {
    return;
  }
  // Set before the checks below, so the reload can still happen when no prompt is shown, for
  // instance because the user has already opted in.
  is_widevine_requested_ = true;

  PrefService* local_state =
      g_browser_process ? g_browser_process->local_state() : nullptr;
  if (!local_state || local_state->GetBoolean(kWidevineOptedIn)) {
    return;
  }
  PrefService* prefs =
      Profile::FromBrowserContext(web_contents()->GetBrowserContext())
          ->GetPrefs();
  if (!prefs->GetBoolean(kAskWidevineInstall)) {
    return;
  }
  auto* manager =
      permissions::PermissionRequestManager::FromWebContents(web_contents());
  // At most one prompt per page, however many frames or calls ask.
  if (!manager || is_permission_requested_) {
    return;
  }
  is_permission_requested_ = true;

  GURL origin = frame->GetLastCommittedOrigin().GetURL();
  // An opaque origin, such as a sandboxed frame's, gives an empty URL; the committed URL then
  // stands in for it.
  if (origin.is_empty()) {
    origin = frame->GetLastCommittedURL();
  }
  manager->AddRequest(
      std::make_unique<WidevinePermissionRequest>(
          prefs, origin, /*is_restart_required=*/false));
}

void PelvaDrmTabHelper::OnEvent(update_client::UpdateClient::Events event,
                                const std::string& id) {
  if (event != update_client::UpdateClient::Events::COMPONENT_UPDATED ||
      id != component_updater::kWidevineCdmComponentId) {
    return;
  }
  // Only the tab in front of the last active window reloads; tabs elsewhere are left undisturbed.
  if (is_widevine_requested_ &&
      IsActiveTabOfLastActiveWindow(web_contents())) {
    web_contents()->GetController().Reload(content::ReloadType::NORMAL,
                                           /*check_for_repost=*/false);
  }
  // The first Widevine update ends the observation, reload or not, so later updates never reload
  // this tab.
  observation_.Reset();
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(PelvaDrmTabHelper);
