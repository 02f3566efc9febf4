/*
 * Hooks into Blink's geolocation object and forwards the accuracy it wants to the browser as a
 * one-way message.
 */
#include "components/permissions/renderer/pelva_geolocation_high_accuracy.h"

#include "base/functional/bind.h"
#include "components/permissions/common/pelva_geolocation_permission.mojom.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_provider.h"
#include "third_party/blink/renderer/modules/geolocation/geolocation.h"

namespace permissions {

void SendHighAccuracyWanted(blink::AssociatedInterfaceProvider* frame_interfaces,
                            bool wanted) {
  if (!frame_interfaces) {
    return;
  }
  // A local remote closes its pipe on return; the message is already queued by then and is still
  // delivered, as the call is sent before the close.
  mojo::AssociatedRemote<geolocation::mojom::PelvaGeolocationPermission>
      permission;
  frame_interfaces->GetInterface(&permission);
  permission->SetHighAccuracyWanted(wanted);
}

void InstallPelvaGeolocationHighAccuracy() {
  blink::Geolocation::SetHighAccuracyHook(
      base::BindRepeating(&SendHighAccuracyWanted));
}

}  // namespace permissions
