/*
 * Assembles a browser from replaceable parts and carries it from creation to deletion. The
 * constructor builds the tab strip, unload controller, feature objects and window; Create() also
 * lists the browser and makes it own itself. Strip changes then keep the tabs' delegate pointers
 * current, and an emptied strip posts CloseFrame(), which asks the window to close.
 * OnWindowClosing() decides the end: once the unload controller agrees and the strip is empty, the
 * browser is delisted and, if it owns itself, deleted in a later task. The installed hooks are
 * process-wide and read when used.
 */
#include "chrome/browser/ui/browser.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/no_destructor.h"
#include "base/task/sequenced_task_runner.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/browser_content_setting_bubble_model_delegate.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_location_bar_model_delegate.h"
#include "chrome/browser/ui/browser_tab_strip_model_delegate.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/unload_controller.h"
#include "chrome/test/base/test_browser_window.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"

namespace {

// These hooks are raw pointers that nothing here frees: an installed object has to stay alive
// until it is replaced or set back to null.
Browser::CreationSteps* g_creation_steps = nullptr;
Browser::WindowFactory g_window_factory = nullptr;

// Resolved on each call, so setting the hook back to null brings the platform steps back for later
// browsers.
Browser::CreationSteps* Steps() {
  static base::NoDestructor<Browser::CreationSteps> platform_steps;
  return g_creation_steps ? g_creation_steps : platform_steps.get();
}

Browser::FeatureSteps* g_feature_steps = nullptr;

Browser::FeatureSteps* Features() {
  static base::NoDestructor<Browser::FeatureSteps> platform_steps;
  return g_feature_steps ? g_feature_steps : platform_steps.get();
}

// Compares addresses without dereferencing the argument. Both removal paths ask this first, so a
// browser already delisted, or one that was built directly and not listed, is not removed again.
bool IsListed(const Browser* browser) {
  for (const Browser* listed : *BrowserList::GetInstance()) {
    if (listed == browser) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::unique_ptr<Browser> Browser::CreationSteps::CreateBrowser(
    const CreateParams& params) {
  return std::make_unique<Browser>(params);
}

std::unique_ptr<TabStripModelDelegate>
Browser::CreationSteps::CreateTabStripModelDelegate(Browser* browser) {
  return std::make_unique<chrome::BrowserTabStripModelDelegate>(browser);
}

std::unique_ptr<TabStripModel> Browser::CreationSteps::CreateTabStripModel(
    TabStripModelDelegate* delegate,
    Profile* profile) {
  return std::make_unique<TabStripModel>(delegate, profile);
}

std::unique_ptr<UnloadController>
Browser::CreationSteps::CreateUnloadController(Browser* browser) {
  return std::make_unique<UnloadController>(browser);
}

std::unique_ptr<BrowserWindow> Browser::CreationSteps::CreateBrowserWindow(
    Browser* browser) {
  return std::make_unique<TestBrowserWindow>(browser);
}

// static
void Browser::SetCreationSteps(CreationSteps* steps) {
  g_creation_steps = steps;
}

std::unique_ptr<chrome::BrowserCommandController>
Browser::FeatureSteps::CreateCommandController(Browser* browser) {
  return std::make_unique<chrome::BrowserCommandController>(browser);
}

std::unique_ptr<ContentSettingBubbleModelDelegate>
Browser::FeatureSteps::CreateContentSettingBubbleModelDelegate(
    Browser* browser) {
  return std::make_unique<BrowserContentSettingBubbleModelDelegate>(browser);
}

std::unique_ptr<LocationBarModelDelegate>
Browser::FeatureSteps::CreateLocationBarModelDelegate(Browser* browser) {
  return std::make_unique<BrowserLocationBarModelDelegate>(browser);
}

// static
void Browser::SetWindowFactory(WindowFactory factory) {
  g_window_factory = factory;
}

// static
std::unique_ptr<BrowserWindow> Browser::CreatePlatformWindow(Browser* browser) {
  // Goes to the creation steps and bypasses g_window_factory, so a window factory can call this
  // for the default window without calling itself.
  return Steps()->CreateBrowserWindow(browser);
}

// static
void Browser::SetFeatureSteps(FeatureSteps* steps) {
  g_feature_steps = steps;
}

// static
Browser* Browser::Create(const CreateParams& params) {
  // Ownership leaves the unique_ptr and passes to the browser itself; the flag is what later lets
  // ScheduleDestruction() delete it. The returned pointer is not the caller's to delete. Listing
  // comes last, when the browser is fully built and has its window.
  Browser* browser = Steps()->CreateBrowser(params).release();
  browser->owned_by_self_ = true;
  BrowserList::AddBrowser(browser);
  return browser;
}

// A browser constructed directly is neither listed nor self-owned, so whoever made it must delete
// it.
Browser::Browser(Profile* profile)
    : Browser(CreateParams(profile, /*user_gesture=*/true)) {}

// The strip takes a raw pointer to its delegate, so the delegate has to exist first. The creation
// steps called here receive a browser that is still under construction: its feature objects and
// window are not set yet.
Browser::Browser(const CreateParams& params)
    : type_(params.type),
      profile_(params.profile),
      tab_strip_model_delegate_(Steps()->CreateTabStripModelDelegate(this)),
      tab_strip_model_(Steps()->CreateTabStripModel(
          tab_strip_model_delegate_.get(),
          params.profile)),
      // Observes the strip before the window does, so an emptied strip has
      // its closing state settled when TabStripEmpty() reaches the window.
      unload_controller_(Steps()->CreateUnloadController(this)) {
  tab_strip_model_->AddObserver(this);
  command_controller_ = Features()->CreateCommandController(this);
  content_setting_bubble_model_delegate_ =
      Features()->CreateContentSettingBubbleModelDelegate(this);
  location_bar_model_delegate_ = Features()->CreateLocationBarModelDelegate(this);
  // The window is made last, so its constructor can already use the strip and the feature objects.
  // An installed factory takes precedence over the creation steps and also learns of the user
  // gesture and tab dragging.
  window_ = g_window_factory ? g_window_factory(this, params.user_gesture,
                                                params.in_tab_dragging)
                             : Steps()->CreateBrowserWindow(this);
}

Browser::~Browser() {
  // Still listed here when the browser is deleted without going through ScheduleDestruction().
  if (IsListed(this)) {
    BrowserList::RemoveBrowser(this);
  }
  tab_strip_model_->RemoveObserver(this);
}

void Browser::OnWindowClosing() {
  // closed_ makes repeated calls harmless: while a deletion is pending, a second one returns here
  // instead of scheduling another.
  if (closed_ || !unload_controller_->ShouldCloseWindow()) {
    return;
  }
  if (!unload_controller_->closing_started()) {
    unload_controller_->OnWindowClosing();
  }
  // With tabs left the browser stays, and a later call that finds the strip empty finishes the
  // job. For example, a call with two tabs open may start the closing, but destruction waits for a
  // call made after both have gone.
  if (tab_strip_model_->empty()) {
    ScheduleDestruction();
  }
}

void Browser::OnTabClosing(content::WebContents* contents) {
  contents->SetDelegate(nullptr);
}

// Keeps one rule: a tab in this strip has this browser as its delegate, and a tab that leaves does
// not keep a pointer to it.
void Browser::OnTabStripModelChanged(TabStripModel* tab_strip_model,
                                     const TabStripModelChange& change,
                                     const TabStripSelectionChange& selection) {
  switch (change.type()) {
    case TabStripModelChange::kInserted:
      for (const auto& inserted : change.GetInsert()->contents) {
        inserted.contents->SetDelegate(this);
      }
      break;
    case TabStripModelChange::kRemoved:
      for (const auto& removed : change.GetRemove()->contents) {
        // A deleted tab goes through OnTabClosing(); one removed for another reason, such as a
        // move to another window, is just released and gets its new delegate on insertion there.
        if (removed.remove_reason ==
            TabStripModelChange::RemoveReason::kDeleted) {
          OnTabClosing(removed.contents);
        } else {
          removed.contents->SetDelegate(nullptr);
        }
      }
      break;
    case TabStripModelChange::kReplaced:
      change.GetReplace()->old_contents->SetDelegate(nullptr);
      change.GetReplace()->new_contents->SetDelegate(this);
      break;
    default:
      break;
  }
}

// The weak pointer drops the posted call if the browser is deleted before the task runs.
void Browser::TabStripEmpty() {
  // Not now: the strip is still telling its observers.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&Browser::CloseFrame, AsWeakPtr()));
}

void Browser::CloseContents(content::WebContents* source) {
  const int index = tab_strip_model_->GetIndexOfWebContents(source);
  // A source that is not in this strip is ignored.
  if (index != TabStripModel::kNoTab) {
    tab_strip_model_->CloseWebContentsAt(index, CLOSE_CREATE_HISTORICAL_TAB);
  }
}

content::WebContents* Browser::OpenURLFromTab(
    content::WebContents* source,
    const content::OpenURLParams& params) {
  // Returns the contents the URL went to: `source` itself for the current tab, the added tab for a
  // new one. Other dispositions open nothing and give null.
  switch (params.disposition) {
    case WindowOpenDisposition::CURRENT_TAB:
      source->GetController().LoadURL(params.url);
      return source;
    case WindowOpenDisposition::NEW_FOREGROUND_TAB:
    case WindowOpenDisposition::NEW_BACKGROUND_TAB:
      return chrome::AddTabAt(
          this, params.url, /*index=*/-1,
          params.disposition == WindowOpenDisposition::NEW_FOREGROUND_TAB);
    default:
      return nullptr;
  }
}

content::WebContents* Browser::OpenURL(const content::OpenURLParams& params) {
  content::WebContents* active = tab_strip_model_->GetActiveWebContents();
  // A null active tab matters just for CURRENT_TAB, which loads into it. With an empty strip,
  // NEW_FOREGROUND_TAB still works because that path does not touch `source`.
  if (!active && params.disposition == WindowOpenDisposition::CURRENT_TAB) {
    return nullptr;
  }
  return OpenURLFromTab(active, params);
}

void Browser::CloseFrame() {
  window_->Close();
}

void Browser::ScheduleDestruction() {
  // Set before delisting, so a call to OnWindowClosing() made in response to the removal returns
  // at once.
  closed_ = true;
  if (IsListed(this)) {
    BrowserList::RemoveBrowser(this);
  }
  // Deletion is posted because the code that reported the closing may still be using this browser
  // further up the stack. Unretained fits since the task is what ends the browser's life. A
  // browser owned elsewhere is just delisted and left to its owner.
  if (owned_by_self_) {
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce([](Browser* browser) { delete browser; },
                                  base::Unretained(this)));
  }
}
