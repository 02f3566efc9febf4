/*
 * Adds two exceptions to the platform's native frame, one when a menu item is validated and one
 * when a command is executed, and passes the rest on to the base class. Both need the browser view
 * to find the active tab, so the frame observes that view and drops its pointer when the view is
 * deleted.
 */
#include "browser/ui/views/frame/pelva_native_browser_frame_mac.h"

#include "browser/ui/pelva_command_ids.h"
#include "browser/ui/tabs/features.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "content/public/browser/web_contents.h"

PelvaNativeBrowserFrameMac::PelvaNativeBrowserFrameMac(
    BrowserFrame* browser_frame,
    BrowserView* browser_view)
    : BrowserFrameMac(browser_frame, browser_view),
      browser_view_(browser_view) {
  browser_view_observation_.Observe(browser_view);
}

PelvaNativeBrowserFrameMac::~PelvaNativeBrowserFrameMac() = default;

void PelvaNativeBrowserFrameMac::OnViewIsDeleting(
    views::View* observed_view) {
  // Unregisters while the view still exists, then clears the pointer before it can dangle; the two
  // overrides below test it for null.
  browser_view_observation_.Reset();
  browser_view_ = nullptr;
}

void PelvaNativeBrowserFrameMac::ValidateUserInterfaceItem(
    int32_t command,
    remote_cocoa::mojom::ValidateUserInterfaceItemResult* result) {
  // Has to run first: it fills in `enable`, which the next test reads.
  BrowserFrameMac::ValidateUserInterfaceItem(command, result);
  if (command != IDC_TOGGLE_ACTIVE_TAB_MUTE || !result->enable ||
      !browser_view_) {
    return;
  }
  content::WebContents* active =
      browser_view_->browser()->tab_strip_model()->GetActiveWebContents();
  result->set_toggle_state = true;
  // Without an active tab the state is still set, but to unchecked.
  result->new_toggle_state = active && active->IsAudioMuted();
}

bool PelvaNativeBrowserFrameMac::ExecuteCommand(
    int32_t command,
    WindowOpenDisposition disposition,
    bool is_before_first_responder) {
  // No active tab is not a pinned one.
  if (browser_view_ && is_before_first_responder && command == IDC_CLOSE_TAB &&
      tabs::features::IsSharedPinnedTabsOn(
          browser_view_->browser()->profile()) &&
      browser_view_->IsActiveTabPinned()) {
    // Reports success without closing anything, so the platform's handling is not reached.
    return true;
  }
  return BrowserFrameMac::ExecuteCommand(command, disposition,
                                         is_before_first_responder);
}
