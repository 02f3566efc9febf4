// Shares the pinned tabs of all normal windows of one profile: every such
// window shows the same pinned tabs in the same order. Each shared tab has
// one real contents in one window (its owner); the other windows hold
// placeholders (shared_contents_data.h) at the same pinned index. Pinning,
// unpinning, moving and closing a pinned tab is repeated in the other
// windows; activating a placeholder brings the real contents into that
// window. A window joins when it is first activated (or when the session
// restore that made it ends).
//
//   SharedPinnedTabService* service =
//       SharedPinnedTabServiceFactory::GetForProfile(profile);
//   if (service->PrepareWindowClose(browser->tab_strip_model())) return;
//
// The service never reacts to the notifications its own changes cause:
// while it changes a tab strip, changing_tab_strip_ is set and every
// notification is dropped.
//
// Threading: the UI thread. Posted tasks hold the service's weak pointer.

#ifndef BROWSER_UI_TABS_SHARED_PINNED_TAB_SERVICE_H_
#define BROWSER_UI_TABS_SHARED_PINNED_TAB_SERVICE_H_

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/callback_list.h"
#include "base/containers/flat_set.h"
#include "base/memory/weak_ptr.h"
#include "chrome/browser/profiles/profile_observer.h"
#include "chrome/browser/ui/browser_list_observer.h"
#include "chrome/browser/ui/tabs/tab_renderer_data.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/prefs/pref_member.h"

class Browser;
class Profile;

// One shared pinned tab; entry i stands for pinned index i of every
// participating window.
struct SharedPinnedTabEntry {
  // What the real tab shows, as its owner's strip draws it.
  TabRendererData tab_data;
  // Not owned.
  content::WebContents* contents;
  // The strip that holds `contents` now; null while the service holds it
  // after its window closed.
  TabStripModel* owner;
};

class SharedPinnedTabService : public KeyedService,
                               public BrowserListObserver,
                               public TabStripModelObserver,
                               public ProfileObserver {
 public:
  // `profile` outlives the service (until Shutdown()).
  explicit SharedPinnedTabService(Profile* profile);
  SharedPinnedTabService(const SharedPinnedTabService&) = delete;
  SharedPinnedTabService& operator=(const SharedPinnedTabService&) = delete;
  ~SharedPinnedTabService() override;

  // The closing step of the window of `tab_strip_model`, before its tabs
  // close. True when the step ends here: the strip is then empty.
  bool PrepareWindowClose(TabStripModel* tab_strip_model);
  // A whole-window drag of `browser` ended.
  void ForgetBrowser(Browser* browser);

  // What a placeholder of `shared_contents` shows; nullopt when no entry
  // holds it.
  std::optional<TabRendererData> GetTabRendererData(
      const content::WebContents* shared_contents) const;

  const std::vector<SharedPinnedTabEntry>& entries() const { return entries_; }
  // The participating windows.
  const base::flat_set<Browser*>& browsers() const { return browsers_; }
  bool IsDetached(const content::WebContents* contents) const;

  // KeyedService:
  void Shutdown() override;

  // BrowserListObserver:
  void OnBrowserAdded(Browser* browser) override;
  void OnBrowserSetLastActive(Browser* browser) override;
  void OnBrowserRemoved(Browser* browser) override;

  // TabStripModelObserver:
  void OnTabStripModelChanged(TabStripModel* tab_strip_model,
                              const TabStripModelChange& change,
                              const TabStripSelectionChange& selection) override;
  void TabPinnedStateChanged(TabStripModel* tab_strip_model,
                             content::WebContents* contents,
                             int index) override;
  void TabChangedAt(content::WebContents* contents,
                    int index,
                    TabChangeType change_type) override;

  // ProfileObserver:
  void OnProfileWillBeDestroyed(Profile* profile) override;

 private:
  class ScopedChangingTabStrip;

  void SyncWindow(Browser* browser);
  void SyncRestoredWindow(Browser* browser);
  void OnSessionRestored(Profile* profile, int num_tabs_restored);
  void OnActiveTabChanged(TabStripModel* tab_strip_model);
  void TakeSharedContents(Browser* browser, int index, int extra_add_types);
  void FinishUnpin(TabStripModel* tab_strip_model,
                   base::WeakPtr<content::WebContents> contents,
                   int index);
  void OnSharingPrefChanged();

  void InsertPinned(TabStripModel* tab_strip_model, int index);
  // Inserts a placeholder of `contents` at `index` of every participating
  // window but `except`.
  void InsertPlaceholders(content::WebContents* contents,
                          int index,
                          const Browser* except);
  // The tabs at `index` of the participating windows but `except` that show
  // `shared` (it or its placeholder), to close once the entry is gone.
  std::vector<std::pair<TabStripModel*, content::WebContents*>> SharedTabsAt(
      int index,
      const content::WebContents* shared,
      const Browser* except) const;
  void CloseTabs(
      const std::vector<std::pair<TabStripModel*, content::WebContents*>>&
          tabs);
  void StartObservingBrowserList();
  void StopObservingBrowserList();
  bool IsRestoring(const TabStripModel* tab_strip_model) const;
  bool IsClosing(const TabStripModel* tab_strip_model) const;
  std::unique_ptr<content::WebContents> TakeDetached(
      content::WebContents* contents);

  Profile* profile_;
  base::flat_set<Browser*> browsers_;
  Browser* last_active_browser_ = nullptr;
  base::flat_set<Browser*> closing_browsers_;
  base::flat_set<Browser*> restoring_browsers_;
  // Real contents whose window closed while others remained; sorted by
  // address.
  std::map<content::WebContents*, std::unique_ptr<content::WebContents>>
      detached_contents_;
  base::flat_set<Browser*> dragging_browsers_;
  std::vector<SharedPinnedTabEntry> entries_;
  TabStripModel* changing_tab_strip_ = nullptr;
  bool profile_will_be_destroyed_ = false;
  // The sharing state last applied.
  bool sharing_ = false;
  bool observing_browser_list_ = false;
  bool observing_profile_ = false;
  BooleanPrefMember shared_pinned_tab_;
  base::CallbackListSubscription session_restored_subscription_;
  base::WeakPtrFactory<SharedPinnedTabService> weak_factory_{this};
};

#endif  // BROWSER_UI_TABS_SHARED_PINNED_TAB_SERVICE_H_
