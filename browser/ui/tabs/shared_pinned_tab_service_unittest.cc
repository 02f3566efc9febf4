/*
 * Drives the service through tab strips of several windows and compares what each strip holds with
 * the service's entries. Most tests open windows A, B and C, change a pinned tab in one of them,
 * run the posted tasks where the change is finished later, and then let CheckInvariants() look at
 * the participating windows. Requests for placeholder views go to a static list through a replaced
 * factory. The last tests cover which profiles get a service and what data a placeholder is drawn
 * with.
 */
#include "browser/ui/tabs/shared_pinned_tab_service.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/shared_contents_data.h"
#include "browser/ui/tabs/shared_pinned_tab_dummy_view.h"
#include "browser/ui/tabs/shared_pinned_tab_service_factory.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/browser/lifetime/browser_shutdown.h"
#include "chrome/browser/sessions/session_restore.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"

namespace {

const char kP[] = "https://p.example/";
const char kQ[] = "https://q.example/";
const char kR[] = "https://r.example/";

// Reads the navigation entry and not the page, so it also works for a placeholder, which has an
// address but no renderer. The contents must have a committed entry.
std::string AddressOf(content::WebContents* contents) {
  return contents->GetController()
      .GetLastCommittedEntry()
      ->GetVirtualURL()
      .spec();
}

// Records the contents a strip lets go, to tell which tabs a close took.
class RemovalRecorder : public TabStripModelObserver {
 public:
  void OnTabStripModelChanged(TabStripModel*,
                              const TabStripModelChange& change,
                              const TabStripSelectionChange&) override {
    // The remove reason is not looked at, so a tab detached from the strip counts like a closed
    // one.
    if (change.type() == TabStripModelChange::kRemoved) {
      for (const auto& removed : change.GetRemove()->contents) {
        removed_.push_back(removed.contents);
      }
    }
  }
  // Compares addresses only and never dereferences them, so it may be asked about contents that
  // are already destroyed.
  bool Removed(content::WebContents* contents) const {
    return std::find(removed_.begin(), removed_.end(), contents) !=
           removed_.end();
  }

 private:
  std::vector<content::WebContents*> removed_;
};

// The placeholder views asked for, as (shared, placeholder) pairs; these
// windows draw nothing, so the test stands in for the views layer.
std::vector<std::pair<content::WebContents*, content::WebContents*>>&
DummyViewRequests() {
  // The recording function is a free function with no fixture to write to, hence a static list. It
  // outlives each test, so SetUp() and TearDown() empty it to keep pointers of one test out of the
  // next.
  static std::vector<std::pair<content::WebContents*, content::WebContents*>>
      requests;
  return requests;
}

void RecordDummyViewRequest(content::WebContents* shared_contents,
                            content::WebContents* dummy_contents) {
  DummyViewRequests().emplace_back(shared_contents, dummy_contents);
}

class SharedPinnedTabServiceTest : public BrowserWindowTestBase {
 protected:
  // Also called in the middle of tests that loop over cases, so it fetches the service anew
  // instead of keeping the pointer of the round before.
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    DummyViewRequests().clear();
    previous_factory_ =
        SharedPinnedTabDummyView::SetFactory(&RecordDummyViewRequest);
    service_ = SharedPinnedTabServiceFactory::GetForProfile(profile_.get());
    ASSERT_TRUE(service_);
  }
  // The recording factory stays installed while the base tears down, so a view asked for during
  // that time is still only recorded; the final clear drops such requests.
  void TearDown() override {
    BrowserWindowTestBase::TearDown();
    SharedPinnedTabDummyView::SetFactory(previous_factory_);
    DummyViewRequests().clear();
  }

  SharedPinnedTabDummyView::Factory previous_factory_ = nullptr;

  // Three synchronized windows, each with an unpinned tab of its own; A is
  // active.
  void MakeThreeWindows() {
    // Loops over pointers to the members so that the members themselves are set. The own tab gives
    // every window a known count: 1 with nothing shared, 1 + n with n shared tabs.
    for (Browser** window : {&a_, &b_, &c_}) {
      *window = AddWindow();
      AddTab(*window, "https://own.example/");
      // A window joins at its first activation, so each one has to be activated once.
      Activate(*window);
    }
    Activate(a_);
  }

  // Checks what the service keeps after every step: each participating
  // window holds, at pinned index i, entry i's real contents (and is its
  // owner) or a placeholder of it, and nothing more pinned; an entry has
  // no owner exactly when its contents is held detached; each real contents
  // is marked.
  void CheckInvariants(const std::string& step) {
    // A failing ASSERT below leaves only this function, and the calling test runs on; the trace
    // names the step that failed.
    SCOPED_TRACE(step);
    const auto& entries = service_->entries();
    // Visits only the windows that take part, so a window that has not joined is not checked here.
    // Tests about joining therefore look at that window's strip as well.
    for (Browser* browser : service_->browsers()) {
      TabStripModel* model = browser->tab_strip_model();
      // Fatal, because the loop below uses entry indexes as tab indexes. With two entries the
      // pinned tabs must sit at 0 and 1, and the first unpinned index must be 2.
      ASSERT_EQ(static_cast<int>(entries.size()),
                model->IndexOfFirstNonPinnedTab());
      for (size_t i = 0; i < entries.size(); ++i) {
        content::WebContents* tab = model->GetWebContentsAt(i);
        // The two branches together tie the page to one window: a strip holding the real contents
        // must be the owner, and a strip holding a placeholder must not be.
        if (tab == entries[i].contents) {
          EXPECT_EQ(model, entries[i].owner) << i;
        } else {
          const DummyContentsData* dummy =
              DummyContentsData::FromWebContents(tab);
          ASSERT_TRUE(dummy) << i;
          EXPECT_EQ(entries[i].contents, dummy->shared_contents()) << i;
          EXPECT_NE(model, entries[i].owner) << i;
        }
      }
    }
    for (const SharedPinnedTabEntry& entry : entries) {
      // Comparing the two booleans checks both directions: no ownerless entry without a detached
      // page, and no detached page that still names an owner.
      EXPECT_EQ(entry.owner == nullptr, service_->IsDetached(entry.contents));
      EXPECT_TRUE(SharedContentsData::FromWebContents(entry.contents));
    }
  }

  static content::WebContents* TabAt(Browser* browser, int index) {
    return browser->tab_strip_model()->GetWebContentsAt(index);
  }
  static bool IsPlaceholderOf(content::WebContents* tab,
                              content::WebContents* shared) {
    // A tab without placeholder data gives false instead of a null dereference, and so does a
    // placeholder of some other page.
    const DummyContentsData* dummy = DummyContentsData::FromWebContents(tab);
    return dummy && dummy->shared_contents() == shared;
  }

  SharedPinnedTabService* service_ = nullptr;
  Browser* a_ = nullptr;
  Browser* b_ = nullptr;
  Browser* c_ = nullptr;
};

// Follows one page from A to B: pinning in A puts placeholders in B and C, and activating B's
// placeholder swaps the two, so that A is left with a new placeholder at index 0.
TEST_F(SharedPinnedTabServiceTest, PinningAndActivationMoveTheRealPage) {
  MakeThreeWindows();
  content::WebContents* p = AddTab(a_, kP, /*pinned=*/true);
  CheckInvariants("pinned in A");
  ASSERT_EQ(1u, service_->entries().size());
  EXPECT_TRUE(IsPlaceholderOf(TabAt(b_, 0), p));
  EXPECT_TRUE(IsPlaceholderOf(TabAt(c_, 0), p));
  EXPECT_EQ(kP, AddressOf(TabAt(b_, 0)));
  EXPECT_EQ(p, a_->tab_strip_model()->GetActiveWebContents());

  Activate(b_);
  b_->tab_strip_model()->ActivateTabAt(0);
  // Activation may leave work in posted tasks; it has to run before the strips are compared.
  task_environment_.RunUntilIdle();
  CheckInvariants("placeholder activated in B");
  // The placeholder the service swapped out did not close the shared tab.
  ASSERT_EQ(1u, service_->entries().size());
  EXPECT_EQ(p, TabAt(b_, 0));
  EXPECT_EQ(b_->tab_strip_model(), service_->entries()[0].owner);
  // A showed the page: only its new placeholder asked for the view.
  ASSERT_EQ(1u, DummyViewRequests().size());
  EXPECT_EQ(p, DummyViewRequests()[0].first);
  EXPECT_EQ(TabAt(a_, 0), DummyViewRequests()[0].second);
}

TEST_F(SharedPinnedTabServiceTest, PlaceholdersAreHiddenAndWithoutRenderer) {
  MakeThreeWindows();
  Browser* d = AddWindow();
  AddTab(d, "https://own.example/");
  Activate(d);
  AddTab(d, kP, true);
  AddTab(d, kQ, true);
  CheckInvariants("two shared tabs in four windows");
  // Four own tabs and one page per shared tab.
  EXPECT_EQ(4 + 2, CountRenderers(profile_.get()));
  // D is left out because it owns both pages. Had each placeholder a renderer, the count above
  // would be 12 and not 6: two more in each of these three windows.
  for (Browser* browser : {a_, b_, c_}) {
    for (int i = 0; i < 2; ++i) {
      const content::WebContents* placeholder = TabAt(browser, i);
      EXPECT_TRUE(placeholder->create_params().initially_hidden);
      EXPECT_FALSE(placeholder->GetRenderProcessHost());
    }
  }
}

TEST_F(SharedPinnedTabServiceTest, UnpinningAPlaceholderBringsThePageThere) {
  MakeThreeWindows();
  content::WebContents* p = AddTab(a_, kP, true);
  Activate(b_);
  // Index 0 of B is only a placeholder, yet the user expects the page itself to stay there. The
  // entry goes, the page moves from A into B unpinned, and A and C drop from two tabs to one.
  b_->tab_strip_model()->SetTabPinned(0, false);
  task_environment_.RunUntilIdle();
  CheckInvariants("unpinned in B");
  EXPECT_TRUE(service_->entries().empty());
  EXPECT_EQ(p, TabAt(b_, 0));
  EXPECT_FALSE(b_->tab_strip_model()->IsTabPinned(0));
  // The mark must go with the entry, since the page is an ordinary tab again.
  EXPECT_FALSE(SharedContentsData::FromWebContents(p));
  EXPECT_EQ(1, a_->tab_strip_model()->count());
  EXPECT_EQ(1, c_->tab_strip_model()->count());
}

TEST_F(SharedPinnedTabServiceTest, UnpinningAPlaceholderOfADetachedPage) {
  MakeThreeWindows();
  content::WebContents* p = AddTab(a_, kP, true);
  a_->window()->Close();
  CheckInvariants("owner window closed");
  ASSERT_TRUE(service_->IsDetached(p));
  Activate(b_);
  // Selects B's own tab first, because activating the placeholder would already fetch the page.
  // This way the unpinning itself has to take it out of the detached pages.
  b_->tab_strip_model()->ActivateTabAt(1);
  b_->tab_strip_model()->SetTabPinned(0, false);
  task_environment_.RunUntilIdle();
  CheckInvariants("unpinned in B");
  EXPECT_EQ(p, TabAt(b_, 0));
  EXPECT_FALSE(service_->IsDetached(p));
  EXPECT_EQ(1, c_->tab_strip_model()->count());
}

TEST_F(SharedPinnedTabServiceTest, ClosingASharedTabAnywhereClosesItEverywhere) {
  // Round 0 closes the real tab in its owner, rounds 1 and 2 close a placeholder; the outcome must
  // be the same.
  for (int closer : {0, 1, 2}) {
    MakeThreeWindows();
    AddTab(a_, kP, true);
    AddTab(a_, kQ, true);
    Browser* windows[] = {a_, b_, c_};
    windows[closer]->tab_strip_model()->CloseWebContentsAt(0,
                                                           CLOSE_USER_GESTURE);
    CheckInvariants("closed in window " + std::to_string(closer));
    ASSERT_EQ(1u, service_->entries().size()) << closer;
    EXPECT_EQ(kQ, service_->entries()[0].tab_data.last_committed_url.spec());
    for (Browser* browser : windows) {
      // Each window had P, Q and its own tab; only P is gone, which leaves two.
      EXPECT_EQ(2, browser->tab_strip_model()->count()) << closer;
    }
    // Rebuilds the fixture after every round, the last included, because the framework calls
    // TearDown() once more when the test returns.
    TearDown();
    SetUp();
  }
}

TEST_F(SharedPinnedTabServiceTest, MovingAPinnedTabMovesItEverywhere) {
  MakeThreeWindows();
  content::WebContents* p = AddTab(a_, kP, true);
  AddTab(a_, kQ, true);
  AddTab(a_, kR, true);
  // Turns the order P, Q, R into Q, R, P. The entries must turn the same way, since entry i stands
  // for pinned index i in every window.
  a_->tab_strip_model()->MoveWebContentsAt(0, 2, false);
  CheckInvariants("moved 0 to 2 in A");
  EXPECT_EQ(p, service_->entries()[2].contents);
  EXPECT_TRUE(IsPlaceholderOf(TabAt(b_, 2), p));
  EXPECT_TRUE(IsPlaceholderOf(TabAt(c_, 2), p));
}

TEST_F(SharedPinnedTabServiceTest, AWindowInStepKeepsItsTabs) {
  MakeThreeWindows();
  AddTab(a_, kP, true);
  AddTab(a_, kQ, true);
  // A window whose copies were there before it was listed.
  Browser* e = new Browser(Browser::CreateParams(profile_.get(), true));
  content::WebContents* copy_p = AddTab(e, kP, true);
  content::WebContents* copy_q = AddTab(e, kQ, true);
  AddTab(e, "https://own.example/");
  // Listed and activated only after its tabs are in place, so that the service meets a finished
  // strip and has to match it against the entries.
  BrowserList::AddBrowser(e);
  Activate(e);
  CheckInvariants("in-step window activated");
  // Two copies and the own tab make 3. Taken for new shared tabs, the copies would be added behind
  // two placeholders, giving 5 tabs here and 4 entries.
  EXPECT_EQ(3, e->tab_strip_model()->count());
  // The very same contents objects stay at their indexes and now serve as placeholders.
  EXPECT_EQ(copy_p, TabAt(e, 0));
  EXPECT_EQ(copy_q, TabAt(e, 1));
  EXPECT_TRUE(IsPlaceholderOf(copy_q, service_->entries()[1].contents));
  EXPECT_EQ(2u, service_->entries().size());
}

TEST_F(SharedPinnedTabServiceTest, AWindowWithItsOwnPinnedTabsJoinsAfter) {
  MakeThreeWindows();
  AddTab(a_, kP, true);
  AddTab(a_, kQ, true);
  Browser* e = new Browser(Browser::CreateParams(profile_.get(), true));
  content::WebContents* x = AddTab(e, "https://x.example/", true);
  content::WebContents* y = AddTab(e, "https://y.example/", true);
  BrowserList::AddBrowser(e);
  Activate(e);
  CheckInvariants("window with X and Y activated");
  // The shared order is P, Q, X, Y: tabs already shared keep their indexes and the newcomer's are
  // appended. In E that moves X from 0 to 2 and Y from 1 to 3, with E still their owner.
  ASSERT_EQ(4u, service_->entries().size());
  EXPECT_EQ(x, TabAt(e, 2));
  EXPECT_EQ(y, TabAt(e, 3));
  EXPECT_TRUE(IsPlaceholderOf(TabAt(a_, 2), x));
  EXPECT_TRUE(IsPlaceholderOf(TabAt(b_, 3), y));
}

TEST_F(SharedPinnedTabServiceTest, ARestoredDuplicateBecomesAPlaceholder) {
  MakeThreeWindows();
  content::WebContents* p = AddTab(a_, kP, true);
  SessionRestore::OnRestoreStarted(profile_.get());
  Browser* restored = AddWindow();
  // R comes before P here, unlike in the shared order, so this strip cannot be kept as it stands.
  AddTab(restored, kR, true);
  base::WeakPtr<content::WebContents> duplicate =
      AddTab(restored, kP, true)->GetWeakPtr();
  AddTab(restored, "https://own.example/");
  // Still restoring: its changes are not shared.
  EXPECT_EQ(1u, service_->entries().size());
  // There is no Activate() call for this window; the end of the restore is what makes it join. The
  // 3 counts R, P and the own tab.
  SessionRestore::OnRestoreFinished(profile_.get(), 3);
  task_environment_.RunUntilIdle();
  CheckInvariants("restore ended");
  // The weak pointer shows that the second copy of P was destroyed, not just hidden. P's
  // placeholder leads the strip, and R, shared by no one before, becomes entry 1.
  EXPECT_FALSE(duplicate);
  EXPECT_TRUE(IsPlaceholderOf(TabAt(restored, 0), p));
  ASSERT_EQ(2u, service_->entries().size());
  EXPECT_EQ(kR, AddressOf(TabAt(a_, 1)));
}

TEST_F(SharedPinnedTabServiceTest, ClosedOwnersKeepTheirPagesForTheOthers) {
  MakeThreeWindows();
  content::WebContents* p = AddTab(a_, kP, true);
  // B and C still show placeholders of P, so the page must survive its window. The service then
  // holds it, and its entry has no owner until a window takes it.
  a_->window()->Close();
  CheckInvariants("A closed");
  EXPECT_TRUE(service_->IsDetached(p));
  Activate(c_);
  c_->tab_strip_model()->ActivateTabAt(0);
  task_environment_.RunUntilIdle();
  CheckInvariants("placeholder activated in C");
  EXPECT_EQ(p, TabAt(c_, 0));
  // The contents at index 0 were replaced during the activation, but the selection must stay on
  // that index.
  EXPECT_EQ(p, c_->tab_strip_model()->GetActiveWebContents());
  EXPECT_FALSE(service_->IsDetached(p));
}

TEST_F(SharedPinnedTabServiceTest, TheLastWindowTakesTheKeptPagesUnlessQuitting) {
  for (bool quitting : {false, true}) {
    MakeThreeWindows();
    // Held weakly because both rounds end with the page destroyed, which the test checks.
    base::WeakPtr<content::WebContents> p = AddTab(a_, kP, true)->GetWeakPtr();
    a_->window()->Close();
    b_->window()->Close();
    ASSERT_TRUE(p);
    content::WebContents* page = p.get();
    RemovalRecorder recorder;
    // Watches C's strip to tell the two endings apart. Normally the kept page is put into the last
    // strip and closes with it; while quitting it never passes through that strip.
    c_->tab_strip_model()->AddObserver(&recorder);
    browser_shutdown::SetTryingToQuit(quitting);
    c_->window()->Close();
    // The flag is global to the process, so it is reset at once to keep it from reaching later
    // steps and tests.
    browser_shutdown::SetTryingToQuit(false);
    EXPECT_EQ(!quitting, recorder.Removed(page)) << quitting;
    task_environment_.RunUntilIdle();
    EXPECT_FALSE(p) << quitting;
    EXPECT_TRUE(service_->entries().empty());
    TearDown();
    SetUp();
  }
}

TEST_F(SharedPinnedTabServiceTest, OnlyNormalWindowsOfTheProfileTakePart) {
  MakeThreeWindows();
  Browser* popup = AddWindow(Browser::TYPE_POPUP);
  Browser* app = AddWindow(Browser::TYPE_APP);
  std::unique_ptr<TestingProfile> other = TestingProfile::Builder().Build();
  Browser* elsewhere = AddWindow(Browser::TYPE_NORMAL, other.get());
  Browser* otr = AddWindow(Browser::TYPE_NORMAL,
                           profile_->GetPrimaryOTRProfile(true));
  // Activation is what makes a window join, so these are activated too; their type or profile has
  // to be what keeps them out.
  for (Browser* browser : {popup, app, elsewhere, otr}) {
    AddTab(browser, "https://own.example/");
    Activate(browser);
  }
  Activate(a_);
  AddTab(a_, kP, true);
  CheckInvariants("pinned in A");
  for (Browser* browser : {popup, app, elsewhere, otr}) {
    EXPECT_EQ(1, browser->tab_strip_model()->count());
  }
  EXPECT_EQ(3u, service_->browsers().size());
  // A browser must not outlive its profile, and `other` is destroyed when this test returns.
  delete elsewhere;
  delete otr;
}

TEST_F(SharedPinnedTabServiceTest, ThePreferenceTurnsSharingOffAndOn) {
  MakeThreeWindows();
  content::WebContents* p = AddTab(a_, kP, true);
  // P belongs to A and Q to B, so turning sharing off has to leave a real page in two different
  // windows.
  Activate(b_);
  content::WebContents* q = AddTab(b_, kQ, true);
  // Writing the value in effect changes nothing.
  profile_->GetPrefs()->SetBoolean(kSharedPinnedTab, true);
  CheckInvariants("two shared");
  profile_->GetPrefs()->SetBoolean(kSharedPinnedTab, false);
  EXPECT_TRUE(service_->entries().empty());
  EXPECT_EQ(p, TabAt(a_, 0));
  EXPECT_TRUE(a_->tab_strip_model()->IsTabPinned(0));
  EXPECT_EQ(2, a_->tab_strip_model()->count());
  // Q moves from index 1 to 0 as the placeholder of P before it closes. A and B go from three tabs
  // to two, and C, which held only placeholders, to one.
  EXPECT_EQ(q, TabAt(b_, 0));
  EXPECT_EQ(2, b_->tab_strip_model()->count());
  EXPECT_EQ(1, c_->tab_strip_model()->count());

  profile_->GetPrefs()->SetBoolean(kSharedPinnedTab, true);
  // P and Q are now separate pinned tabs of A and B, and turning sharing on merges them into two
  // entries again.
  CheckInvariants("on again");
  EXPECT_EQ(2u, service_->entries().size());
  EXPECT_EQ(2, c_->tab_strip_model()->IndexOfFirstNonPinnedTab());
}

TEST_F(SharedPinnedTabServiceTest, AWholeWindowDragDefersTheMerge) {
  MakeThreeWindows();
  AddTab(a_, kP, true);
  Browser* dragged = AddWindow();
  AddTab(dragged, "https://own.example/");
  // Must be set before the activation, which would otherwise merge the window at once and insert a
  // placeholder during the drag.
  WindowOf(dragged)->set_whole_window_tab_drag_active(true);
  Activate(dragged);
  EXPECT_EQ(1, dragged->tab_strip_model()->count());
  WindowOf(dragged)->set_whole_window_tab_drag_active(false);
  // Despite its name, this call merges the window that was held back: its count goes from 1 to 2.
  service_->ForgetBrowser(dragged);
  CheckInvariants("drag ended");
  EXPECT_EQ(2, dragged->tab_strip_model()->count());
  // Only a deferred window is merged by the end of a drag.
  service_->ForgetBrowser(dragged);
  EXPECT_EQ(2, dragged->tab_strip_model()->count());
}

TEST_F(SharedPinnedTabServiceTest, PlaceholdersFollowTheRealTab) {
  MakeThreeWindows();
  content::WebContents* p = AddTab(a_, kP, true);
  content::WebContentsTester::For(p)->NavigateAndCommit(GURL(kQ));
  EXPECT_EQ(kQ, AddressOf(TabAt(b_, 0)));
  // Comparing whole lists also proves that the navigation led to exactly one toolbar update.
  EXPECT_EQ(std::vector<content::WebContents*>{TabAt(b_, 0)},
            WindowOf(b_)->toolbar_updates());
  content::WebContentsTester::For(p)->SetTitle(u"Shared");
  // Raises the strip's change notification by hand; on it the service takes the new title into the
  // entry.
  a_->tab_strip_model()->UpdateWebContentsStateAt(0, TabChangeType::kAll);
  EXPECT_EQ(u"Shared", service_->entries()[0].tab_data.title);
}

TEST(SharedPinnedTabServiceFactoryTest, ServesEachProfileButTheSystemOne) {
  base::test::TaskEnvironment task_environment;
  // Keyed-service factories have to be registered before the first profile is made, so the factory
  // is created ahead of the loop.
  SharedPinnedTabServiceFactory::GetInstance();
  const struct {
    profile_metrics::BrowserProfileType type;
    bool has_service;
  } kCases[] = {
      {profile_metrics::BrowserProfileType::kRegular, true},
      {profile_metrics::BrowserProfileType::kGuest, true},
      {profile_metrics::BrowserProfileType::kSystem, false},
  };
  for (const auto& c : kCases) {
    std::unique_ptr<TestingProfile> profile =
        TestingProfile::Builder().SetProfileType(c.type).Build();
    SharedPinnedTabService* service =
        SharedPinnedTabServiceFactory::GetForProfile(profile.get());
    EXPECT_EQ(c.has_service, service != nullptr) << static_cast<int>(c.type);
    if (c.has_service) {
      Profile* otr = profile->GetPrimaryOTRProfile(true);
      SharedPinnedTabService* otr_service =
          SharedPinnedTabServiceFactory::GetForProfile(otr);
      EXPECT_TRUE(otr_service);
      // Separate services keep the pinned tabs of off-the-record windows apart from those of the
      // parent profile.
      EXPECT_NE(service, otr_service);
    }
  }
}

}  // namespace

namespace {

// Adds nothing to the fixture; it only gives the display test a suite name of its own.
class PlaceholderDisplayTest : public SharedPinnedTabServiceTest {};

TEST_F(PlaceholderDisplayTest, PlaceholdersShowTheRealTabUnlessTheFeatureIsOff) {
  MakeThreeWindows();
  // Added unpinned, so that title and icon are set before the tab becomes shared and the new entry
  // starts out with them.
  content::WebContents* p = AddTab(a_, kP);
  content::WebContentsTester::For(p)->SetTitle(u"Real");
  content::WebContentsTester::For(p)->SetFaviconURL(
      GURL("https://p.example/icon.png"));
  a_->tab_strip_model()->SetTabPinned(a_->tab_strip_model()->count() - 1,
                                      true);
  TabRendererData shown = TabRendererData::FromTabInModel(b_->tab_strip_model(), 0);
  EXPECT_EQ(u"Real", shown.title);
  EXPECT_EQ(GURL("https://p.example/icon.png"), shown.favicon_url);

  // Only the drawing path sees the feature off, as the service and its placeholders already exist.
  // The placeholder's own data then shows, which proves that the values above came from the real
  // tab.
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(tabs::features::kPelvaSharedPinnedTabs);
  TabRendererData own = TabRendererData::FromTabInModel(b_->tab_strip_model(), 0);
  EXPECT_EQ(u"", own.title);
  EXPECT_FALSE(own.favicon_url.is_valid());
}

}  // namespace
