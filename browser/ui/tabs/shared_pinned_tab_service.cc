/*
 * Keeps the pinned tabs of a profile's normal windows in step. entries_ holds the common order; a
 * page lives in one strip, its owner, or is held in detached_contents_, while other windows show
 * placeholders at the same index. Window, strip and preference events update entries_ and are
 * mirrored to the other strips. changing_tab_strip_ is set during such changes, so that the
 * handlers ignore the notifications they cause. A page moves to the window that becomes active, in
 * a posted task, and is set aside when its window closes while others stay.
 */
#include "browser/ui/tabs/shared_pinned_tab_service.h"

#include <algorithm>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "browser/ui/tabs/shared_contents_data.h"
#include "browser/ui/tabs/shared_pinned_tab_dummy_view.h"
#include "chrome/browser/lifetime/browser_shutdown.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/sessions/session_restore.h"
#include "chrome/browser/sessions/tab_restore_service_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_strip_model_delegate.h"
#include "chrome/browser/ui/unload_controller.h"
#include "components/constants/pref_names.h"
#include "components/sessions/core/tab_restore_service.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"

namespace {

// Placeholders go in pinned at exactly the given index.
constexpr int kPlaceholderAddTypes = ADD_PINNED | ADD_FORCE_INDEX;

Browser* BrowserOf(const TabStripModel* tab_strip_model) {
  return tab_strip_model->delegate()->GetBrowser();
}

// The address by which shared tabs are told apart: the last committed
// entry's shown address.
const GURL& AddressOf(content::WebContents* contents) {
  return contents->GetController().GetLastCommittedEntry()->GetVirtualURL();
}

bool IsPlaceholder(content::WebContents* contents) {
  return DummyContentsData::FromWebContents(contents) != nullptr;
}

// Either role counts: the real page and its placeholders both belong to a shared tab, while an
// ordinary tab has neither mark.
bool IsMarked(content::WebContents* contents) {
  return IsPlaceholder(contents) ||
         SharedContentsData::FromWebContents(contents) != nullptr;
}

}  // namespace

// Sets changing_tab_strip_ for one change and restores it afterwards.
class SharedPinnedTabService::ScopedChangingTabStrip {
 public:
  // Remembers the previous value, so that scopes nest: mirroring into strip B during a change of
  // strip A sets B and then goes back to A. The field is null again only when the outermost scope
  // ends.
  ScopedChangingTabStrip(SharedPinnedTabService* service,
                         TabStripModel* tab_strip_model)
      : service_(service),
        previous_(std::exchange(service->changing_tab_strip_,
                                tab_strip_model)) {}
  ~ScopedChangingTabStrip() { service_->changing_tab_strip_ = previous_; }

 private:
  SharedPinnedTabService* const service_;
  TabStripModel* const previous_;
};

SharedPinnedTabService::SharedPinnedTabService(Profile* profile)
    : profile_(profile) {
  profile_->AddObserver(this);
  observing_profile_ = true;
  // Unretained holds because the pref member belongs to this object and is destroyed with it or
  // earlier, in Shutdown.
  shared_pinned_tab_.Init(
      kSharedPinnedTab, profile_->GetPrefs(),
      base::BindRepeating(&SharedPinnedTabService::OnSharingPrefChanged,
                          base::Unretained(this)));
  sharing_ = *shared_pinned_tab_;
  if (sharing_) {
    StartObservingBrowserList();
  }
  session_restored_subscription_ =
      SessionRestore::RegisterOnSessionRestoredCallback(
          base::BindRepeating(&SharedPinnedTabService::OnSessionRestored,
                              weak_factory_.GetWeakPtr()));
}

// Works after Shutdown too: both observing flags are cleared there, so no observer is removed
// twice.
SharedPinnedTabService::~SharedPinnedTabService() {
  StopObservingBrowserList();
  if (observing_profile_ && profile_) {
    profile_->RemoveObserver(this);
  }
}

// Uses the pointer only as a key; the cast is there because the map is keyed by non-const
// pointers.
bool SharedPinnedTabService::IsDetached(
    const content::WebContents* contents) const {
  return detached_contents_.contains(
      const_cast<content::WebContents*>(contents));
}

// Answers from the data saved in the entry, so it also works while the page is in no strip.
// Contents that no entry names give nullopt.
std::optional<TabRendererData> SharedPinnedTabService::GetTabRendererData(
    const content::WebContents* shared_contents) const {
  for (const SharedPinnedTabEntry& entry : entries_) {
    if (entry.contents == shared_contents) {
      return entry.tab_data;
    }
  }
  return std::nullopt;
}

void SharedPinnedTabService::StartObservingBrowserList() {
  // The flag is needed because both the constructor and the preference handler start the
  // observation.
  if (!observing_browser_list_) {
    BrowserList::AddObserver(this);
    observing_browser_list_ = true;
  }
}

void SharedPinnedTabService::StopObservingBrowserList() {
  if (observing_browser_list_) {
    BrowserList::RemoveObserver(this);
    observing_browser_list_ = false;
  }
}

bool SharedPinnedTabService::IsRestoring(
    const TabStripModel* tab_strip_model) const {
  return restoring_browsers_.contains(BrowserOf(tab_strip_model));
}

bool SharedPinnedTabService::IsClosing(
    const TabStripModel* tab_strip_model) const {
  return closing_browsers_.contains(BrowserOf(tab_strip_model));
}

std::unique_ptr<content::WebContents> SharedPinnedTabService::TakeDetached(
    content::WebContents* contents) {
  // Called for entries whose owner is null; PrepareWindowClose puts the page into the map before
  // it clears the owner.
  auto it = detached_contents_.find(contents);
  CHECK(it != detached_contents_.end());
  // Moved out before the erase, which would otherwise destroy the page together with its map
  // element.
  std::unique_ptr<content::WebContents> owned = std::move(it->second);
  detached_contents_.erase(it);
  return owned;
}

// Gives each participating window other than `except` a new placeholder at `index`. `contents`
// must already carry the shared mark, because a placeholder's own mark checks for it; callers
// therefore run MarkShared first.
void SharedPinnedTabService::InsertPlaceholders(content::WebContents* contents,
                                                int index,
                                                const Browser* except) {
  for (Browser* browser : browsers_) {
    if (browser == except) {
      continue;
    }
    TabStripModel* model = browser->tab_strip_model();
    ScopedChangingTabStrip changing(this, model);
    model->InsertWebContentsAt(index, CreateDummyWebContents(contents),
                               kPlaceholderAddTypes);
  }
}

// Collects, without changing anything, what the other windows hold at `index` for this page: the
// page itself in its owner's strip, a placeholder elsewhere. CloseTabs can then work from the list
// after the entry is gone.
std::vector<std::pair<TabStripModel*, content::WebContents*>>
SharedPinnedTabService::SharedTabsAt(int index,
                                     const content::WebContents* shared,
                                     const Browser* except) const {
  std::vector<std::pair<TabStripModel*, content::WebContents*>> tabs;
  for (Browser* browser : browsers_) {
    if (browser == except) {
      continue;
    }
    TabStripModel* model = browser->tab_strip_model();
    content::WebContents* contents = model->GetWebContentsAt(index);
    if (!contents) {
      continue;
    }
    // A window that has not joined yet may hold a tab of its own there.
    const DummyContentsData* dummy =
        DummyContentsData::FromWebContents(contents);
    if (contents == shared || (dummy && dummy->shared_contents() == shared)) {
      tabs.emplace_back(model, contents);
    }
  }
  return tabs;
}

void SharedPinnedTabService::CloseTabs(
    const std::vector<std::pair<TabStripModel*, content::WebContents*>>&
        tabs) {
  for (const auto& [model, contents] : tabs) {
    // Looked up again by contents, since the strip may have changed after the tabs were collected;
    // a tab that has left its strip is skipped.
    const int index = model->GetIndexOfWebContents(contents);
    if (index == TabStripModel::kNoTab) {
      continue;
    }
    ScopedChangingTabStrip changing(this, model);
    model->CloseWebContentsAt(index, CLOSE_NONE);
  }
}

void SharedPinnedTabService::OnBrowserAdded(Browser* browser) {
  // Testing both sets also keeps the strip observer from being added twice, as
  // OnSharingPrefChanged sends every window of the list through here.
  if (!browser->is_type_normal() || browser->profile() != profile_ ||
      browsers_.contains(browser) || restoring_browsers_.contains(browser)) {
    return;
  }
  browser->tab_strip_model()->AddObserver(this);
  sessions::TabRestoreService* tab_restore =
      TabRestoreServiceFactory::GetForProfileIfExisting(profile_);
  if (SessionRestore::IsRestoring(profile_) ||
      (tab_restore && tab_restore->IsRestoring())) {
    // A window being restored waits here. Its strip events are ignored until SyncRestoredWindow
    // can match its pinned tabs as a whole.
    restoring_browsers_.insert(browser);
  } else {
    browsers_.insert(browser);
  }
}

// Activation is the point at which a window is brought in step: a waiting restored window is
// matched by address, any other participant is compared position by position in SyncWindow.
void SharedPinnedTabService::OnBrowserSetLastActive(Browser* browser) {
  if (changing_tab_strip_) {
    return;
  }
  bool synced = false;
  if (restoring_browsers_.contains(browser)) {
    SyncRestoredWindow(browser);
    synced = true;
  }
  if (!browsers_.contains(browser)) {
    return;
  }
  if (!synced) {
    SyncWindow(browser);
  }
  // A repeated activation syncs the strip again but asks for no page.
  if (last_active_browser_ == browser) {
    return;
  }
  // Set before the call, because OnActiveTabChanged turns away strips that are not the last active
  // window's.
  last_active_browser_ = browser;
  OnActiveTabChanged(browser->tab_strip_model());
}

// Brings a window's pinned tabs in line with entries_. If the count and the committed addresses
// agree, the tabs stay; otherwise placeholders for the shared tabs go in first and the window's
// own tabs follow as new shared tabs. With entries A, B and a window pinning C, the strip becomes
// A', B', C. C's index n + j = 2 is then also that of its new entry, and the other windows get a
// placeholder for C at 2.
void SharedPinnedTabService::SyncWindow(Browser* browser) {
  // A window whose tabs are all being dragged is not filled during the drag; ForgetBrowser takes
  // it up again.
  if (browser->window()->IsDraggingAllTabs()) {
    dragging_browsers_.insert(browser);
    return;
  }
  TabStripModel* model = browser->tab_strip_model();
  const int pinned = model->IndexOfFirstNonPinnedTab();
  const int n = static_cast<int>(entries_.size());
  // Read before any insertion, while the window's own pinned tabs still have the indexes 0 to
  // pinned - 1.
  std::vector<SharedPinnedTabEntry> candidates;
  for (int i = 0; i < pinned; ++i) {
    candidates.push_back({TabRendererData::FromTabInModel(model, i),
                          model->GetWebContentsAt(i), model});
  }
  if (pinned == 0 && n == 0) {
    return;
  }

  bool in_step = pinned == n;
  // Runs only when the counts are equal, which keeps candidates[i] in range.
  for (int i = 0; in_step && i < n; ++i) {
    in_step = candidates[i].tab_data.last_committed_url ==
              entries_[i].tab_data.last_committed_url;
  }
  if (in_step) {
    // The window's own copies of the shared pages stand in for them.
    for (int i = 0; i < n; ++i) {
      // Tabs that already carry a mark are passed over, so the sync can be repeated on each
      // activation.
      if (!IsMarked(candidates[i].contents)) {
        DummyContentsData::CreateForWebContents(candidates[i].contents,
                                                entries_[i].contents);
      }
    }
    return;
  }

  {
    ScopedChangingTabStrip changing(this, model);
    for (int i = 0; i < n; ++i) {
      model->InsertWebContentsAt(i,
                                 CreateDummyWebContents(entries_[i].contents),
                                 kPlaceholderAddTypes);
    }
  }
  for (int j = 0; j < pinned; ++j) {
    ScopedChangingTabStrip changing(this, model);
    MarkShared(candidates[j].contents);
    entries_.push_back(candidates[j]);
    InsertPlaceholders(candidates[j].contents, n + j, browser);
  }
}

// Matches restored pinned tabs to entries_ by address, not by position. With entries A, B and
// restored tabs C, B: A has no match and gets a placeholder at 0; B is then found at index 2,
// replaced and moved to 1; C is left over at 2 and becomes the third shared tab.
void SharedPinnedTabService::SyncRestoredWindow(Browser* browser) {
  // The window changes sets first, so it counts as participating from here on and a later
  // activation goes through SyncWindow instead.
  restoring_browsers_.erase(browser);
  browsers_.insert(browser);
  TabStripModel* model = browser->tab_strip_model();
  ScopedChangingTabStrip changing(this, model);

  std::vector<content::WebContents*> restored;
  for (int i = 0; i < model->IndexOfFirstNonPinnedTab(); ++i) {
    restored.push_back(model->GetWebContentsAt(i));
  }
  std::vector<bool> matched(restored.size(), false);

  for (size_t h = 0; h < entries_.size(); ++h) {
    content::WebContents* shared = entries_[h].contents;
    size_t i = 0;
    for (; i < restored.size(); ++i) {
      // matched[i] must be tested first: a matched contents has been replaced and destroyed, so
      // its pointer may not be followed. The flag also makes each restored tab serve one entry at
      // most, even when two share an address.
      if (!matched[i] && !SharedContentsData::FromWebContents(restored[i]) &&
          AddressOf(restored[i]) == AddressOf(shared)) {
        break;
      }
    }
    if (i < restored.size()) {
      // The restored duplicate gives way to a placeholder at the shared
      // tab's index.
      matched[i] = true;
      const int index = model->GetIndexOfWebContents(restored[i]);
      std::unique_ptr<content::WebContents> duplicate =
          model->ReplaceWebContentsAt(index, CreateDummyWebContents(shared));
      // The indexes below h are already settled, so the match stands at h or to the right of it
      // and the move does not disturb them.
      if (index != static_cast<int>(h)) {
        model->MoveWebContentsAt(index, static_cast<int>(h),
                                 /*select_after_move=*/false);
      }
    } else {
      model->InsertWebContentsAt(static_cast<int>(h),
                                 CreateDummyWebContents(shared),
                                 kPlaceholderAddTypes);
    }
  }

  for (size_t i = 0; i < restored.size(); ++i) {
    if (matched[i]) {
      continue;
    }
    // Leftover tabs join at the end in their restored order. h is the entry count before the push
    // and so the index of the new entry.
    const int h = static_cast<int>(entries_.size());
    const int index = model->GetIndexOfWebContents(restored[i]);
    if (index != h) {
      model->MoveWebContentsAt(index, h, /*select_after_move=*/false);
    }
    MarkShared(restored[i]);
    entries_.push_back(
        {TabRendererData::FromTabInModel(model, h), restored[i], model});
    InsertPlaceholders(restored[i], h, browser);
  }
}

void SharedPinnedTabService::OnSessionRestored(Profile* profile,
                                               int num_tabs_restored) {
  if (profile != profile_ || changing_tab_strip_) {
    return;
  }
  // A copy: syncing does not change the list, but be safe against it.
  const BrowserList* list = BrowserList::GetInstance();
  for (Browser* browser : std::vector<Browser*>(list->begin(), list->end())) {
    if (restoring_browsers_.contains(browser)) {
      SyncRestoredWindow(browser);
    }
  }
  // The sync may have replaced the active tab with a placeholder, and the handlers ignored that
  // change, so the page is asked for here.
  if (last_active_browser_) {
    OnActiveTabChanged(last_active_browser_->tab_strip_model());
  }
}

// Mirrors one change of a participating strip to entries_ and the other windows, then looks at the
// active tab. Changes made under a ScopedChangingTabStrip are ignored, since the code that makes
// them updates entries_ itself.
void SharedPinnedTabService::OnTabStripModelChanged(
    TabStripModel* tab_strip_model,
    const TabStripModelChange& change,
    const TabStripSelectionChange& selection) {
  if (changing_tab_strip_ || IsRestoring(tab_strip_model)) {
    return;
  }
  Browser* browser = BrowserOf(tab_strip_model);
  switch (change.type()) {
    case TabStripModelChange::kInserted: {
      ScopedChangingTabStrip changing(this, tab_strip_model);
      for (const auto& inserted : change.GetInsert()->contents) {
        content::WebContents* contents = inserted.contents;
        const int k = tab_strip_model->GetIndexOfWebContents(contents);
        if (k == TabStripModel::kNoTab || !tab_strip_model->IsTabPinned(k)) {
          continue;
        }
        TabRendererData data = TabRendererData::FromTabInModel(tab_strip_model, k);
        // A pinned tab that lands on an entry's index with the same committed address counts as
        // this window's copy of that page, so it gets a placeholder's mark and no new entry.
        if (k < static_cast<int>(entries_.size()) &&
            data.last_committed_url ==
                entries_[k].tab_data.last_committed_url) {
          if (!IsPlaceholder(contents)) {
            DummyContentsData::CreateForWebContents(contents,
                                                    entries_[k].contents);
          }
          continue;
        }
        MarkShared(contents);
        // Clamped, because the tab may stand beyond the end of the list: with 2 entries, an index
        // of 4 gives 2.
        const int at = std::min(inserted.index,
                                static_cast<int>(entries_.size()));
        entries_.insert(entries_.begin() + at,
                        {std::move(data), contents, tab_strip_model});
        InsertPlaceholders(contents, at, browser);
      }
      break;
    }
    case TabStripModelChange::kRemoved: {
      // The tabs of a closing window go without ending the shared tabs, so other windows keep
      // theirs.
      if (closing_browsers_.contains(browser)) {
        break;
      }
      ScopedChangingTabStrip changing(this, tab_strip_model);
      for (const auto& removed : change.GetRemove()->contents) {
        const int r = removed.index;
        if (r >= static_cast<int>(entries_.size()) ||
            !IsMarked(removed.contents)) {
          continue;
        }
        const DummyContentsData* dummy =
            DummyContentsData::FromWebContents(removed.contents);
        if (dummy && dummy->being_replaced()) {
          continue;
        }
        // Collected while the entry still names the page. The list can include the real page, so
        // closing a placeholder in one window also closes the page in its owner's strip.
        auto tabs = SharedTabsAt(r, entries_[r].contents, browser);
        entries_.erase(entries_.begin() + r);
        CloseTabs(tabs);
      }
      break;
    }
    case TabStripModelChange::kMoved: {
      const int a = change.GetMove()->from_index;
      const int b = change.GetMove()->to_index;
      const int n = static_cast<int>(entries_.size());
      // Only moves within the shared range are mirrored. A target among the unpinned tabs, or an
      // index past entries_, leaves the order as it is.
      if (b >= tab_strip_model->IndexOfFirstNonPinnedTab() || a >= n ||
          b >= n) {
        break;
      }
      ScopedChangingTabStrip changing(this, tab_strip_model);
      // Shifts the entries between the two indexes by one place: for A, B, C, D a move from 0 to 2
      // gives B, C, A, D, and a move from 2 to 0 gives C, A, B, D.
      if (a < b) {
        std::rotate(entries_.begin() + a, entries_.begin() + a + 1,
                    entries_.begin() + b + 1);
      } else {
        std::rotate(entries_.begin() + b, entries_.begin() + a,
                    entries_.begin() + a + 1);
      }
      for (Browser* other : browsers_) {
        if (other == browser) {
          continue;
        }
        TabStripModel* model = other->tab_strip_model();
        if (model->ContainsIndex(a)) {
          ScopedChangingTabStrip changing_other(this, model);
          model->MoveWebContentsAt(a, b, /*select_after_move=*/false);
        }
      }
      break;
    }
    default:
      break;
  }
  // The scopes above ended with their case blocks, so changing_tab_strip_ is null again and
  // OnActiveTabChanged does not turn the call away.
  if (selection.active_tab_changed()) {
    OnActiveTabChanged(tab_strip_model);
  }
}

// Makes the tab at `index` the real page of a new entry owned by this strip. Only other strips are
// changed, which lets TabPinnedStateChanged call it from within this strip's notification.
void SharedPinnedTabService::InsertPinned(TabStripModel* tab_strip_model,
                                          int index) {
  content::WebContents* contents = tab_strip_model->GetWebContentsAt(index);
  ScopedChangingTabStrip changing(this, tab_strip_model);
  MarkShared(contents);
  const int at = std::min(index, static_cast<int>(entries_.size()));
  entries_.insert(entries_.begin() + at,
                  {TabRendererData::FromTabInModel(tab_strip_model, index),
                   contents, tab_strip_model});
  InsertPlaceholders(contents, at, BrowserOf(tab_strip_model));
}

void SharedPinnedTabService::TabPinnedStateChanged(
    TabStripModel* tab_strip_model,
    content::WebContents* contents,
    int index) {
  if (changing_tab_strip_ || IsRestoring(tab_strip_model)) {
    return;
  }
  CHECK(tab_strip_model->ContainsIndex(index));
  if (tab_strip_model->IsTabPinned(index)) {
    InsertPinned(tab_strip_model, index);
    return;
  }
  // Unpinning may have to replace a tab in the strip that is still notifying, so it waits for a
  // task. The weak pointers cover a service or contents that is gone by then; the raw strip
  // pointer is only compared until its window has been found again.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(&SharedPinnedTabService::FinishUnpin,
                     weak_factory_.GetWeakPtr(), tab_strip_model,
                     contents->GetWeakPtr(), index));
}

// Ends the sharing of one page: it stays as an ordinary tab in the strip where it was unpinned,
// and the tabs for it in other windows are closed. If a placeholder was unpinned, the page is
// first fetched from its owner or from detached_contents_ and then put in the placeholder's stead.
void SharedPinnedTabService::FinishUnpin(
    TabStripModel* tab_strip_model,
    base::WeakPtr<content::WebContents> contents,
    int index) {
  if (!contents) {
    return;
  }
  // The strip's window may have closed since the unpin (the strip with it),
  // or the contents left the strip.
  Browser* browser = chrome::FindBrowserWithTab(contents.get());
  if (!browser || browser->tab_strip_model() != tab_strip_model) {
    return;
  }
  ScopedChangingTabStrip changing(this, tab_strip_model);
  DummyContentsData* dummy = DummyContentsData::FromWebContents(contents.get());
  content::WebContents* shared =
      dummy ? dummy->shared_contents() : contents.get();
  auto entry = std::find_if(
      entries_.begin(), entries_.end(),
      [shared](const SharedPinnedTabEntry& e) { return e.contents == shared; });
  if (entry == entries_.end()) {
    return;
  }
  const int r = static_cast<int>(entry - entries_.begin());
  // Kept as a bool, because removing the shared mark below also destroys the DummyContentsData
  // that `dummy` points to.
  const bool unpinned_placeholder = dummy != nullptr;
  std::unique_ptr<content::WebContents> real;
  if (unpinned_placeholder) {
    // The unpinned tab becomes the real page, here.
    dummy->set_being_replaced(true);
    if (TabStripModel* owner = entry->owner) {
      ScopedChangingTabStrip changing_owner(this, owner);
      // Has to happen while the page still carries its shared mark, which the new placeholder
      // checks for. That placeholder is in turn found by SharedTabsAt and closed at the end.
      real = owner->ReplaceWebContentsAt(owner->GetIndexOfWebContents(shared),
                                         CreateDummyWebContents(shared));
    } else {
      // Its window closed: the service holds it.
      real = TakeDetached(shared);
    }
  }
  // Found while the placeholders still carry their marks.
  auto tabs = SharedTabsAt(r, shared, BrowserOf(tab_strip_model));
  SharedContentsData::RemoveFromWebContents(shared);
  if (unpinned_placeholder) {
    // The old placeholder is handed back here and destroyed at the end of the block, after the
    // strip has let go of it.
    std::unique_ptr<content::WebContents> placeholder =
        tab_strip_model->ReplaceWebContentsAt(
            tab_strip_model->GetIndexOfWebContents(contents.get()),
            std::move(real));
  }
  entries_.erase(entries_.begin() + r);
  CloseTabs(tabs);
}

// Asks for the real page when the last active window has a placeholder in front. An index past
// entries_, an unpinned tab or a page this strip already owns needs no move.
void SharedPinnedTabService::OnActiveTabChanged(
    TabStripModel* tab_strip_model) {
  if (changing_tab_strip_ || !last_active_browser_ ||
      last_active_browser_->tab_strip_model() != tab_strip_model ||
      IsClosing(tab_strip_model)) {
    return;
  }
  const int a = tab_strip_model->active_index();
  if (a == TabStripModel::kNoTab || a >= static_cast<int>(entries_.size()) ||
      !tab_strip_model->IsTabPinned(a) ||
      entries_[a].owner == tab_strip_model) {
    return;
  }
  // Posted, because this can run inside the strip's notification and the move changes that same
  // strip. The window is read when the task runs, so one that has closed by then is not touched.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(
                     [](base::WeakPtr<SharedPinnedTabService> service, int a) {
                       if (service && service->last_active_browser_) {
                         service->TakeSharedContents(
                             service->last_active_browser_, a, ADD_NONE);
                       }
                     },
                     weak_factory_.GetWeakPtr(), a));
}

// Moves the page of entry `index` into `browser` in place of its placeholder. With an owner it is
// a swap that leaves a new placeholder behind; a detached page is inserted beside the old
// placeholder, which is then closed. `extra_add_types` counts in the second case only.
void SharedPinnedTabService::TakeSharedContents(Browser* browser,
                                                int index,
                                                int extra_add_types) {
  if (browser->window()->IsDraggingAllTabs()) {
    return;
  }
  TabStripModel* model = browser->tab_strip_model();
  // The strip may have changed since the task was posted.
  if (index >= static_cast<int>(entries_.size()) ||
      entries_[index].owner == model) {
    return;
  }
  content::WebContents* placeholder = model->GetWebContentsAt(index);
  DummyContentsData* dummy =
      placeholder ? DummyContentsData::FromWebContents(placeholder) : nullptr;
  SharedPinnedTabEntry& entry = entries_[index];
  // The tab at this index must stand for this very entry; otherwise the swap would overwrite some
  // other tab.
  if (!dummy || dummy->shared_contents() != entry.contents) {
    return;
  }
  ScopedChangingTabStrip changing(this, model);
  if (TabStripModel* owner = entry.owner) {
    std::unique_ptr<content::WebContents> real;
    {
      ScopedChangingTabStrip changing_owner(this, owner);
      const int owner_index = owner->GetIndexOfWebContents(entry.contents);
      real = owner->ReplaceWebContentsAt(
          owner_index, CreateDummyWebContents(entry.contents));
      // A tab in the background shows no page, so the old owner needs the picture only if the page
      // left its active tab.
      if (owner_index == owner->active_index()) {
        SharedPinnedTabDummyView::Create(entry.contents,
                                         owner->GetWebContentsAt(owner_index));
      }
    }
    entry.owner = model;
    dummy->set_being_replaced(true);
    std::unique_ptr<content::WebContents> replaced =
        model->ReplaceWebContentsAt(index, std::move(real));
  } else {
    std::unique_ptr<content::WebContents> real = TakeDetached(entry.contents);
    entry.owner = model;
    dummy->set_being_replaced(true);
    // The page takes the placeholder's activity with its place; closing
    // the active placeholder would activate another tab.
    if (model->active_index() == index) {
      extra_add_types |= ADD_ACTIVE;
    }
    // The page enters at `index` and pushes the placeholder one place on: with index 2, the
    // placeholder is closed at 3.
    model->InsertWebContentsAt(index, std::move(real),
                               ADD_PINNED | extra_add_types);
    model->CloseWebContentsAt(index + 1, CLOSE_NONE);
  }
}

// Refreshes the entry's saved data from the owner's strip and passes the change on to the tabs at
// the same index in the other windows. The saved address has to stay current, as SyncWindow
// compares windows against it. Changes of a placeholder say nothing about the page and are
// dropped.
void SharedPinnedTabService::TabChangedAt(content::WebContents* contents,
                                          int index,
                                          TabChangeType change_type) {
  if (changing_tab_strip_ || IsPlaceholder(contents)) {
    return;
  }
  auto entry = std::find_if(entries_.begin(), entries_.end(),
                            [contents](const SharedPinnedTabEntry& e) {
                              return e.contents == contents;
                            });
  if (entry == entries_.end() || !entry->owner) {
    return;
  }
  TabStripModel* owner = entry->owner;
  ScopedChangingTabStrip changing(this, owner);
  const int l = owner->GetIndexOfWebContents(contents);
  if (l == TabStripModel::kNoTab) {
    return;
  }
  entry->tab_data = TabRendererData::FromTabInModel(owner, l);
  for (Browser* browser : browsers_) {
    TabStripModel* model = browser->tab_strip_model();
    if (model != owner && model->ContainsIndex(l)) {
      // The update comes back as a TabChangedAt call for the other strip; this scope makes that
      // call return at once.
      ScopedChangingTabStrip changing_other(this, model);
      model->UpdateWebContentsStateAt(l, change_type);
    }
  }
}

// Takes a window out of the sharing before it closes. While other windows participate, the shared
// pages in its strip move into detached_contents_ and their entries lose their owner. The last
// window instead collects the pages kept so far. Returns true only if the detaching left the strip
// empty.
bool SharedPinnedTabService::PrepareWindowClose(
    TabStripModel* tab_strip_model) {
  Browser* browser = BrowserOf(tab_strip_model);
  if (!browsers_.contains(browser)) {
    return false;
  }
  browsers_.erase(browser);
  closing_browsers_.insert(browser);
  if (last_active_browser_ == browser) {
    last_active_browser_ = nullptr;
  }

  if (!browsers_.empty()) {
    CHECK(!profile_will_be_destroyed_);
    ScopedChangingTabStrip changing(this, tab_strip_model);
    // The shared pages live on for the other windows.
    for (int i = tab_strip_model->IndexOfFirstNonPinnedTab() - 1; i >= 0;
         --i) {
      // Visited from right to left, so that detaching a tab shifts only indexes that are already
      // done.
      content::WebContents* contents = tab_strip_model->GetWebContentsAt(i);
      if (SharedContentsData::FromWebContents(contents)) {
        detached_contents_[contents] =
            tab_strip_model->DetachWebContentsAtForInsertion(i);
      }
    }
    for (SharedPinnedTabEntry& entry : entries_) {
      if (entry.owner == tab_strip_model) {
        entry.owner = nullptr;
      }
    }
    return tab_strip_model->empty();
  }

  // On quitting, the kept pages are not brought back into a strip; OnBrowserRemoved drops them
  // once the last window is gone.
  if (browser_shutdown::IsTryingToQuit() || detached_contents_.empty()) {
    return false;
  }
  // The last window takes the kept pages, so they close with it.
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].owner != tab_strip_model) {
      TakeSharedContents(browser, static_cast<int>(i), ADD_ACTIVE);
    }
  }
  return false;
}

void SharedPinnedTabService::OnBrowserRemoved(Browser* browser) {
  closing_browsers_.erase(browser);
  restoring_browsers_.erase(browser);
  // A window can leave without its closing step (its strip was never
  // prepared); it must not stay behind as a dangling participant.
  browsers_.erase(browser);
  dragging_browsers_.erase(browser);
  if (last_active_browser_ == browser) {
    last_active_browser_ = nullptr;
  }
  if (browsers_.empty()) {
    entries_.clear();
    // The kept pages outlive entries_ while some window is still closing, and are destroyed once
    // both sets are empty.
    if (closing_browsers_.empty()) {
      detached_contents_.clear();
    }
  }
}

// Takes up the sync that SyncWindow put off for a dragged window. Does nothing for a window that
// was not waiting or has begun to close. If all its tabs are still being dragged, SyncWindow puts
// it back in the set.
void SharedPinnedTabService::ForgetBrowser(Browser* browser) {
  if (!dragging_browsers_.erase(browser) ||
      browser->unload_controller()->closing_started()) {
    return;
  }
  SyncWindow(browser);
}

void SharedPinnedTabService::OnSharingPrefChanged() {
  // A write of the value in effect is no change.
  if (sharing_ == *shared_pinned_tab_) {
    return;
  }
  sharing_ = *shared_pinned_tab_;
  if (sharing_) {
    StartObservingBrowserList();
    for (Browser* browser : *BrowserList::GetInstance()) {
      OnBrowserAdded(browser);
    }
    // A copy: the set does not change, but its windows' strips do.
    const std::vector<Browser*> browsers(browsers_.begin(), browsers_.end());
    for (Browser* browser : browsers) {
      TabStripModel* model = browser->tab_strip_model();
      // InsertPinned mirrors at once, so later windows already hold placeholders, which are passed
      // over. With A, B pinned in the first window and C in the second, the second holds A', B', C
      // once the first is done; C at 2 then becomes the third entry, and the first window gets a
      // placeholder for it.
      for (int i = 0; i < model->IndexOfFirstNonPinnedTab(); ++i) {
        if (!IsPlaceholder(model->GetWebContentsAt(i))) {
          InsertPinned(model, i);
        }
      }
    }
    return;
  }

  // The observers go first, so that the closings below are not reported back to this object.
  for (const auto* set : {&browsers_, &restoring_browsers_}) {
    for (Browser* browser : *set) {
      browser->tab_strip_model()->RemoveObserver(this);
    }
  }
  StopObservingBrowserList();
  for (Browser* browser : browsers_) {
    TabStripModel* model = browser->tab_strip_model();
    ScopedChangingTabStrip changing(this, model);
    // From the right, since each closing moves the tabs after it down by one. A real page in a
    // strip stays there as a pinned tab.
    for (int i = model->IndexOfFirstNonPinnedTab() - 1; i >= 0; --i) {
      if (IsPlaceholder(model->GetWebContentsAt(i))) {
        model->CloseWebContentsAt(i, CLOSE_NONE);
      }
    }
  }
  browsers_.clear();
  last_active_browser_ = nullptr;
  closing_browsers_.clear();
  restoring_browsers_.clear();
  entries_.clear();
}

// PrepareWindowClose checks this flag: from here on, a participating window may close only when no
// other one participates.
void SharedPinnedTabService::OnProfileWillBeDestroyed(Profile* profile) {
  profile_will_be_destroyed_ = true;
}

// Lets go of the profile and the windows. Tasks posted earlier can still run: the one for the
// active tab finds no last active window, and FinishUnpin finds no entry, so both stop early.
void SharedPinnedTabService::Shutdown() {
  if (observing_profile_) {
    profile_->RemoveObserver(this);
    observing_profile_ = false;
  }
  StopObservingBrowserList();
  shared_pinned_tab_.Destroy();
  session_restored_subscription_ = base::CallbackListSubscription();
  profile_ = nullptr;
  browsers_.clear();
  last_active_browser_ = nullptr;
  closing_browsers_.clear();
  restoring_browsers_.clear();
  entries_.clear();
  changing_tab_strip_ = nullptr;
}
