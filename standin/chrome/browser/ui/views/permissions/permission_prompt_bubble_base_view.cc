/*
 * Fills a permission bubble with one label for each request of its delegate, in the delegate's
 * order, then hands the bubble to a process-wide hook if one is set.
 */
#include "chrome/browser/ui/views/permissions/permission_prompt_bubble_base_view.h"

#include <memory>

#include "components/permissions/permission_request.h"
#include "ui/views/controls/label.h"

namespace {

PermissionPromptBubbleBaseView::ConstructionHook g_construction_hook = nullptr;

}  // namespace

// static
void PermissionPromptBubbleBaseView::SetConstructionHook(
    ConstructionHook hook) {
  g_construction_hook = hook;
}

PermissionPromptBubbleBaseView::PermissionPromptBubbleBaseView(
    Browser* browser,
    permissions::PermissionPrompt::Delegate* delegate)
    : browser_(browser), delegate_(delegate) {
  // The platform's own content: one line per request.
  for (permissions::PermissionRequest* request : delegate_->Requests()) {
    AddChildView(
        std::make_unique<views::Label>(request->GetMessageTextFragment()));
  }
  // Comes after the loop so that the hook finds the labels in place. The object is still being
  // constructed here, so a subclass's overrides are not yet in force.
  if (g_construction_hook) {
    g_construction_hook(this);
  }
}

PermissionPromptBubbleBaseView::~PermissionPromptBubbleBaseView() = default;
