/*
 * Carries out the window commands: opening pages, copying sanitized addresses, muting, and
 * closing, grouping or gathering tabs. The functions keep no state between calls; they read the
 * browser's tab strip at the time, and those that act on several tabs often pick indices with
 * IndicesInOrder or IndicesFromLast first. Order matters there: grouping gets ascending indices,
 * closing descending ones. HasDuplicateTabs and CanBringAllTabs change nothing and only answer
 * whether their command has work to do. Many functions use the Browser without a null check, so
 * callers must pass a live window.
 */
#include "browser/ui/pelva_browser_commands.h"

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "base/check.h"
#include "base/feature_list.h"
#include "base/logging.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/debounce/debounce_service_factory.h"
#include "browser/ui/pelva_browser.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "browser/ui/tabs/features.h"
#include "browser/url_sanitizer/url_sanitizer_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/send_tab_to_self/send_tab_to_self_util.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/chrome_pages.h"
#include "chrome/browser/ui/send_tab_to_self/send_tab_to_self_bubble_controller.h"
#include "chrome/browser/ui/singleton_tabs.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_strip_model_delegate.h"
#include "chrome/browser/ui/tabs/tab_utils.h"
#include "chrome/browser/ui/unload_controller.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/common/webui_url_constants.h"
#include "components/constants/pref_names.h"
#include "components/debounce/core/browser/debounce_service.h"
#include "components/prefs/pref_service.h"
#include "components/query_filter/query_filter.h"
#include "components/url_sanitizer/browser/url_sanitizer_service.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/clipboard/scoped_clipboard_writer.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace pelva {

namespace {

using pelva_palisar::PalisarTabDataController;

constexpr char kSyncSetupPage[] = "pelvaSync/setup";
constexpr char kShortcutsSettingsURL[] = "chrome://settings/system/shortcuts";
constexpr char kReportProblemFragment[] = "#informar";

// A person's close, kept for reopening.
constexpr uint32_t kCloseTypes =
    TabCloseTypes::CLOSE_USER_GESTURE | TabCloseTypes::CLOSE_CREATE_HISTORICAL_TAB;

// Null for a null browser and for a strip without an active tab, so callers have to check.
content::WebContents* ActiveContents(Browser* browser) {
  return browser ? browser->tab_strip_model()->GetActiveWebContents()
                 : nullptr;
}

// Empty both when there is no active tab and when the active tab is in no group, so callers treat
// the two alike.
std::optional<tab_groups::TabGroupId> ActiveGroup(Browser* browser) {
  TabStripModel* tabs = browser->tab_strip_model();
  if (!tabs->ContainsIndex(tabs->active_index())) {
    return std::nullopt;
  }
  return tabs->GetTabGroupForTab(tabs->active_index());
}

// Closes the tabs at `indices`, in that order (each one at or past the
// later ones, so no index shifts under the next).
void CloseTabsAt(Browser* browser, const std::vector<int>& indices) {
  for (int index : indices) {
    browser->tab_strip_model()->CloseWebContentsAt(index, kCloseTypes);
  }
}

// The writer is a temporary that puts the text on the clipboard when it is destroyed, at the end
// of the statement.
void WriteToClipboard(const GURL& url) {
  ui::ScopedClipboardWriter(ui::ClipboardBuffer::kCopyPaste)
      .WriteText(base::UTF8ToUTF16(url.spec()));
}

GURL Sanitize(Profile* profile, const GURL& url) {
  url_sanitizer::URLSanitizerService* sanitizer =
      url_sanitizer::URLSanitizerServiceFactory::GetForBrowserContext(profile);
  // Without a service for the profile the address is passed on as it stands.
  return sanitizer ? sanitizer->SanitizeURL(url) : url;
}

// The window's strip indices, in order, that `keep` selects.
template <typename Predicate>
std::vector<int> IndicesInOrder(TabStripModel* tabs, Predicate keep) {
  // Collected in full before the strip is changed, so `keep` sees a stable strip. Grouping calls
  // want the indices in ascending order.
  std::vector<int> indices;
  for (int index = 0; index < tabs->count(); ++index) {
    if (keep(index)) {
      indices.push_back(index);
    }
  }
  return indices;
}

std::vector<int> AllIndices(TabStripModel* tabs) {
  return IndicesInOrder(tabs, [](int) { return true; });
}

// The window's strip indices, the last first, that `keep` selects.
template <typename Predicate>
std::vector<int> IndicesFromLast(TabStripModel* tabs, Predicate keep) {
  // Descending order fits CloseTabsAt. If tabs 1 and 3 match, the list is 3, 1: closing 3 leaves 1
  // where it was, while closing 1 first would move the other match to 2.
  std::vector<int> indices;
  for (int index = tabs->count() - 1; index >= 0; --index) {
    if (keep(index)) {
      indices.push_back(index);
    }
  }
  return indices;
}

bool IsOpenNormalWindowOf(Browser* candidate, Browser* browser) {
  return candidate != browser && candidate->is_type_normal() &&
         !candidate->unload_controller()->is_closing() &&
         !candidate->unload_controller()->closing_started() &&
         candidate->profile() == browser->profile();
}

}  // namespace

// Only an exact match with the platform's sync sub page is replaced; any other sub page comes back
// unchanged.
std::string MapSettingsSubPage(std::string_view sub_page) {
  if (sub_page == chrome::kSyncSetupSubPage) {
    return kSyncSetupPage;
  }
  return std::string(sub_page);
}

void OpenSyncSetup(Browser* browser) {
  // Switches to a tab that already shows the page instead of opening a second one.
  chrome::ShowSingletonTab(browser,
                           chrome::GetSettingsUrl(chrome::kSyncSetupSubPage));
}

void OpenReportProblemHelp(Browser* browser) {
  content::WebContents* contents = ActiveContents(browser);
  if (!contents) {
    return;
  }
  // Opened from the active tab, but as a browser action with an empty referrer, so the help site
  // is not told which page the person was on.
  contents->OpenURL(content::OpenURLParams(
      GURL(std::string(TESSAL_HELP_SITE_URL) + kReportProblemFragment),
      content::Referrer(), WindowOpenDisposition::NEW_FOREGROUND_TAB,
      ui::PAGE_TRANSITION_LINK, /*is_renderer_initiated=*/false));
}

void OpenShortcutsSettings(Browser* browser) {
  chrome::ShowSingletonTab(browser, GURL(kShortcutsSettingsURL));
}

void CopySanitizedUrlToClipboard(Browser* browser, const GURL& url) {
  if (!browser || !browser->profile()) {
    return;
  }
  WriteToClipboard(Sanitize(browser->profile(), url));
}

// Debounce replaces a redirecting link by its target, the query filter then works on that target,
// and Sanitize comes last. Filtering before debouncing would treat the outer link, not the address
// that is copied. A step with nothing to change hands on the address it got.
void CopyLinkWithDebounceAndSanitize(Browser* browser, const GURL& link) {
  if (!browser || !browser->profile()) {
    return;
  }
  GURL url = link;
  if (debounce::DebounceService* debounce =
          debounce::DebounceServiceFactory::GetForBrowserContext(
              browser->profile())) {
    GURL target;
    if (debounce->Debounce(link, &target)) {
      url = target;
    } else {
      VLOG(1) << "Unable to apply debounce rules";
    }
  }
  if (std::optional<GURL> filtered = query_filter::ApplyQueryFilter(url)) {
    url = *filtered;
  }
  WriteToClipboard(Sanitize(browser->profile(), url));
}

void ToggleActiveTabAudioMute(Browser* browser) {
  content::WebContents* contents = ActiveContents(browser);
  // A silent tab is left as it is, even a muted one. A muted tab that is still playing counts as
  // audible, so the same command can unmute it.
  if (!contents || !contents->IsCurrentlyAudible()) {
    return;
  }
  chrome::SetTabAudioMuted(contents, !contents->IsAudioMuted(),
                           TabMutedReason::AUDIO_INDICATOR, std::string());
}

void MuteAudibleTabs(Browser* browser, bool keep_active) {
  TabStripModel* tabs = browser->tab_strip_model();
  for (int index = 0; index < tabs->count(); ++index) {
    content::WebContents* contents = tabs->GetWebContentsAt(index);
    if ((keep_active && index == tabs->active_index()) ||
        !contents->IsCurrentlyAudible()) {
      continue;
    }
    contents->SetAudioMuted(true);
  }
}

void UnmuteMutedTabs(Browser* browser) {
  TabStripModel* tabs = browser->tab_strip_model();
  for (int index = 0; index < tabs->count(); ++index) {
    content::WebContents* contents = tabs->GetWebContentsAt(index);
    if (contents->IsAudioMuted()) {
      contents->SetAudioMuted(false);
    }
  }
}

void TogglePalisar(Browser* browser) {
  content::WebContents* contents = ActiveContents(browser);
  if (auto* data = contents ? PalisarTabDataController::FromWebContents(contents)
                            : nullptr) {
    data->SetPalisarEnabled(!data->GetPalisarEnabled());
  }
}

void ToggleScriptBlocking(Browser* browser) {
  content::WebContents* contents = ActiveContents(browser);
  if (auto* data = contents ? PalisarTabDataController::FromWebContents(contents)
                            : nullptr) {
    data->SetIsNoScriptEnabled(!data->GetNoScriptEnabled());
  }
}

// Compares the active tab's full address with the others', so two matching background tabs do not
// count. Among tabs a, b, b the answer is false with a active and true with either b active.
bool HasDuplicateTabs(Browser* browser) {
  content::WebContents* active = ActiveContents(browser);
  if (!active) {
    return false;
  }
  TabStripModel* tabs = browser->tab_strip_model();
  const std::string& address = active->GetVisibleURL().spec();
  for (int index = 0; index < tabs->count(); ++index) {
    if (index != tabs->active_index() &&
        tabs->GetWebContentsAt(index)->GetVisibleURL().spec() == address) {
      return true;
    }
  }
  return false;
}

void CloseDuplicateTabs(Browser* browser) {
  content::WebContents* active = ActiveContents(browser);
  if (!active) {
    return;
  }
  TabStripModel* tabs = browser->tab_strip_model();
  // A copy: the active tab's address outlives the closes below.
  const std::string address = active->GetVisibleURL().spec();
  // Walks from the end so that a tab that goes away at once does not shift the indices still to
  // come. The active tab is recognised by pointer, so it is spared even when its own index drops.
  for (int index = tabs->count() - 1; index >= 0; --index) {
    content::WebContents* contents = tabs->GetWebContentsAt(index);
    if (contents != active && contents->GetVisibleURL().spec() == address) {
      contents->Close();
    }
  }
}

void CloseTabsToLeft(Browser* browser) {
  TabStripModel* tabs = browser->tab_strip_model();
  const std::vector<int> selected = tabs->selected_indices();
  if (selected.empty()) {
    return;
  }
  std::vector<int> indices;
  // Stops short of the first selected tab: with 3 and 5 selected it lists 2, 1, 0. Pinned tabs in
  // that stretch are closed too.
  for (int index = selected.front() - 1; index >= 0; --index) {
    indices.push_back(index);
  }
  CloseTabsAt(browser, indices);
}

void CloseUnpinnedTabs(Browser* browser) {
  TabStripModel* tabs = browser->tab_strip_model();
  // Pinned tabs sit at the start of the strip, so one index splits it. With five tabs and two
  // pinned, the list is 4, 3, 2.
  const int first_unpinned = tabs->IndexOfFirstNonPinnedTab();
  CloseTabsAt(browser, IndicesFromLast(tabs, [&](int index) {
                return index >= first_unpinned;
              }));
}

void GroupTabsOfActiveOrigin(Browser* browser) {
  content::WebContents* active = ActiveContents(browser);
  if (!active) {
    return;
  }
  TabStripModel* tabs = browser->tab_strip_model();
  const url::Origin origin = url::Origin::Create(active->GetVisibleURL());
  const std::vector<int> indices = IndicesInOrder(tabs, [&](int index) {
    return origin.IsSameOriginWith(
        tabs->GetWebContentsAt(index)->GetVisibleURL());
  });
  // An opaque origin, such as that of a data: address, matches no address, not even the active
  // tab's own, which leaves the list empty.
  if (indices.empty()) {
    return;
  }
  const tab_groups::TabGroupId group = tabs->AddToNewGroup(indices);
  const tab_groups::TabGroupVisualData& visuals =
      tabs->GetTabGroupVisualData(group);
  // Visuals are replaced as a whole, so the colour and collapsed state the strip gave the group
  // are carried over with the new title.
  tabs->ChangeTabGroupVisuals(
      group, tab_groups::TabGroupVisualData(base::UTF8ToUTF16(origin.host()),
                                            visuals.color(),
                                            visuals.is_collapsed()));
}

void MoveActiveGroupToNewWindow(Browser* browser) {
  if (std::optional<tab_groups::TabGroupId> group = ActiveGroup(browser)) {
    browser->tab_strip_model()->delegate()->MoveGroupToNewWindow(*group);
  }
}

void GroupAllTabs(Browser* browser) {
  TabStripModel* tabs = browser->tab_strip_model();
  tabs->AddToNewGroup(AllIndices(tabs));
}

void GroupUngroupedTabs(Browser* browser) {
  TabStripModel* tabs = browser->tab_strip_model();
  const std::vector<int> indices = IndicesInOrder(
      tabs, [&](int index) { return !tabs->GetTabGroupForTab(index); });
  if (!indices.empty()) {
    tabs->AddToNewGroup(indices);
  }
}

void UngroupActiveGroup(Browser* browser) {
  std::optional<tab_groups::TabGroupId> group = ActiveGroup(browser);
  if (!group) {
    return;
  }
  TabStripModel* tabs = browser->tab_strip_model();
  // A group's tabs are contiguous: from its first tab, as many as it holds.
  tabs->RemoveFromGroup(IndicesInOrder(
      tabs, [&](int index) { return tabs->GetTabGroupForTab(index) == group; }));
}

void RemoveActiveTabFromGroup(Browser* browser) {
  TabStripModel* tabs = browser->tab_strip_model();
  if (tabs->ContainsIndex(tabs->active_index())) {
    tabs->RemoveFromGroup({tabs->active_index()});
  }
}

void UngroupAllTabs(Browser* browser) {
  TabStripModel* tabs = browser->tab_strip_model();
  tabs->RemoveFromGroup(AllIndices(tabs));
}

void EditActiveGroup(Browser* browser) {
  if (std::optional<tab_groups::TabGroupId> group = ActiveGroup(browser)) {
    browser->tab_strip_model()->OpenTabGroupEditor(*group);
  }
}

void NewTabInActiveGroup(Browser* browser) {
  std::optional<tab_groups::TabGroupId> group = ActiveGroup(browser);
  if (!group) {
    return;
  }
  TabStripModel* tabs = browser->tab_strip_model();
  int last = 0;
  for (int index = 0; index < tabs->count(); ++index) {
    // Ends on the group's last tab. For a group at 2 to 4 the new tab goes to 5, next to the
    // group, which keeps its tabs contiguous.
    if (tabs->GetTabGroupForTab(index) == group) {
      last = index;
    }
  }
  chrome::AddTabAt(browser, GURL(), last + 1, /*foreground=*/true, group);
}

void ToggleActiveGroupCollapsed(Browser* browser) {
  std::optional<tab_groups::TabGroupId> group = ActiveGroup(browser);
  if (!group) {
    return;
  }
  TabStripModel* tabs = browser->tab_strip_model();
  const tab_groups::TabGroupVisualData& visuals =
      tabs->GetTabGroupVisualData(*group);
  tabs->ChangeTabGroupVisuals(
      *group, tab_groups::TabGroupVisualData(visuals.title(), visuals.color(),
                                             !visuals.is_collapsed()));
}

void CloseUngroupedTabs(Browser* browser) {
  TabStripModel* tabs = browser->tab_strip_model();
  CloseTabsAt(browser, IndicesFromLast(tabs, [&](int index) {
                return !tabs->GetTabGroupForTab(index);
              }));
}

void CloseTabsOutsideActiveGroup(Browser* browser) {
  std::optional<tab_groups::TabGroupId> group = ActiveGroup(browser);
  if (!group) {
    return;
  }
  TabStripModel* tabs = browser->tab_strip_model();
  CloseTabsAt(browser, IndicesFromLast(tabs, [&](int index) {
                // An ungrouped tab has no value, which differs from `group`, so it is closed along
                // with tabs of other groups. The early return above matters: without an active
                // group this comparison would pick the grouped tabs instead.
                return tabs->GetTabGroupForTab(index) != group;
              }));
}

void CloseActiveGroup(Browser* browser) {
  if (std::optional<tab_groups::TabGroupId> group = ActiveGroup(browser)) {
    browser->tab_strip_model()->CloseAllTabsInGroup(*group);
  }
}

void ScrollToDocumentStart(Browser* browser) {
  if (content::WebContents* contents = ActiveContents(browser)) {
    contents->ExecuteEditCommand("ScrollToBeginningOfDocument", std::nullopt);
  }
}

void ScrollToDocumentEnd(Browser* browser) {
  if (content::WebContents* contents = ActiveContents(browser)) {
    contents->ExecuteEditCommand("ScrollToEndOfDocument", std::nullopt);
  }
}

void SendTabToDevice(Browser* browser) {
  if (content::WebContents* contents = ActiveContents(browser)) {
    send_tab_to_self::SendTabToSelfBubbleController::CreateOrGetFromWebContents(
        contents)
        ->ShowBubble();
  }
}

void ToggleAllBookmarksButton(Browser* browser) {
  PrefService* prefs = browser->profile()->GetPrefs();
  // Stored in the profile's preferences, so the change applies to the profile's other windows too.
  prefs->SetBoolean(kShowAllBookmarksButton,
                    !prefs->GetBoolean(kShowAllBookmarksButton));
}

bool CanBringAllTabs(Browser* browser) {
  for (Browser* other : *BrowserList::GetInstance()) {
    if (IsOpenNormalWindowOf(other, browser)) {
      return true;
    }
  }
  return false;
}

void BringAllTabs(Browser* browser) {
  if (!browser) {
    return;
  }
  std::vector<Browser*> others;
  // The windows are collected first because detaching tabs below can close one, which would change
  // the list during the walk.
  for (Browser* other : *BrowserList::GetInstance()) {
    if (IsOpenNormalWindowOf(other, browser)) {
      others.push_back(other);
    }
  }
  const bool shared = tabs::features::IsSharedPinnedTabsOn(browser->profile());

  // Detached tabs belong to these queues until they are inserted, so nothing between the two
  // phases may return early, or the tabs would be destroyed with the queues.
  std::deque<std::unique_ptr<content::WebContents>> pinned;
  std::deque<std::unique_ptr<content::WebContents>> unpinned;
  std::vector<Browser*> to_close;
  for (Browser* other : others) {
    // Every window the system makes is a PelvaBrowser.
    static_cast<PelvaBrowser*>(other)->set_close_when_emptied();
    TabStripModel* tabs = other->tab_strip_model();
    // From last to first, so that detaching a tab does not move those still to be visited.
    for (int index = tabs->count() - 1; index >= 0; --index) {
      if (!tabs->IsTabPinned(index)) {
        unpinned.push_back(tabs->DetachWebContentsAtForInsertion(index));
      } else if (shared) {
        // Shared pinned tabs stay where they are, so this window is not emptied and has to be
        // closed explicitly later. The check on back() lists it once, however many pinned tabs it
        // has.
        if (to_close.empty() || to_close.back() != other) {
          to_close.push_back(other);
        }
      } else {
        pinned.push_back(tabs->DetachWebContentsAtForInsertion(index));
      }
    }
  }

  TabStripModel* tabs = browser->tab_strip_model();
  while (!pinned.empty()) {
    // The insertion point moves on by one with each pinned tab, which keeps them ahead of the
    // unpinned ones and in their old order.
    tabs->InsertWebContentsAt(tabs->IndexOfFirstNonPinnedTab(),
                              std::move(pinned.back()), ADD_PINNED);
    pinned.pop_back();
  }
  while (!unpinned.empty()) {
    // Taking from the back undoes the walk from last to first. Windows holding A, B and then C
    // queue B, A, C and append C, A, B: order within a window is kept, and the window visited last
    // comes first.
    tabs->InsertWebContentsAt(tabs->count(), std::move(unpinned.back()),
                              ADD_NONE);
    unpinned.pop_back();
  }
  for (Browser* other : to_close) {
    other->window()->Close();
  }
}

}  // namespace pelva
