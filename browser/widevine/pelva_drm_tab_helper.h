// Answers a page's request for the Widevine key system: unless the browser
// has opted in, it asks the user once per page whether to install the
// module, and reloads the tab when the module then arrives while the tab is
// the one in front.
//
//   PelvaDrmTabHelper::CreateForWebContents(contents);
//
// Frames reach it over "pelva_drm.mojom.PelvaDRM", bound by BindPelvaDrm().
//
// Threading: the UI thread.

#ifndef BROWSER_WIDEVINE_PELVA_DRM_TAB_HELPER_H_
#define BROWSER_WIDEVINE_PELVA_DRM_TAB_HELPER_H_

#include <string>

#include "base/scoped_observation.h"
#include "components/component_updater/component_updater_service.h"
#include "components/pelva_drm/common/pelva_drm.mojom.h"
#include "content/public/browser/render_frame_host_receiver_set.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"

namespace content {
class NavigationHandle;
class RenderFrameHost;
}

class PelvaDrmTabHelper
    : public content::WebContentsObserver,
      public content::WebContentsUserData<PelvaDrmTabHelper>,
      public pelva_drm::mojom::PelvaDRM,
      public component_updater::ComponentUpdateService::Observer {
 public:
  PelvaDrmTabHelper(const PelvaDrmTabHelper&) = delete;
  PelvaDrmTabHelper& operator=(const PelvaDrmTabHelper&) = delete;
  ~PelvaDrmTabHelper() override;

  // Binds a frame's end to the helper of the frame's tab; dropped (its pipe
  // closes) when the frame has no tab or the tab no helper.
  static void BindPelvaDrm(
      mojo::PendingAssociatedReceiver<pelva_drm::mojom::PelvaDRM> receiver,
      content::RenderFrameHost* render_frame_host);

  // content::WebContentsObserver:
  void DidStartNavigation(
      content::NavigationHandle* navigation_handle) override;

  // pelva_drm::mojom::PelvaDRM:
  void NotifyWidevineRequest() override;

  // component_updater::ComponentUpdateService::Observer:
  void OnEvent(update_client::UpdateClient::Events event,
               const std::string& id) override;

  bool is_widevine_requested() const { return is_widevine_requested_; }
  bool is_permission_requested() const { return is_permission_requested_; }
  bool IsObservingComponentUpdatesForTesting() const {
    return observation_.IsObserving();
  }

 private:
  friend class content::WebContentsUserData<PelvaDrmTabHelper>;
  explicit PelvaDrmTabHelper(content::WebContents* contents);

  content::RenderFrameHostReceiverSet<pelva_drm::mojom::PelvaDRM> receivers_;
  // Both are of the current page and cleared by a new main-frame document.
  bool is_permission_requested_ = false;
  bool is_widevine_requested_ = false;
  // Only while the Widevine component is not registered.
  base::ScopedObservation<component_updater::ComponentUpdateService,
                          component_updater::ComponentUpdateService::Observer>
      observation_{this};

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

#endif  // BROWSER_WIDEVINE_PELVA_DRM_TAB_HELPER_H_
