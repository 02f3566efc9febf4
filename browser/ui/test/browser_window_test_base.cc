/*
 * Gives a test a profile and real Browser objects, over a mock-time task environment that the
 * fixture itself runs. SetUp() makes the profile that AddWindow() falls back on, and the other
 * helpers work on the browsers made. TearDown() finds leftover windows through the global
 * BrowserList, so a test need not delete its own.
 */
#include "browser/ui/test/browser_window_test_base.h"

#include "browser/ui/tabs/shared_pinned_tab_service_factory.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"

BrowserWindowTestBase::BrowserWindowTestBase() = default;

BrowserWindowTestBase::~BrowserWindowTestBase() = default;

void BrowserWindowTestBase::SetUp() {
  // As at start-up: the factories exist before the profile, so that it
  // registers their prefs (tabs hold ephemeral storage).
  SharedPinnedTabServiceFactory::GetInstance();
  EphemeralStorageServiceFactory::GetInstance();
  profile_ = TestingProfile::Builder().Build();
}

void BrowserWindowTestBase::TearDown() {
  task_environment_.RunUntilIdle();
  const BrowserList* list = BrowserList::GetInstance();
  while (!list->empty()) {
    // Deleting a Browser takes it off the list, so begin() is read afresh each round and the loop
    // ends.
    delete *list->begin();
  }
  // Runs what the windows' destruction posted while the profile still exists.
  task_environment_.RunUntilIdle();
  profile_.reset();
}

Browser* BrowserWindowTestBase::AddWindow(Browser::Type type,
                                          Profile* profile) {
  return Browser::Create(
      Browser::CreateParams(type, profile ? profile : profile_.get(), true));
}

content::WebContents* BrowserWindowTestBase::AddTab(Browser* browser,
                                                    const std::string& url,
                                                    bool pinned) {
  content::WebContents* contents =
      chrome::AddTabAt(browser, GURL(url), -1, /*foreground=*/true);
  if (pinned) {
    TabStripModel* model = browser->tab_strip_model();
    // Pinning can move a tab, so the index is looked up from the contents at this point.
    model->SetTabPinned(model->GetIndexOfWebContents(contents), true);
  }
  return contents;
}

void BrowserWindowTestBase::Activate(Browser* browser) {
  browser->window()->Activate();
  task_environment_.RunUntilIdle();
}

// static
TestBrowserWindow* BrowserWindowTestBase::WindowOf(Browser* browser) {
  // The cast is unchecked: the browser's window must be a TestBrowserWindow.
  return static_cast<TestBrowserWindow*>(browser->window());
}

// static
std::vector<std::string> BrowserWindowTestBase::Addresses(Browser* browser) {
  std::vector<std::string> addresses;
  TabStripModel* tabs = browser->tab_strip_model();
  for (int i = 0; i < tabs->count(); ++i) {
    addresses.push_back(tabs->GetWebContentsAt(i)->GetVisibleURL().spec());
  }
  return addresses;
}

// static
int BrowserWindowTestBase::CountRenderers(Profile* profile) {
  int count = 0;
  for (auto it = content::RenderProcessHost::AllHostsIterator(); !it.IsAtEnd();
       it.Advance()) {
    // The comparison adds 1 or 0. Hosts are counted, not tabs: two tabs that share a process add
    // 1.
    count += it.GetCurrentValue()->GetBrowserContext() == profile;
  }
  return count;
}
