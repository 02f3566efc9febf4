/*
 * Filters the key-system requests that a blink hook reports and, for Widevine, sends one message
 * over the requesting frame's associated interfaces.
 */
#include "components/pelva_drm/renderer/pelva_widevine_request_notifier.h"

#include "base/functional/bind.h"
#include "components/pelva_drm/common/pelva_drm.mojom.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_provider.h"
#include "third_party/blink/renderer/modules/encryptedmedia/navigator_request_media_key_system_access.h"

namespace pelva_drm {

void NotifyIfWidevineRequested(
    std::string_view key_system,
    blink::AssociatedInterfaceProvider* frame_interfaces) {
  if (key_system != kWidevineKeySystem || !frame_interfaces) {
    return;
  }
  // Each request gets its own connection: the browser hears every one.
  mojo::AssociatedRemote<mojom::PelvaDRM> drm;
  // Binds the remote, so it has to come before the call.
  frame_interfaces->GetInterface(&drm);
  // The remote is dropped on return; the method has no reply to wait for.
  drm->NotifyWidevineRequest();
}

void InstallPelvaWidevineRequestNotifier() {
  // A repeating callback, because the hook runs for many requests.
  blink::SetMediaKeySystemAccessRequestedHook(
      base::BindRepeating(&NotifyIfWidevineRequested));
}

}  // namespace pelva_drm
