/*
 * Runs the window commands on real tab strips and compares the tabs, groups, windows or clipboard
 * text they leave behind. The base fixture opens one window per test, and table-driven tests point
 * `browser_` at a new window for each case, since the tab helper works on that field. A case fills
 * the strip, sets selection or groups, runs a command, lets deferred closing finish where that
 * matters, then reads the strip back as addresses or short names. Two derived fixtures add to
 * this: one switches shared pinned tabs on and off, the other feeds rule files to the
 * link-cleaning services before links are copied.
 */
#include "browser/ui/pelva_browser_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_feature_list.h"
#include "browser/debounce/debounce_service_factory.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/url_sanitizer/url_sanitizer_service_factory.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_utils.h"
#include "chrome/browser/ui/unload_controller.h"
#include "chrome/common/webui_url_constants.h"
#include "components/constants/pref_names.h"
#include "components/debounce/core/browser/debounce_component_installer.h"
#include "components/debounce/core/browser/debounce_service.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"
#include "components/prefs/pref_service.h"
#include "components/url_sanitizer/browser/url_sanitizer_component_installer.h"
#include "components/url_sanitizer/browser/url_sanitizer_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "ui/base/clipboard/clipboard.h"

namespace pelva {
namespace {

// Puts one space between parts for trace messages: {"x", "y"} gives "x y". The separator depends
// on the text so far being empty, so an empty first part adds no leading space.
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    text += (text.empty() ? "" : " ") + part;
  }
  return text;
}

class BrowserCommandsTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    // The clipboard belongs to the thread and would otherwise carry text over from an earlier
    // test; dropping it here and again in TearDown gives each test a new one.
    ui::Clipboard::DestroyClipboardForCurrentThread();
    browser_ = AddWindow();
  }
  void TearDown() override {
    ui::Clipboard::DestroyClipboardForCurrentThread();
    BrowserWindowTestBase::TearDown();
  }

  // Tabs at `urls` ("a" stands for https://a.example/a and so on), the one
  // at `active` in front.
  void AddTabs(const std::vector<std::string>& urls, int active) {
    // Activation waits until every tab is in, so `active` indexes the finished list. It counts
    // from 0 and must be below the number of tabs in the strip.
    for (const std::string& url : urls) {
      AddTab(browser_, url);
    }
    browser_->tab_strip_model()->ActivateTabAt(active);
  }

  // The clipboard holds UTF-16; the text is converted so that tests can compare it with plain
  // string literals. With no text on the clipboard the result is an empty string.
  static std::string ClipboardText() {
    std::u16string text;
    ui::Clipboard::GetForCurrentThread()->ReadText(
        ui::ClipboardBuffer::kCopyPaste, nullptr, &text);
    return base::UTF16ToUTF8(text);
  }

  // The window that AddTabs fills. Tests that loop over cases reassign it before adding tabs, or
  // the tabs would pile up in the previous case's window.
  Browser* browser_ = nullptr;
};

// Only copies of the active tab's address count. With "#f" active there are none, although the
// other two tabs match each other. In the last case tab 2 is active, so tabs 0 and 4 close and b,
// a, c remain.
TEST_F(BrowserCommandsTest, DuplicatesAreExactAddressesOtherThanTheActiveTab) {
  struct {
    std::vector<std::string> tabs;
    int active;
    bool has_duplicates;
    std::vector<std::string> after_close;
  } cases[] = {
      // A fragment makes another address.
      {{"https://a.example/", "https://a.example/", "https://a.example/#f"},
       0,
       true,
       {"https://a.example/", "https://a.example/#f"}},
      {{"https://a.example/", "https://a.example/", "https://a.example/#f"},
       1,
       true,
       {"https://a.example/", "https://a.example/#f"}},
      {{"https://a.example/", "https://a.example/", "https://a.example/#f"},
       2,
       false,
       {"https://a.example/", "https://a.example/", "https://a.example/#f"}},
      // On both sides of the active tab, which stays.
      {{"https://a.example/", "https://b.example/", "https://a.example/",
        "https://c.example/", "https://a.example/"},
       2,
       true,
       {"https://b.example/", "https://a.example/", "https://c.example/"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.tabs) + " active " + std::to_string(c.active));
    // Both names are set because AddTabs reads the member, while the checks below use the local.
    Browser* browser = browser_ = AddWindow();
    AddTabs(c.tabs, c.active);
    // Held as a pointer because the active index can shift: from 2 to 1 in the last case. It also
    // tells apart the first two cases, whose remaining addresses are equal whichever copy was
    // closed.
    content::WebContents* active =
        browser->tab_strip_model()->GetActiveWebContents();

    EXPECT_EQ(HasDuplicateTabs(browser), c.has_duplicates);
    CloseDuplicateTabs(browser);
    // Closing a page is partly deferred, so the pending tasks run before the strip is read.
    task_environment_.RunUntilIdle();
    EXPECT_EQ(Addresses(browser), c.after_close);
    EXPECT_EQ(browser->tab_strip_model()->GetActiveWebContents(), active);
  }
}

// The active origin is https, h.example, port 443. Tab 1 differs in scheme, tab 2 in host and tab
// 4 in port (8443), while tab 3 spells out https's default port and so belongs.
TEST_F(BrowserCommandsTest, GroupingByOriginTakesTheSameSchemeHostAndPort) {
  AddTabs({"https://h.example/1", "http://h.example/2", "https://o.example/",
           "https://h.example:443/3", "https://h.example:8443/4"},
          0);
  GroupTabsOfActiveOrigin(browser_);

  TabStripModel* tabs = browser_->tab_strip_model();
  ASSERT_EQ(tabs->ListTabGroups().size(), 1u);
  // The size assertion above has to come first, as front() on an empty list is undefined.
  const tab_groups::TabGroupId group = tabs->ListTabGroups().front();
  std::vector<std::string> grouped;
  for (int i = 0; i < tabs->count(); ++i) {
    if (tabs->GetTabGroupForTab(i) == group) {
      grouped.push_back(tabs->GetWebContentsAt(i)->GetVisibleURL().spec());
    }
  }
  EXPECT_EQ(grouped, (std::vector<std::string>{"https://h.example/1",
                                               "https://h.example/3"}));
  EXPECT_EQ(tabs->GetTabGroupVisualData(group).title(), u"h.example");
}

// A data address has an opaque origin, which equals no separately created one, so even two
// identical data addresses must not be grouped together.
TEST_F(BrowserCommandsTest, GroupingByOriginOfADataAddressDoesNothing) {
  AddTabs({"data:text/html,a", "data:text/html,a", "https://h.example/"}, 0);
  GroupTabsOfActiveOrigin(browser_);
  EXPECT_TRUE(browser_->tab_strip_model()->ListTabGroups().empty());
}

// The first command takes both tabs into one group, leaving the second with nothing to group; it
// must neither add an empty group nor split the existing one.
TEST_F(BrowserCommandsTest, GroupingUngroupedTabsWhenAllAreGroupedDoesNothing) {
  AddTabs({"https://a.example/", "https://b.example/"}, 0);
  GroupAllTabs(browser_);
  ASSERT_EQ(browser_->tab_strip_model()->ListTabGroups().size(), 1u);
  GroupUngroupedTabs(browser_);
  EXPECT_EQ(browser_->tab_strip_model()->ListTabGroups().size(), 1u);
}

// Tabs 3 and 4 are selected in either order, and both times 0, 1 and 2 close: the cut lies at the
// lowest selected index, whichever tab was activated first. With tab 0 selected nothing lies to
// the left and the strip is unchanged.
TEST_F(BrowserCommandsTest, ClosingTabsToTheLeftStartsAtTheFirstSelectedTab) {
  struct {
    int active;
    std::vector<int> also_selected;
    std::vector<std::string> left;
  } cases[] = {
      {0, {}, {"0", "1", "2", "3", "4"}},
      {3, {4}, {"3", "4"}},
      {4, {3}, {"3", "4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.active);
    browser_ = AddWindow();
    AddTabs({"https://t.example/0", "https://t.example/1", "https://t.example/2",
             "https://t.example/3", "https://t.example/4"},
            c.active);
    for (int index : c.also_selected) {
      // Adds to the selection that activation made. An index listed here must differ from
      // `active`, since toggling a selected tab would deselect it.
      browser_->tab_strip_model()->ToggleSelectionAt(index);
    }
    CloseTabsToLeft(browser_);
    std::vector<std::string> left;
    for (const std::string& address : Addresses(browser_)) {
      // Each path is a single digit, so the last character of the address identifies the tab.
      left.push_back(address.substr(address.size() - 1));
    }
    EXPECT_EQ(left, c.left);
  }
}

// First a silent, unmuted tab must stay unmuted. Then the tab is made audible and muted, so the
// same command has to unmute it.
TEST_F(BrowserCommandsTest, ToggleActiveTabMuteActsOnlyWhilePlaying) {
  AddTabs({"https://a.example/"}, 0);
  content::WebContents* tab = browser_->tab_strip_model()->GetWebContentsAt(0);

  ToggleActiveTabAudioMute(browser_);
  EXPECT_FALSE(tab->IsAudioMuted());

  content::WebContentsTester::For(tab)->SetIsCurrentlyAudible(true);
  tab->SetAudioMuted(true);
  ToggleActiveTabAudioMute(browser_);
  EXPECT_FALSE(tab->IsAudioMuted());
  // The reason is stored beside the mute state, and the command has to record the one used for the
  // tab's audio indicator.
  EXPECT_EQ(chrome::GetTabAudioMutedReason(tab),
            TabMutedReason::AUDIO_INDICATOR);
}

// The active tab's group commands, on tabs a, b and c of one group (b
// active), d of another, and e in none. Tabs are named by their path, a new
// tab page "n".
TEST_F(BrowserCommandsTest, GroupCommandsActOnTheActiveTabsGroup) {
  // "Close ungrouped" takes only e, whereas "close outside" takes d as well, because d sits in
  // another group. A new tab joins at the end of b's group, after c and before d, giving "abcnde".
  struct {
    const char* name;
    // A plain function pointer, so a command can join the table only if it takes the window and
    // nothing else.
    void (*command)(Browser*);
    // The names of the tabs left in the original window, in strip order.
    const char* tabs;
    // The tabs of b's group that are left.
    const char* in_group;
  } cases[] = {
      {"ungroup", &UngroupActiveGroup, "abcde", ""},
      {"remove active", &RemoveActiveTabFromGroup, "abcde", "ac"},
      {"close ungrouped", &CloseUngroupedTabs, "abcd", "abc"},
      {"close outside", &CloseTabsOutsideActiveGroup, "abc", "abc"},
      {"close group", &CloseActiveGroup, "de", ""},
      {"new tab in group", &NewTabInActiveGroup, "abcnde", "abcn"},
      {"move to new window", &MoveActiveGroupToNewWindow, "de", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    browser_ = AddWindow();
    AddTabs({"https://t.example/a", "https://t.example/b",
             "https://t.example/c", "https://t.example/d",
             "https://t.example/e"},
            1);
    TabStripModel* tabs = browser_->tab_strip_model();
    // The id is kept by value because some commands dissolve the group. Afterwards no tab reports
    // that id, so `grouped` stays empty instead of the lookup failing.
    const tab_groups::TabGroupId group = tabs->AddToNewGroup({0, 1, 2});
    tabs->AddToNewGroup({3});
    c.command(browser_);
    task_environment_.RunUntilIdle();

    std::string names;
    std::string grouped;
    for (int i = 0; i < tabs->count(); ++i) {
      const GURL& url = tabs->GetWebContentsAt(i)->GetVisibleURL();
      const char name = url.host() == "t.example" ? url.path().back() : 'n';
      names += name;
      if (tabs->GetTabGroupForTab(i) == group) {
        grouped += name;
      }
    }
    EXPECT_EQ(names, c.tabs);
    EXPECT_EQ(grouped, c.in_group);
  }
}

// Tab a stays outside the group so that the original window keeps a tab. The title and colour are
// set before the move because the group in the new window must show the same ones.
TEST_F(BrowserCommandsTest, MovingTheGroupOpensAWindowHoldingIt) {
  AddTabs({"https://t.example/a", "https://t.example/b"}, 1);
  TabStripModel* tabs = browser_->tab_strip_model();
  const tab_groups::TabGroupId group = tabs->AddToNewGroup({1});
  tabs->ChangeTabGroupVisuals(
      group, tab_groups::TabGroupVisualData(
                 u"g", tab_groups::TabGroupColorId::kBlue));
  MoveActiveGroupToNewWindow(browser_);

  // Windows are listed in the order they were added, so the last entry is the newest. If the
  // command opened none, that entry is `browser_` itself and the next assertion stops the test.
  Browser* moved = *(BrowserList::GetInstance()->end() - 1);
  ASSERT_NE(moved, browser_);
  EXPECT_EQ(moved->profile(), browser_->profile());
  EXPECT_TRUE(moved->is_type_normal());
  EXPECT_EQ(Addresses(moved), std::vector<std::string>{"https://t.example/b"});
  ASSERT_EQ(moved->tab_strip_model()->ListTabGroups().size(), 1u);
  EXPECT_EQ(moved->tab_strip_model()->GetTabGroupVisualData(
                moved->tab_strip_model()->ListTabGroups().front()),
            tab_groups::TabGroupVisualData(u"g",
                                           tab_groups::TabGroupColorId::kBlue));
}

// Even where closing the last tab closes the window, closing a group of
// every tab leaves the window open on a new tab page.
TEST_F(BrowserCommandsTest, ClosingAGroupOfEveryTabKeepsTheWindowOpen) {
  profile_->GetPrefs()->SetBoolean(kEnableClosingLastTab, true);
  AddTabs({"https://t.example/a", "https://t.example/b"}, 1);
  TabStripModel* tabs = browser_->tab_strip_model();
  tabs->AddToNewGroup({0, 1});
  CloseActiveGroup(browser_);
  task_environment_.RunUntilIdle();

  const BrowserList* list = BrowserList::GetInstance();
  // The search compares pointer values without following them, so it works even if the window was
  // destroyed. It must precede the checks below, which do use the window and its strip.
  ASSERT_NE(std::find(list->begin(), list->end(), browser_), list->end());
  EXPECT_EQ(Addresses(browser_),
            std::vector<std::string>{chrome::kChromeUINewTabURL});
  EXPECT_TRUE(tabs->ListTabGroups().empty());
}

TEST_F(BrowserCommandsTest, CollapsingTheGroupKeepsItsTitleAndColour) {
  AddTabs({"https://t.example/a"}, 0);
  TabStripModel* tabs = browser_->tab_strip_model();
  const tab_groups::TabGroupId group = tabs->AddToNewGroup({0});
  tabs->ChangeTabGroupVisuals(
      group, tab_groups::TabGroupVisualData(
                 u"g", tab_groups::TabGroupColorId::kRed));
  // The group starts expanded, so the first toggle collapses it and the second expands it again.
  // Comparing the whole visual data also catches a toggle that resets the title or colour.
  for (const bool collapsed : {true, false}) {
    ToggleActiveGroupCollapsed(browser_);
    EXPECT_EQ(tabs->GetTabGroupVisualData(group),
              tab_groups::TabGroupVisualData(
                  u"g", tab_groups::TabGroupColorId::kRed, collapsed));
  }
}

// Bring-all-tabs: this window and two others of the profile, each with a
// pinned tab and two others; windows that must be left alone beside them.
class BringAllTabsTest : public BrowserCommandsTest,
                         public testing::WithParamInterface<bool> {
 protected:
  // The feature state is set before the base fixture builds its window, so that code running then
  // already sees it. The preference has to follow, as it needs the profile. One parameter drives
  // both.
  void SetUp() override {
    features_.InitWithFeatureState(tabs::features::kPelvaSharedPinnedTabs,
                                   GetParam());
    BrowserCommandsTest::SetUp();
    profile_->GetPrefs()->SetBoolean(kSharedPinnedTab, GetParam());
  }
  // The host names the window a tab began in and the path its place there, so the expected lists
  // can show both where a tab came from and its order.
  void AddWindowTabs(Browser* browser, const std::string& name) {
    AddTab(browser, "https://" + name + ".example/p", /*pinned=*/true);
    AddTab(browser, "https://" + name + ".example/1");
    AddTab(browser, "https://" + name + ".example/2");
  }

  base::test::ScopedFeatureList features_;
};

// The windows are made in the order t, a, b, and the others are emptied in reverse, so b's tabs
// arrive ahead of a's, both behind t's own.
TEST_P(BringAllTabsTest, MovesTheProfilesOtherWindowsIntoThisOne) {
  std::unique_ptr<TestingProfile> other_profile =
      TestingProfile::Builder().Build();
  AddWindowTabs(browser_, "t");
  Browser* first = AddWindow();
  AddWindowTabs(first, "a");
  Browser* second = AddWindow();
  AddWindowTabs(second, "b");
  // Left alone: another profile's window, a popup, an app, a closing window.
  Browser* foreign = AddWindow(Browser::TYPE_NORMAL, other_profile.get());
  AddTab(foreign, "https://o.example/");
  AddTab(AddWindow(Browser::TYPE_POPUP), "https://p.example/");
  AddTab(AddWindow(Browser::TYPE_APP), "https://q.example/");
  Browser* closing = AddWindow();
  AddTab(closing, "https://c.example/");
  // Asking whether the window may close marks it as closing but leaves it open with its tab, which
  // is the state the command must skip.
  ASSERT_TRUE(closing->unload_controller()->ShouldCloseWindow());
  // Both windows are expected to be destroyed by the command, after which the raw pointers must
  // not be used; weak pointers turn null and so show that it happened.
  base::WeakPtr<Browser> first_alive = first->AsWeakPtr();
  base::WeakPtr<Browser> second_alive = second->AsWeakPtr();

  BringAllTabs(browser_);
  task_environment_.RunUntilIdle();

  // Pinned tabs arrive window by window in reverse, each window's in its
  // order; with shared pinned tabs every window shows them all anyway.
  const std::vector<std::string> expected_pinned = {
      "https://t.example/p", "https://b.example/p", "https://a.example/p"};
  const std::vector<std::string> expected_unpinned = {
      "https://t.example/1", "https://t.example/2", "https://b.example/1",
      "https://b.example/2", "https://a.example/1", "https://a.example/2"};
  std::vector<std::string> addresses = Addresses(browser_);
  TabStripModel* tabs = browser_->tab_strip_model();
  // Pinned tabs come first in a strip, so this index splits the list: with three pinned tabs,
  // entries 0 to 2 are pinned and 3 to 8 are not.
  const auto first_unpinned =
      addresses.begin() + tabs->IndexOfFirstNonPinnedTab();
  std::vector<std::string> pinned(addresses.begin(), first_unpinned);
  const std::vector<std::string> unpinned(first_unpinned, addresses.end());
  if (GetParam()) {
    // Both sides are sorted, here to a, b, t, so the order is ignored, but a missing or doubled
    // pinned tab still fails.
    std::vector<std::string> sorted = expected_pinned;
    std::sort(sorted.begin(), sorted.end());
    std::sort(pinned.begin(), pinned.end());
    EXPECT_EQ(pinned, sorted);
  } else {
    EXPECT_EQ(pinned, expected_pinned);
  }
  EXPECT_EQ(unpinned, expected_unpinned);
  EXPECT_FALSE(first_alive);
  EXPECT_FALSE(second_alive);
  EXPECT_EQ(Addresses(foreign), std::vector<std::string>{"https://o.example/"});
  EXPECT_EQ(Addresses(closing), std::vector<std::string>{"https://c.example/"});
  EXPECT_TRUE(tabs->ListTabGroups().empty());
  // Before its profile goes.
  delete foreign;
}

INSTANTIATE_TEST_SUITE_P(SharedPinnedTabs,
                         BringAllTabsTest,
                         testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           // Becomes the suffix of the test's name, which may hold only letters,
                           // digits and underscores.
                           return info.param ? "SharedOn" : "SharedOff";
                         });

// Copying links, on the real debounce and sanitizer services and their
// rule files.
constexpr char kDebounceRules[] = R"([
  {"include": ["*://*.tracker-click.com/*"], "action": "redirect",
   "param": "url"}
])";
// Matches every http and https address but lists just two parameters. "fbclid" is left out, so its
// removal in the second link case has to come from the command's own dropping of tracking
// parameters.
constexpr char kSanitizerRules[] = R"([
  {"include": ["*://*/*"], "params": ["utm_source", "utm_medium"]}
])";

// Order matters in the set-up: the rule files are written, then announced to the installers, and
// the services are put on the profile last. A failed assertion there keeps the test body from
// running.
class CopyLinkTest : public BrowserCommandsTest {
 protected:
  void SetUp() override {
    BrowserCommandsTest::SetUp();
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    const base::FilePath files = temp_dir_.GetPath().AppendASCII("1");
    ASSERT_TRUE(base::CreateDirectory(files));
    ASSERT_TRUE(base::WriteFile(
        files.AppendASCII(debounce::kDebounceRulesFile), kDebounceRules));
    ASSERT_TRUE(base::WriteFile(
        files.AppendASCII(url_sanitizer::kMatchersFile), kSanitizerRules));
    ASSERT_TRUE(base::WriteFile(
        files.AppendASCII(url_sanitizer::kPermissionsFile), "{}"));
    // Announces the folder, so the files must already be on disk. Running the tasks afterwards
    // lets any posted loading finish before a service is built.
    data_files_.OnComponentReady("id", temp_dir_.GetPath(), "{}");
    task_environment_.RunUntilIdle();

    // Replaces the profile's service and builds the new one at once, so it is already observing
    // the installer when set-up ends.
    url_sanitizer::URLSanitizerServiceFactory::GetInstance()
        ->SetTestingFactoryAndUse(
            profile_.get(),
            base::BindRepeating(
                [](url_sanitizer::URLSanitizerComponentInstaller* installer,
                   content::BrowserContext*) {
                  // The installer arrives as a bound argument because base::BindRepeating accepts
                  // only lambdas without captures.
                  auto service =
                      std::make_unique<url_sanitizer::URLSanitizerService>();
                  installer->AddObserver(service.get());
                  return std::unique_ptr<KeyedService>(std::move(service));
                },
                &sanitizer_installer_));
    task_environment_.RunUntilIdle();
  }

  // Gives the profile a new debounce service, or none when `present` is false, replacing whatever
  // an earlier case installed. The null result stands for a profile without the service.
  void UseDebounceService(bool present) {
    debounce::DebounceServiceFactory::GetInstance()->SetTestingFactoryAndUse(
        profile_.get(),
        base::BindRepeating(
            [](bool present, debounce::DebounceComponentInstaller* installer,
               content::BrowserContext* context) {
              // The explicit KeyedService pointer type gives both arms of the conditional a common
              // type; the null arm converts to it.
              return present ? std::unique_ptr<KeyedService>(
                                   std::make_unique<debounce::DebounceService>(
                                       installer, Profile::FromBrowserContext(
                                                      context)
                                                      ->GetPrefs()))
                             : nullptr;
            },
            present, &debounce_installer_));
  }

  base::ScopedTempDir temp_dir_;
  // Declared before the installers, which take its address when constructed; members are destroyed
  // in reverse order, so it also outlives them.
  pelva_component_updater::LocalDataFilesService data_files_;
  debounce::DebounceComponentInstaller debounce_installer_{&data_files_};
  url_sanitizer::URLSanitizerComponentInstaller sanitizer_installer_{
      &data_files_};
};

TEST_F(CopyLinkTest, CopiesTheCleanedLink) {
  struct {
    bool debounce_service;
    const char* link;
    const char* copied;
  } cases[] = {
      // A rule unwraps the redirector; the target is sanitized.
      {true,
       "https://www.tracker-click.com/c?url=https%3A%2F%2Fdest.com%2F%3F"
       "utm_source%3Dx%26id%3D1",
       "https://dest.com/?id=1"},
      // No rule matches: the link loses its tracking parameters.
      {true, "https://site.example/?utm_medium=m&fbclid=f&id=2",
       "https://site.example/?id=2"},
      // Without a debounce service the redirector stays, cleaned.
      {false,
       "https://www.tracker-click.com/c?url=https%3A%2F%2Fdest.com%2F&"
       "utm_source=x",
       "https://www.tracker-click.com/c?url=https%3A%2F%2Fdest.com%2F"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // Has to run before the copy, since the command uses the service the profile holds at that
    // moment.
    UseDebounceService(c.debounce_service);
    CopyLinkWithDebounceAndSanitize(browser_, GURL(c.link));
    EXPECT_EQ(ClipboardText(), c.copied);
  }
}

TEST_F(CopyLinkTest, CopyingASanitizedUrlWritesTheClipboardOnce) {
  // The sequence number changes with each clipboard write, so a rise of exactly one shows a single
  // write; writing the raw address first and the cleaned one after would leave the right text but
  // raise it by two.
  const uint64_t before = ui::Clipboard::GetForCurrentThread()->GetSequenceNumber(
      ui::ClipboardBuffer::kCopyPaste);
  CopySanitizedUrlToClipboard(browser_,
                              GURL("https://site.example/?utm_source=s&id=3"));
  EXPECT_EQ(ClipboardText(), "https://site.example/?id=3");
  EXPECT_EQ(ui::Clipboard::GetForCurrentThread()->GetSequenceNumber(
                ui::ClipboardBuffer::kCopyPaste),
            before + 1);
}

}  // namespace
}  // namespace pelva
