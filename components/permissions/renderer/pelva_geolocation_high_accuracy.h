// Tells the browser, per frame, whether the page's location requests want
// high accuracy, so that the tab's permission prompt can say whether
// location services matter. Runs in the renderer, as the frame's
// geolocation object changes the accuracy it asks the service for.

#ifndef COMPONENTS_PERMISSIONS_RENDERER_PELVA_GEOLOCATION_HIGH_ACCURACY_H_
#define COMPONENTS_PERMISSIONS_RENDERER_PELVA_GEOLOCATION_HIGH_ACCURACY_H_

namespace blink {
class AssociatedInterfaceProvider;
}

namespace permissions {

// Sends SetHighAccuracyWanted(`wanted`) once over a new connection to
// "geolocation.mojom.PelvaGeolocationPermission", then drops it.
void SendHighAccuracyWanted(blink::AssociatedInterfaceProvider* frame_interfaces,
                            bool wanted);

// Makes every frame's geolocation object send it first.
void InstallPelvaGeolocationHighAccuracy();

}  // namespace permissions

#endif  // COMPONENTS_PERMISSIONS_RENDERER_PELVA_GEOLOCATION_HIGH_ACCURACY_H_
