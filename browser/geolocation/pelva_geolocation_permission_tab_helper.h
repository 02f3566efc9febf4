// Remembers, per tab, whether the page's location requests want high
// accuracy, as its frames report it, so that the permission prompt can say
// more about what macOS will give. A new primary page forgets it.
//
//   PelvaGeolocationPermissionTabHelper::CreateForWebContents(contents);
//   helper->SetHighAccuracyWanted(true);
//
// Frames reach it over "geolocation.mojom.PelvaGeolocationPermission",
// bound by BindPelvaGeolocationPermission().
//
// Threading: the UI thread.

#ifndef BROWSER_GEOLOCATION_PELVA_GEOLOCATION_PERMISSION_TAB_HELPER_H_
#define BROWSER_GEOLOCATION_PELVA_GEOLOCATION_PERMISSION_TAB_HELPER_H_

#include <cstdint>
#include <map>
#include <memory>

#include "base/memory/weak_ptr.h"
#include "components/permissions/common/pelva_geolocation_permission.mojom.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"
#include "mojo/public/cpp/bindings/associated_receiver.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"

namespace content {
class RenderFrameHost;
}

class PelvaGeolocationPermissionTabHelper
    : public content::WebContentsObserver,
      public geolocation::mojom::PelvaGeolocationPermission,
      public content::WebContentsUserData<PelvaGeolocationPermissionTabHelper> {
 public:
  PelvaGeolocationPermissionTabHelper(
      const PelvaGeolocationPermissionTabHelper&) = delete;
  PelvaGeolocationPermissionTabHelper& operator=(
      const PelvaGeolocationPermissionTabHelper&) = delete;
  ~PelvaGeolocationPermissionTabHelper() override;

  // Binds a frame's end to the helper of the frame's tab; dropped (its pipe
  // closes) when the tab has no helper.
  static void BindPelvaGeolocationPermission(
      mojo::PendingAssociatedReceiver<
          geolocation::mojom::PelvaGeolocationPermission> receiver,
      content::RenderFrameHost* render_frame_host);

  // geolocation::mojom::PelvaGeolocationPermission: what any frame of the
  // tab last reported.
  void SetHighAccuracyWanted(bool wanted) override {
    high_accuracy_wanted_ = wanted;
  }
  bool high_accuracy_wanted() const { return high_accuracy_wanted_; }

  // content::WebContentsObserver:
  void PrimaryPageChanged(content::Page& page) override;

 private:
  friend class content::WebContentsUserData<
      PelvaGeolocationPermissionTabHelper>;
  explicit PelvaGeolocationPermissionTabHelper(content::WebContents* contents);

  using Receiver =
      mojo::AssociatedReceiver<geolocation::mojom::PelvaGeolocationPermission>;
  void OnReceiverDisconnected(uint64_t id);

  // The frames' receivers, each leaving when its pipe closes. A frame here
  // lives as long as its tab, so none outlives its frame.
  std::map<uint64_t, std::unique_ptr<Receiver>> receivers_;
  uint64_t next_receiver_id_ = 0;
  bool high_accuracy_wanted_ = false;
  base::WeakPtrFactory<PelvaGeolocationPermissionTabHelper> weak_factory_{
      this};

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

#endif  // BROWSER_GEOLOCATION_PELVA_GEOLOCATION_PERMISSION_TAB_HELPER_H_
