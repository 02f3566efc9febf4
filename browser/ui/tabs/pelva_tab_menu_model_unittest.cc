/*
 * Opens the tab menu on real strips and checks its labels, enabled states, item order and effects.
 * OpenMenu ties a menu to a delegate that forwards to the strip, so a query or a run passes
 * through the strip's context-menu functions as it would from the view. The fixture supplies a
 * small string pack and one window; tests add further windows in the same profile. Labels are read
 * when a menu is built, so a test that changes the state opens a new one.
 */
#include "browser/ui/tabs/pelva_tab_menu_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/ui/tabs/pelva_tab_menu_strings.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/browser/bookmarks/bookmark_model_factory.h"
#include "chrome/browser/sessions/tab_restore_service_factory.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_menu_model_delegate.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_utils.h"
#include "chrome/grit/generated_resources.h"
#include "components/bookmarks/browser/bookmark_model.h"
#include "components/sessions/core/tab_restore_service.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"

namespace {

// The tab strip view's part: the menu's answers are the strip's, for the
// clicked tab.
class StripMenuDelegate : public ui::SimpleMenuModel::Delegate {
 public:
  StripMenuDelegate(TabStripModel* strip, int index)
      : strip_(strip), index_(index) {}
  bool IsCommandIdEnabled(int command_id) const override {
    return strip_->IsContextMenuCommandEnabled(index_, command_id);
  }
  void ExecuteCommand(int command_id, int event_flags) override {
    strip_->ExecuteContextMenuCommand(index_, command_id);
  }

 private:
  TabStripModel* const strip_;
  const int index_;
};

// A menu opened on a tab, with the strip's answers.
struct OpenMenu {
  OpenMenu(Browser* browser, int index)
      : delegate(browser->tab_strip_model(), index),
        menu(&delegate, &tab_menu_delegate, browser->tab_strip_model(), index) {
  }

  // The lookup is dereferenced unchecked, so the command must have an item in the menu; the same
  // holds for IsEnabled() and Run().
  std::u16string LabelOf(int command_id) const {
    return menu.GetLabelAt(*menu.GetIndexOfCommandId(command_id));
  }
  bool IsEnabled(int command_id) const {
    return menu.IsEnabledAt(*menu.GetIndexOfCommandId(command_id));
  }
  void Run(int command_id) {
    // Activation reaches the strip through StripMenuDelegate::ExecuteCommand(), with the index the
    // menu was opened on.
    menu.ActivatedAt(*menu.GetIndexOfCommandId(command_id), 0);
  }

  // Both delegates come before the menu, which is built with pointers to them and must be
  // destroyed first.
  StripMenuDelegate delegate;
  TabMenuModelDelegate tab_menu_delegate;
  PelvaTabMenuModel menu;
};

class PelvaTabMenuModelTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    // Holds just the labels that the tests compare. The plural messages pick their text by count:
    // 1 gives "Mute tab", 2 gives "Mute 2 tabs".
    ASSERT_TRUE(ui::DataPack::WritePack(
        dir_.GetPath().Append("strings.pak"),
        {{IDS_PELVA_TAB_CXMENU_MUTE_TABS,
          "{0, plural, =1 {Mute tab} other {Mute # tabs}}"},
         {IDS_PELVA_TAB_CXMENU_UNMUTE_TABS,
          "{0, plural, =1 {Unmute tab} other {Unmute # tabs}}"},
         {IDS_REOPEN_TAB, "Reopen closed tab"},
         {IDS_RESTORE_WINDOW, "Reopen closed window"}}));
    // The shared bundle must exist before a pack can be added to it.
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        dir_.GetPath().Append("strings.pak"), ui::kScaleFactorNone);
    browser_ = AddWindow();
  }

  void TearDown() override {
    // The bundle is a process-wide singleton; it is removed here so that the next test's SetUp()
    // can create its own.
    ui::ResourceBundle::CleanupSharedInstance();
    BrowserWindowTestBase::TearDown();
  }

  sessions::TabRestoreService* RestoreService() {
    return TabRestoreServiceFactory::GetForProfile(profile_.get());
  }

  base::ScopedTempDir dir_;
  Browser* browser_ = nullptr;
};

// The menu opens on tab 1 of tabs that are all selected.
TEST_F(PelvaTabMenuModelTest, MuteItemCountsTheSelectionAndFlipsItWhole) {
  // In the second case one of two tabs is audible, so the item offers to mute both, and the muted
  // tab stays muted instead of flipping.
  const struct {
    std::vector<bool> muted;
    std::u16string label;
    bool muted_after;
  } kCases[] = {
      {{true, true, true}, u"Unmute 3 tabs", false},
      {{true, false}, u"Mute 2 tabs", true},
      {{false}, u"Mute tab", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(base::UTF16ToUTF8(c.label));
    browser_ = AddWindow();
    TabStripModel* tabs = browser_->tab_strip_model();
    for (bool muted : c.muted) {
      AddTab(browser_, "https://a.example/")->SetAudioMuted(muted);
    }
    // The tab added last is active and so already selected; toggling the ones before it completes
    // the selection. With three tabs, 0 and 1 are toggled.
    for (int i = 1; i < tabs->count(); ++i) {
      tabs->ToggleSelectionAt(i - 1);
    }
    const int clicked = tabs->count() > 1 ? 1 : 0;
    // Guards the setup: were the clicked tab outside the selection, the command would target that
    // tab alone and the counts below would mean nothing.
    ASSERT_EQ(tabs->GetIndicesForCommand(clicked).size(), c.muted.size());

    OpenMenu open(browser_, clicked);
    EXPECT_EQ(open.LabelOf(CommandToggleSelectedTabsMuted), c.label);
    EXPECT_TRUE(open.IsEnabled(CommandToggleSelectedTabsMuted));
    open.Run(CommandToggleSelectedTabsMuted);
    for (int i = 0; i < tabs->count(); ++i) {
      EXPECT_EQ(tabs->GetWebContentsAt(i)->IsAudioMuted(), c.muted_after) << i;
      // Tab 0 of the second case was already muted through SetAudioMuted(), yet it must carry the
      // menu's reason as well.
      EXPECT_EQ(chrome::GetTabAudioMutedReason(tabs->GetWebContentsAt(i)),
                TabMutedReason::AUDIO_INDICATOR)
          << i;
    }
  }
}

TEST_F(PelvaTabMenuModelTest, MuteItemIsDisabledForTabsWithoutAnAddress) {
  TabStripModel* tabs = browser_->tab_strip_model();
  // These contents have never navigated, so there is no committed address, and the strip's only
  // tab gives the command nothing to mute.
  tabs->InsertWebContentsAt(
      -1,
      content::WebContents::Create(
          content::WebContents::CreateParams(profile_.get(), FROM_HERE)),
      ADD_ACTIVE);
  EXPECT_FALSE(OpenMenu(browser_, 0).IsEnabled(CommandToggleSelectedTabsMuted));
}

TEST_F(PelvaTabMenuModelTest, ReopenItemFollowsTheLastClosedEntry) {
  AddTab(browser_, "https://a.example/");
  AddTab(browser_, "https://b.example/");
  // Once loaded, an empty list really means that nothing was closed, which disables the item;
  // before loading it would be enabled.
  RestoreService()->LoadTabsFromLastSession();
  EXPECT_FALSE(OpenMenu(browser_, 0).IsEnabled(CommandReopenClosed));

  Browser* other = AddWindow();
  AddTab(other, "https://w.example/1");
  AddTab(other, "https://w.example/2");
  // Closing the window records its two tabs as one window entry at the front of the list, which
  // selects the window label.
  chrome::CloseWindow(other);
  // Lets the pending close work finish first, since the menu reads the newest entry while it is
  // being built.
  task_environment_.RunUntilIdle();
  {
    OpenMenu open(browser_, 0);
    EXPECT_EQ(open.LabelOf(CommandReopenClosed), u"Reopen closed window");
    ASSERT_TRUE(open.IsEnabled(CommandReopenClosed));
    open.Run(CommandReopenClosed);
  }
  // New windows are appended to the list, so the restored one is the last.
  Browser* reopened = *(BrowserList::GetInstance()->end() - 1);
  ASSERT_NE(reopened, browser_);
  EXPECT_EQ(
      Addresses(reopened),
      (std::vector<std::string>{"https://w.example/1", "https://w.example/2"}));

  // The historical-tab flag makes the service record the closed tab; without it there would be no
  // entry to reopen.
  browser_->tab_strip_model()->CloseWebContentsAt(
      1, TabCloseTypes::CLOSE_USER_GESTURE |
             TabCloseTypes::CLOSE_CREATE_HISTORICAL_TAB);
  {
    OpenMenu open(browser_, 0);
    EXPECT_EQ(open.LabelOf(CommandReopenClosed), u"Reopen closed tab");
    open.Run(CommandReopenClosed);
  }
  // The tab returns to its old place, index 1, in the window it was closed in.
  EXPECT_EQ(
      Addresses(browser_),
      (std::vector<std::string>{"https://a.example/", "https://b.example/"}));
  // Both restores consumed their entry, first the window's and then the tab's.
  EXPECT_TRUE(RestoreService()->entries().empty());
}

TEST_F(PelvaTabMenuModelTest, ReopenItemIsEnabledUntilTheServiceHasLoaded) {
  AddTab(browser_, "https://a.example/");
  EXPECT_FALSE(RestoreService()->IsLoaded());
  OpenMenu open(browser_, 0);
  // The window label needs a loaded service, so the tab label is used. The item stays enabled
  // because loading may still bring entries.
  EXPECT_EQ(open.LabelOf(CommandReopenClosed), u"Reopen closed tab");
  EXPECT_TRUE(open.IsEnabled(CommandReopenClosed));
}

// Tabs named by host ("a" is https://a.example/), the first one active.
TEST_F(PelvaTabMenuModelTest, WindowItemsAreEnabledByTheWindow) {
  // Bookmarking needs more than one tab and closing duplicates needs a repeated address, while
  // bringing tabs here has no condition, so a single tab is enough to show it.
  const struct {
    const char* name;
    std::vector<std::string> hosts;
    int command;
    bool enabled;
  } kCases[] = {
      {"bookmark one tab", {"a"}, CommandBookmarkAllTabs, false},
      {"bookmark two tabs", {"a", "b"}, CommandBookmarkAllTabs, true},
      {"no duplicate", {"a", "b"}, CommandCloseDuplicateTabs, false},
      {"a duplicate", {"a", "b", "a"}, CommandCloseDuplicateTabs, true},
      {"bring one tab", {"a"}, CommandBringAllTabsHere, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Windows of earlier cases stay open with a and b in them, so "no duplicate" also shows that a
    // repeat in another window does not count.
    browser_ = AddWindow();
    for (const std::string& host : c.hosts) {
      AddTab(browser_, "https://" + host + ".example/");
    }
    browser_->tab_strip_model()->ActivateTabAt(0);
    EXPECT_EQ(OpenMenu(browser_, 0).IsEnabled(c.command), c.enabled);
  }
}

TEST_F(PelvaTabMenuModelTest, WindowItemsRunOnTheWindow) {
  for (const char* url :
       {"https://a.example/", "https://b.example/", "https://a.example/"}) {
    AddTab(browser_, url);
  }
  browser_->tab_strip_model()->ActivateTabAt(0);
  Browser* other = AddWindow();
  // Must stay out of the bookmark folder below, and is the tab that the last command moves.
  AddTab(other, "https://o.example/");

  // The order of the three commands matters: bookmarking runs while a.example is still there
  // twice, and closing the duplicate leaves two tabs, so index 1 is still valid for the next
  // menus.
  OpenMenu(browser_, 1).Run(CommandBookmarkAllTabs);
  const std::vector<std::vector<GURL>>& folders =
      BookmarkModelFactory::GetForBrowserContext(profile_.get())->folders();
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0], (std::vector<GURL>{GURL("https://a.example/"),
                                           GURL("https://b.example/"),
                                           GURL("https://a.example/")}));

  // Of the two a.example tabs the one at index 0, which is active, remains.
  OpenMenu(browser_, 1).Run(CommandCloseDuplicateTabs);
  task_environment_.RunUntilIdle();
  EXPECT_EQ(
      Addresses(browser_),
      (std::vector<std::string>{"https://a.example/", "https://b.example/"}));

  // The other window's tab lands behind the two that are already here.
  OpenMenu(browser_, 1).Run(CommandBringAllTabsHere);
  task_environment_.RunUntilIdle();
  EXPECT_EQ(Addresses(browser_), (std::vector<std::string>{
                                     "https://a.example/", "https://b.example/",
                                     "https://o.example/"}));
}

// Items by command id, separators as 0.
TEST_F(PelvaTabMenuModelTest, ItemsStandBeforeThePlatformsOrAtTheEnd) {
  const int kSep = 0;
  // In the first case the mute and close-duplicates items find their platform neighbours. The lone
  // internal page gets no platform items: the separator is dropped from the empty menu, and both
  // items are appended instead. That puts close-duplicates at the end, as Build() inserts it last.
  const struct {
    const char* name;
    std::vector<std::string> urls;
    std::vector<int> items;
  } kCases[] = {
      {"a site in a window of two",
       {"https://a.example/", "https://b.example/"},
       {CommandToggleSelectedTabsMuted, TabStripModel::CommandToggleSiteMuted,
        kSep, CommandCloseDuplicateTabs, TabStripModel::CommandCloseOtherTabs,
        kSep, CommandReopenClosed, CommandBookmarkAllTabs,
        CommandBringAllTabsHere}},
      {"a lone internal page",
       {"chrome://newtab/"},
       {CommandToggleSelectedTabsMuted, CommandReopenClosed,
        CommandBookmarkAllTabs, CommandBringAllTabsHere,
        CommandCloseDuplicateTabs}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    browser_ = AddWindow();
    for (const std::string& url : c.urls) {
      AddTab(browser_, url);
    }
    OpenMenu open(browser_, 0);
    std::vector<int> items;
    for (size_t i = 0; i < open.menu.GetItemCount(); ++i) {
      // Separators are recognised by type, since they have no command of their own to compare.
      items.push_back(open.menu.GetTypeAt(i) ==
                              ui::SimpleMenuModel::TYPE_SEPARATOR
                          ? kSep
                          : open.menu.GetCommandIdAt(i));
    }
    EXPECT_EQ(items, c.items);
  }
}

}  // namespace
