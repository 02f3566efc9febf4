#include "chrome/browser/ui/startup/startup_browser_creator.h"

#include "base/check.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/startup/obsolete_system_infobar_delegate.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "url/gurl.h"

// static
Browser* StartupBrowserCreator::LaunchBrowser(
    Profile* profile,
    chrome::startup::IsProcessStartup startup) {
  CHECK(profile);
  Browser* browser = Browser::Create(
      Browser::CreateParams(Browser::TYPE_NORMAL, profile,
                            /*user_gesture=*/false));
  // An empty address opens the new tab page.
  chrome::AddTabAt(browser, GURL(), -1, /*foreground=*/true);
  AddInfoBarsIfNecessary(browser, startup);
  return browser;
}

// static
void StartupBrowserCreator::AddInfoBarsIfNecessary(
    Browser* browser,
    chrome::startup::IsProcessStartup startup) {
  // A warning of the run belongs to its first window, not to every launch.
  if (!browser || startup != chrome::startup::IsProcessStartup::kYes) {
    return;
  }
  content::WebContents* tab =
      browser->tab_strip_model()->GetActiveWebContents();
  if (!tab || !g_browser_process) {
    return;
  }
  MaybeShowObsoleteSystemInfoBar(
      infobars::ContentInfoBarManager::FromWebContents(tab),
      g_browser_process->local_state());
}
