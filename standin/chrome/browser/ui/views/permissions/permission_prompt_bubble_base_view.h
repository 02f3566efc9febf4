// The bubble in which the user allows or blocks a site's permission
// requests: the platform's title (the requests' texts) and buttons, then
// whatever the embedder adds at the end of construction through its hook.
//
//   auto bubble = std::make_unique<PermissionPromptBubbleBaseView>(
//       browser, delegate->GetWeakPtr());
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_PERMISSIONS_PERMISSION_PROMPT_BUBBLE_BASE_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_PERMISSIONS_PERMISSION_PROMPT_BUBBLE_BASE_VIEW_H_

#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "components/permissions/permission_prompt.h"
#include "ui/views/bubble/bubble_dialog_delegate_view.h"

class Browser;

class PermissionPromptBubbleBaseView : public views::BubbleDialogDelegateView {
  VIEWS_METADATA("PermissionPromptBubbleBaseView",
                 views::BubbleDialogDelegateView)

 public:
  // Runs at the end of every bubble's construction. Null: none.
  using ConstructionHook = void (*)(PermissionPromptBubbleBaseView* bubble);
  static void SetConstructionHook(ConstructionHook hook);

  // `browser` (null for a bubble without one) and `delegate` must outlive
  // the bubble.
  PermissionPromptBubbleBaseView(Browser* browser,
                                 permissions::PermissionPrompt::Delegate* delegate);
  ~PermissionPromptBubbleBaseView() override;

  Browser* browser() const { return browser_; }
  permissions::PermissionPrompt::Delegate* delegate() const {
    return delegate_;
  }
  base::WeakPtr<PermissionPromptBubbleBaseView> GetWeakPtr() {
    return weak_factory_.GetWeakPtr();
  }

 private:
  const raw_ptr<Browser> browser_;
  const raw_ptr<permissions::PermissionPrompt::Delegate> delegate_;
  base::WeakPtrFactory<PermissionPromptBubbleBaseView> weak_factory_{this};
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_PERMISSIONS_PERMISSION_PROMPT_BUBBLE_BASE_VIEW_H_
