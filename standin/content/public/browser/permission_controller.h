// A browser context's permissions as its documents see them. It forwards to
// the embedder's delegate; without one every permission is denied.
//
//   content::PermissionController* controller =
//       contents->GetBrowserContext()->GetPermissionController();
//   controller->GetPermissionStatusForCurrentDocument(
//       blink::PermissionType::GEOLOCATION, contents->GetPrimaryMainFrame());
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_PERMISSION_CONTROLLER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_PERMISSION_CONTROLLER_H_

#include "content/public/browser/permission_controller_delegate.h"

namespace content {

class BrowserContext;

class PermissionController {
 public:
  // `context` owns the controller.
  explicit PermissionController(BrowserContext* context) : context_(context) {}
  PermissionController(const PermissionController&) = delete;
  PermissionController& operator=(const PermissionController&) = delete;

  blink::mojom::PermissionStatus GetPermissionStatusForCurrentDocument(
      blink::PermissionType permission,
      RenderFrameHost* render_frame_host);
  // Asks the user unless the permissions are decided already; `callback`
  // gets one status per permission, maybe at once.
  void RequestPermissionsFromCurrentDocument(
      RenderFrameHost* render_frame_host,
      const PermissionRequestDescription& description,
      PermissionControllerDelegate::StatusesCallback callback);

 private:
  BrowserContext* const context_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_PERMISSION_CONTROLLER_H_
