/*
 * Attaches one controller to each tab on first request and returns the same one afterwards; the
 * tab's user data owns it, so callers must not delete the pointer or keep it past the tab.
 */
#include "chrome/browser/ui/send_tab_to_self/send_tab_to_self_bubble_controller.h"

#include <memory>

#include "base/metrics/histogram_functions.h"
#include "content/public/browser/web_contents.h"

namespace send_tab_to_self {

namespace {
const char kControllerKey[] = "SendTabToSelfBubbleController";
}  // namespace

// static
SendTabToSelfBubbleController*
SendTabToSelfBubbleController::CreateOrGetFromWebContents(
    content::WebContents* contents) {
  // The cast is unchecked: only this class may store data under the key.
  auto* controller = static_cast<SendTabToSelfBubbleController*>(
      contents->GetUserData(kControllerKey));
  if (!controller) {
    auto owned = std::unique_ptr<SendTabToSelfBubbleController>(
        new SendTabToSelfBubbleController());
    controller = owned.get();
    contents->SetUserData(kControllerKey, std::move(owned));
  }
  return controller;
}

void SendTabToSelfBubbleController::ShowBubble() {
  // Every call records a sample of 4, below the exclusive limit of 10, even if the bubble was
  // already shown.
  base::UmaHistogramExactLinear(kInvokedEntryPointHistogram,
                                kWindowCommandEntryPoint, 10);
  bubble_shown_ = true;
}

}  // namespace send_tab_to_self
