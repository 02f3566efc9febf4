#include "chrome/test/base/test_browser_window.h"

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"

TestBrowserWindow::~TestBrowserWindow() = default;

void TestBrowserWindow::Close() {
  ++close_count_;
  browser_->OnWindowClosing();
}

void TestBrowserWindow::Activate() {
  BrowserList::SetLastActive(browser_);
}
