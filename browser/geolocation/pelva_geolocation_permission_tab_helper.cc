/*
 * Connects frames to the helper of their tab and keeps their receivers in a map until they
 * disconnect. Reports from all bound frames land in one shared flag, so the latest wins, and a
 * change of primary page clears it.
 */
#include "browser/geolocation/pelva_geolocation_permission_tab_helper.h"

#include <utility>

#include "base/functional/bind.h"
#include "content/public/browser/web_contents.h"

PelvaGeolocationPermissionTabHelper::PelvaGeolocationPermissionTabHelper(
    content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<PelvaGeolocationPermissionTabHelper>(
          *contents) {}

PelvaGeolocationPermissionTabHelper::~PelvaGeolocationPermissionTabHelper() =
    default;

// static
void PelvaGeolocationPermissionTabHelper::BindPelvaGeolocationPermission(
    mojo::PendingAssociatedReceiver<
        geolocation::mojom::PelvaGeolocationPermission> receiver,
    content::RenderFrameHost* render_frame_host) {
  content::WebContents* contents =
      content::WebContents::FromRenderFrameHost(render_frame_host);
  // Returning early destroys the pending receiver, which is how the frame's remote learns that
  // nobody listens.
  auto* helper = contents ? FromWebContents(contents) : nullptr;
  if (!helper) {
    return;
  }
  const uint64_t id = helper->next_receiver_id_++;
  auto bound = std::make_unique<Receiver>(helper, std::move(receiver));
  // The handler carries the id under which the receiver is stored just below, so a disconnect
  // erases that entry alone. The weak pointer makes it do nothing once the helper is gone.
  bound->set_disconnect_handler(base::BindOnce(
      &PelvaGeolocationPermissionTabHelper::OnReceiverDisconnected,
      helper->weak_factory_.GetWeakPtr(), id));
  helper->receivers_.emplace(id, std::move(bound));
}

void PelvaGeolocationPermissionTabHelper::OnReceiverDisconnected(uint64_t id) {
  receivers_.erase(id);
}

void PelvaGeolocationPermissionTabHelper::PrimaryPageChanged(
    content::Page& page) {
  // The receivers stay bound, so a later report can set the flag again.
  high_accuracy_wanted_ = false;
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(PelvaGeolocationPermissionTabHelper);
