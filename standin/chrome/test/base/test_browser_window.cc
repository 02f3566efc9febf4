/*
 * Stands in for a real window by counting and storing requests, while closing and activation still
 * go through to the real Browser and BrowserList.
 */
#include "chrome/test/base/test_browser_window.h"

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"

TestBrowserWindow::~TestBrowserWindow() = default;

void TestBrowserWindow::Close() {
  // Counted first: the browser owns this window, so no member is touched after the closing
  // sequence.
  ++close_count_;
  browser_->OnWindowClosing();
}

void TestBrowserWindow::Activate() {
  BrowserList::SetLastActive(browser_);
}

void TestBrowserWindow::UpdateExclusiveAccessBubble(
    const ExclusiveAccessBubbleParams& params,
    ExclusiveAccessBubbleHideCallback first_hide_callback) {
  // A step that returns true has handled the update, so the count, type and stored callback stay
  // as they were.
  if (ExclusiveAccessBubbleEmbedderStep step =
          GetExclusiveAccessBubbleEmbedderStep();
      step && step(browser_->profile(), params, first_hide_callback)) {
    return;
  }
  ++exclusive_access_bubble_updates_;
  exclusive_access_bubble_type_ = params.type;
  exclusive_access_bubble_hide_callback_ = std::move(first_hide_callback);
}
