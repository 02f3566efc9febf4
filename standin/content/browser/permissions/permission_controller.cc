/*
 * Passes a document's permission queries and requests on to the context's delegate. Without a
 * delegate or a frame it answers DENIED itself, so a caller gets a refusal rather than no answer.
 */
#include "content/public/browser/permission_controller.h"

#include <utility>

#include "content/public/browser/browser_context.h"

namespace content {

blink::mojom::PermissionStatus
PermissionController::GetPermissionStatusForCurrentDocument(
    blink::PermissionType permission,
    RenderFrameHost* render_frame_host) {
  PermissionControllerDelegate* delegate =
      context_->GetPermissionControllerDelegate();
  if (!delegate || !render_frame_host) {
    return blink::mojom::PermissionStatus::DENIED;
  }
  return delegate->GetPermissionStatusForCurrentDocument(permission,
                                                         render_frame_host);
}

void PermissionController::RequestPermissionsFromCurrentDocument(
    RenderFrameHost* render_frame_host,
    const PermissionRequestDescription& description,
    PermissionControllerDelegate::StatusesCallback callback) {
  PermissionControllerDelegate* delegate =
      context_->GetPermissionControllerDelegate();
  if (!delegate || !render_frame_host) {
    // One DENIED for each requested permission, so answers and requests line up by position: three
    // permissions give three entries, an empty list gives an empty vector. The callback runs
    // before this method returns, so the caller must be ready for it by then.
    std::move(callback).Run(std::vector<blink::mojom::PermissionStatus>(
        description.permissions.size(),
        blink::mojom::PermissionStatus::DENIED));
    return;
  }
  delegate->RequestPermissionsFromCurrentDocument(
      render_frame_host, description, std::move(callback));
}

}  // namespace content
