/*
 * Drives the application-wide close through two process-wide flags, one for the close having begun
 * and one for quitting. Starting sets both and then asks the windows to close; cancelling clears
 * both and then each listed browser's closing state. The quitting flag can also be set on its own
 * through browser_shutdown, so the two may differ.
 */
#include "chrome/browser/lifetime/browser_close_manager.h"

#include <vector>

#include "chrome/browser/lifetime/browser_shutdown.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/unload_controller.h"

namespace {

bool g_browser_closing_started = false;
bool g_trying_to_quit = false;

}  // namespace

namespace browser_shutdown {

bool IsTryingToQuit() {
  return g_trying_to_quit;
}

void SetTryingToQuit(bool quitting) {
  g_trying_to_quit = quitting;
}

}  // namespace browser_shutdown

// static
bool BrowserCloseManager::BrowserClosingStarted() {
  return g_browser_closing_started;
}

// static
void BrowserCloseManager::StartClosingBrowsers() {
  // Both flags are set before the loop, so code that runs inside a window's Close() already sees
  // the quit under way.
  g_browser_closing_started = true;
  browser_shutdown::SetTryingToQuit(true);
  // A copy: closing windows leave the list.
  const BrowserList* list = BrowserList::GetInstance();
  for (Browser* browser : std::vector<Browser*>(list->begin(), list->end())) {
    browser->window()->Close();
  }
}

// static
void BrowserCloseManager::CancelBrowserClose() {
  g_browser_closing_started = false;
  browser_shutdown::SetTryingToQuit(false);
  for (Browser* browser : *BrowserList::GetInstance()) {
    browser->unload_controller()->CancelWindowClose();
  }
}
