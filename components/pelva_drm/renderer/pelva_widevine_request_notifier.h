// Tells the browser when a page asks for the Widevine key system, so that it
// can offer to enable the module for the page's tab. The page's request goes
// on as the platform handles it; nothing here waits or decides.
//
//   InstallPelvaWidevineRequestNotifier();  // once, in the renderer client
//
// Threading: the renderer's main thread.

#ifndef COMPONENTS_PELVA_DRM_RENDERER_PELVA_WIDEVINE_REQUEST_NOTIFIER_H_
#define COMPONENTS_PELVA_DRM_RENDERER_PELVA_WIDEVINE_REQUEST_NOTIFIER_H_

#include <string_view>

namespace blink {
class AssociatedInterfaceProvider;
}

namespace pelva_drm {

// The key system that notifies, compared exactly.
inline constexpr char kWidevineKeySystem[] = "com.widevine.alpha";

// For a request of `key_system` exactly "com.widevine.alpha": sends
// NotifyWidevineRequest once over a new connection to
// "pelva_drm.mojom.PelvaDRM" through `frame_interfaces`, then drops it.
// Nothing without `frame_interfaces`.
void NotifyIfWidevineRequested(
    std::string_view key_system,
    blink::AssociatedInterfaceProvider* frame_interfaces);

// Makes every accepted key-system request of a page run it.
void InstallPelvaWidevineRequestNotifier();

}  // namespace pelva_drm

#endif  // COMPONENTS_PELVA_DRM_RENDERER_PELVA_WIDEVINE_REQUEST_NOTIFIER_H_
