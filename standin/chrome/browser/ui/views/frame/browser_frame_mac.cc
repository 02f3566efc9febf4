/*
 * Answers menu validation and runs commands by asking the browser's command controller. Both paths
 * test the same two conditions, a live browser and an enabled command, so an item shown as enabled
 * is one ExecuteCommand() would accept at that moment.
 */
#include "chrome/browser/ui/views/frame/browser_frame_mac.h"

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/views/frame/browser_view.h"

BrowserFrameMac::BrowserFrameMac(BrowserFrame* browser_frame,
                                 BrowserView* browser_view)
    : browser_frame_(browser_frame),
      browser_(browser_view->browser()->AsWeakPtr()) {}

BrowserFrameMac::~BrowserFrameMac() = default;

void BrowserFrameMac::ValidateUserInterfaceItem(
    int32_t command,
    remote_cocoa::mojom::ValidateUserInterfaceItemResult* result) {
  result->enable =
      browser_ && browser_->command_controller()->IsCommandEnabled(command);
}

bool BrowserFrameMac::ExecuteCommand(int32_t command,
                                     WindowOpenDisposition disposition,
                                     bool is_before_first_responder) {
  if (!browser_ || !browser_->command_controller()->IsCommandEnabled(command)) {
    return false;
  }
  browser_->command_controller()->ExecuteCommandWithDisposition(command,
                                                                disposition);
  // Reports that the command was dispatched, whatever its outcome.
  return true;
}
