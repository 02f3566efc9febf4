/*
 * Drives a real tab strip through inserts, moves, pins, closes, groups and replacements, and
 * checks both the resulting tabs and the notifications sent. The fixture registers a recorder that
 * flattens the observer calls into one string, so a test compares order and content in a single
 * comparison. Tabs are told apart by their titles, which the fixture sets when it makes their
 * contents. Most single operations sit in a table whose rows share one starting strip; the tests
 * after it cover closing all tabs, groups, renderer data, observer lifetime and per-tab callbacks.
 */
#include "chrome/browser/ui/tabs/tab_strip_model.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/callback_list.h"
#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "chrome/browser/ui/tabs/public/tab_interface.h"
#include "chrome/browser/ui/tabs/tab_renderer_data.h"
#include "chrome/browser/ui/tabs/tab_strip_model_delegate.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"

namespace {

// Gives the strip the least it needs from its host: no browser, and permission for any move. Only
// CreateHistoricalTab() leaves a trace, by keeping the title as a string, which stays readable
// after the contents are gone.
class Delegate : public TabStripModelDelegate {
 public:
  Browser* GetBrowser() override { return nullptr; }
  bool CanMoveTabsToWindow(const std::vector<int>& indices) override {
    return true;
  }
  void MoveGroupToNewWindow(const tab_groups::TabGroupId& group) override {}
  void CreateHistoricalTab(content::WebContents* contents) override {
    historical.push_back(base::UTF16ToUTF8(contents->GetTitle()));
  }
  std::vector<std::string> historical;
};

// Null becomes "-", so a strip that loses its last active tab logs "active a->-".
std::string Name(content::WebContents* contents) {
  return contents ? base::UTF16ToUTF8(contents->GetTitle()) : "-";
}

// Writes every notification as one line, in order.
class Recorder : public TabStripModelObserver {
 public:
  // Writes the structural change first and the active-tab change second, which is why closing the
  // active tab a reads "remove a@0 deleted; active a->b". A selection-only change adds no line of
  // its own; it shows up only if the active tab changed with it.
  void OnTabStripModelChanged(
      TabStripModel* model,
      const TabStripModelChange& change,
      const TabStripSelectionChange& selection) override {
    switch (change.type()) {
      case TabStripModelChange::kInserted:
        for (const auto& c : change.GetInsert()->contents) {
          Add("insert " + Name(c.contents) + "@" + std::to_string(c.index));
        }
        break;
      case TabStripModelChange::kRemoved:
        // Any reason other than kDeleted is written as "detached".
        for (const auto& c : change.GetRemove()->contents) {
          Add("remove " + Name(c.contents) + "@" + std::to_string(c.index) +
              (c.remove_reason ==
                       TabStripModelChange::RemoveReason::kDeleted
                   ? " deleted"
                   : " detached"));
        }
        break;
      case TabStripModelChange::kMoved:
        Add("move " + Name(change.GetMove()->contents) + " " +
            std::to_string(change.GetMove()->from_index) + "->" +
            std::to_string(change.GetMove()->to_index));
        break;
      case TabStripModelChange::kReplaced:
        Add("replace " + Name(change.GetReplace()->old_contents) + "->" +
            Name(change.GetReplace()->new_contents));
        break;
      case TabStripModelChange::kSelectionOnly:
        break;
    }
    if (selection.active_tab_changed()) {
      Add("active " + Name(selection.old_contents) + "->" +
          Name(selection.new_contents));
    }
  }
  void TabPinnedStateChanged(TabStripModel* model,
                             content::WebContents* contents,
                             int index) override {
    // The pin state is read back from the model at the reported index, so the line is right only
    // if the strip has already moved the tab and updated its state when it notifies.
    Add(std::string(model->IsTabPinned(index) ? "pin " : "unpin ") +
        Name(contents) + "@" + std::to_string(index));
  }
  void TabChangedAt(content::WebContents* contents,
                    int index,
                    TabChangeType change_type) override {
    Add("changed " + Name(contents));
  }
  void TabGroupedStateChanged(std::optional<tab_groups::TabGroupId> group,
                              content::WebContents* contents,
                              int index) override {
    Add(std::string(group ? "group " : "ungroup ") + Name(contents));
  }
  void OnTabGroupChanged(const TabGroupChange& change) override {
    // Indexed by the change's type, so the names must stay in the order of that enum's values.
    static const char* const kNames[] = {"created", "visuals", "editor",
                                         "closed"};
    Add(std::string("group ") + kNames[change.type]);
  }
  void TabStripEmpty() override { Add("empty"); }

  std::string log;

 private:
  // Puts the separator before each line but the first, so the log has no stray "; " at either end
  // and can be compared whole.
  void Add(const std::string& line) { log += (log.empty() ? "" : "; ") + line; }
};

class TabStripModelTest : public testing::Test {
 protected:
  TabStripModelTest() { model_.AddObserver(&recorder_); }

  // The title is the tab's identity in these tests: Name(), Layout() and the log all read it back.
  std::unique_ptr<content::WebContents> Make(const std::string& name) {
    std::unique_ptr<content::WebContents> contents =
        content::WebContentsTester::CreateTestWebContents(&profile_);
    content::WebContentsTester::For(contents.get())
        ->SetTitle(base::UTF8ToUTF16(name));
    return contents;
  }

  // Tabs in order: "*" marks a pinned tab, "!" the active one, "+" another
  // selected one.
  std::string Layout() const {
    // The starting strip reads "*a! *b c d". An active tab gets "!" alone, even though it is
    // selected as well; "+" is left for the other selected tabs.
    std::string layout;
    for (int i = 0; i < model_.count(); ++i) {
      layout += (i ? " " : "") +
                std::string(model_.IsTabPinned(i) ? "*" : "") +
                Name(model_.GetWebContentsAt(i)) +
                (i == model_.active_index()
                     ? "!"
                     : (model_.IsTabSelected(i) ? "+" : ""));
    }
    return layout;
  }

  // Tabs a, b, c, d with a and b pinned, a active; the log starts empty.
  void MakeFour() {
    for (const char* name : {"a", "b", "c", "d"}) {
      // The index -1 appends. None of the four asks to be active, yet a ends up so, because it is
      // the first tab in an empty strip.
      model_.InsertWebContentsAt(-1, Make(name), ADD_NONE);
    }
    // Pinning from the left keeps the order: a is already at index 0 and b at index 1, each the
    // next free place in the pinned block.
    model_.SetTabPinned(0, true);
    model_.SetTabPinned(1, true);
    // Drops the notifications of the setup, and those of an earlier table row, so the log holds
    // just what the operation under test causes.
    recorder_.log.clear();
  }

  // Members are built from top to bottom and destroyed in reverse. The task environment has to
  // exist before the profile and contents that run on it, and model_ takes pointers to delegate_
  // and profile_, so both stand above it.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  Delegate delegate_;
  TabStripModel model_{&delegate_, &profile_};
  Recorder recorder_;
};

using Op = void (*)(TabStripModel& model,
                    std::unique_ptr<content::WebContents> e);

// One row of the table: the operation, then the layout and log expected after it. The operation is
// a plain function pointer, so its lambda can't capture; it gets what it needs as the model and a
// spare tab e, which dies unused in rows that leave the parameter unnamed.
struct Case {
  const char* name;
  Op op;
  const char* layout;
  const char* log;
};

// Each row starts from "*a! *b c d": indexes 0 and 1 are pinned, 2 and 3 are not, and a is active.
const Case kCases[] = {
    {"insert unpinned into the pinned block goes after it",
     [](TabStripModel& m, std::unique_ptr<content::WebContents> e) {
       // Index 0 is raised to 2, the number of pinned tabs, since an unpinned tab can't stand
       // among them.
       m.InsertWebContentsAt(0, std::move(e), ADD_NONE);
     },
     "*a! *b e c d", "insert e@2"},
    {"insert pinned past the block goes to its end, active",
     [](TabStripModel& m, std::unique_ptr<content::WebContents> e) {
       // Index 4 is lowered to 2, the first place after a and b, and the pinned block grows to
       // three.
       m.InsertWebContentsAt(4, std::move(e), ADD_PINNED | ADD_ACTIVE);
     },
     "*a *b *e! c d", "insert e@2; active a->e"},
    {"insert pinned and forced inside the block",
     [](TabStripModel& m, std::unique_ptr<content::WebContents> e) {
       // Index 1 already lies inside the pinned block, so it is kept and b shifts to 2.
       m.InsertWebContentsAt(1, std::move(e), ADD_PINNED | ADD_FORCE_INDEX);
     },
     "*a! *e *b c d", "insert e@1"},
    {"insert at no index appends",
     [](TabStripModel& m, std::unique_ptr<content::WebContents> e) {
       // With four tabs in the strip, the appended one is reported at index 4.
       m.InsertWebContentsAt(TabStripModel::kNoTab, std::move(e), ADD_NONE);
     },
     "*a! *b c d e", "insert e@4"},
    {"move a pinned tab stays in the pinned block",
     [](TabStripModel& m, std::unique_ptr<content::WebContents>) {
       // The target 3 is cut to 1, the last pinned index. The active tab is still a, only at a new
       // index, so no "active" line follows.
       m.MoveWebContentsAt(0, 3, false);
     },
     "*b *a! c d", "move a 0->1"},
    {"move an unpinned tab stays out of the pinned block",
     [](TabStripModel& m, std::unique_ptr<content::WebContents>) {
       // The target 0 is raised to 2, the first unpinned index, and the true argument makes d
       // active.
       m.MoveWebContentsAt(3, 0, true);
     },
     "*a *b d! c", "move d 3->2; active a->d"},
    {"pin moves the tab to the end of the pinned block",
     [](TabStripModel& m, std::unique_ptr<content::WebContents>) {
       // The move is reported before the pin, so the pin line carries the new index 2, not 3.
       m.SetTabPinned(3, true);
     },
     "*a! *b *d c", "move d 3->2; pin d@2"},
    {"unpin moves the tab to the start of the unpinned block",
     [](TabStripModel& m, std::unique_ptr<content::WebContents>) {
       // Once a leaves the pinned block only b is in it, so the unpinned block starts at index 1.
       m.SetTabPinned(0, false);
     },
     "*b a! c d", "move a 0->1; unpin a@1"},
    {"closing the active tab activates the one to its right",
     [](TabStripModel& m, std::unique_ptr<content::WebContents>) {
       m.CloseWebContentsAt(0, CLOSE_USER_GESTURE);
     },
     "*b! c d", "remove a@0 deleted; active a->b"},
    {"closing the last tab activates the one to its left",
     [](TabStripModel& m, std::unique_ptr<content::WebContents>) {
       // With d at the end there is no tab to its right, so c at index 2 takes over. The first
       // "active" line comes from the setup call, not from the close.
       m.ActivateTabAt(3);
       m.CloseWebContentsAt(3, CLOSE_NONE);
     },
     "*a *b c!", "active a->d; remove d@3 deleted; active d->c"},
    {"detach hands the contents out",
     [](TabStripModel& m, std::unique_ptr<content::WebContents>) {
       // The returned contents belong to the caller and die at the end of this statement. Since b
       // wasn't active, no "active" line follows.
       EXPECT_EQ("b", Name(m.DetachWebContentsAtForInsertion(1).get()));
     },
     "*a! c d", "remove b@1 detached"},
    {"replace keeps the place, pin and activity",
     [](TabStripModel& m, std::unique_ptr<content::WebContents> e) {
       // The index of the active tab stays 0, but its contents differ, so the change is still
       // reported as "active a->e". The old contents come back to the caller.
       EXPECT_EQ("a", Name(m.ReplaceWebContentsAt(0, std::move(e)).get()));
     },
     "*e! *b c d", "replace a->e; active a->e"},
    {"selection follows its tabs through removals",
     [](TabStripModel& m, std::unique_ptr<content::WebContents>) {
       // Makes c active and d selected too, at 2 and 3; removing a shifts them to 1 and 2 with
       // their marks intact. The toggle leaves no line, as it doesn't change the active tab.
       m.ActivateTabAt(2);
       m.ToggleSelectionAt(3);
       m.CloseWebContentsAt(0, CLOSE_NONE);
     },
     "*b c! d+", "active a->c; remove a@0 deleted"},
    {"next and previous wrap around",
     [](TabStripModel& m, std::unique_ptr<content::WebContents>) {
       // From a at 0 the previous tab is d at 3, the next one after d is a again, and the last
       // step reaches b at 1.
       m.SelectPreviousTab();
       m.SelectNextTab();
       m.SelectNextTab();
     },
     "*a *b! c d", "active a->d; active d->a; active a->b"},
};

TEST_F(TabStripModelTest, KeepsOrderActiveTabAndSelection) {
  for (const Case& c : kCases) {
    MakeFour();
    c.op(model_, Make("e"));
    EXPECT_EQ(c.layout, Layout()) << c.name;
    EXPECT_EQ(c.log, recorder_.log) << c.name;
    // The rows share one model, so it is emptied before the next MakeFour(), which relies on an
    // empty strip for its indexes and for making a active.
    while (!model_.empty()) {
      model_.DetachAndDeleteWebContentsAt(0);
    }
  }
}

// Tabs close from right to left, and the history follows that order. The active tab is reported
// once, after all four removals, rather than hopping from neighbour to neighbour; "empty" comes
// last.
TEST_F(TabStripModelTest, CloseAllKeepsHistoryAndReportsEmpty) {
  MakeFour();
  model_.CloseAllTabs();
  EXPECT_EQ((std::vector<std::string>{"d", "c", "b", "a"}),
            delegate_.historical);
  EXPECT_EQ(
      "remove d@3 deleted; remove c@2 deleted; remove b@1 deleted; "
      "remove a@0 deleted; active a->-; empty",
      recorder_.log);
}

// The group takes c and d. The log shows it is created before its tabs join, and closed only after
// the last of them is removed, again from the right. The active tab a is outside the group, so
// closing it causes no "active" line.
TEST_F(TabStripModelTest, GroupsCarryVisualsAndCloseWithTheirTabs) {
  MakeFour();
  const tab_groups::TabGroupId group = model_.AddToNewGroup({2, 3});
  model_.ChangeTabGroupVisuals(
      group, {u"Work", tab_groups::TabGroupColorId::kBlue, true});
  model_.OpenTabGroupEditor(group);
  EXPECT_EQ(u"Work", model_.GetTabGroupVisualData(group).title());
  EXPECT_TRUE(model_.GetTabGroupVisualData(group).is_collapsed());
  EXPECT_EQ(group, model_.GetTabGroupForTab(3));
  model_.CloseAllTabsInGroup(group);
  EXPECT_EQ("*a! *b", Layout());
  EXPECT_TRUE(model_.ListTabGroups().empty());
  EXPECT_EQ(
      "group created; group c; group d; group visuals; group editor; "
      "remove d@3 deleted; remove c@2 deleted; group closed",
      recorder_.log);
}

// Title, icon, address and sound come from the contents, while the blocked and pinned states come
// from the model, so the test sets up both sides for c at index 2.
TEST_F(TabStripModelTest, RendererDataComesFromTheTabAndTheHook) {
  MakeFour();
  content::WebContents* c = model_.GetWebContentsAt(2);
  content::WebContentsTester::For(c)->NavigateAndCommit(
      GURL("https://c.example/"));
  content::WebContentsTester::For(c)->SetTitle(u"C");
  content::WebContentsTester::For(c)->SetFaviconURL(
      GURL("https://c.example/icon.png"));
  content::WebContentsTester::For(c)->SetIsCurrentlyAudible(true);
  model_.SetTabBlocked(2, true);
  TabRendererData data = TabRendererData::FromTabInModel(&model_, 2);
  EXPECT_EQ(u"C", data.title);
  EXPECT_EQ(GURL("https://c.example/icon.png"), data.favicon_url);
  EXPECT_EQ(GURL("https://c.example/"), data.visible_url);
  EXPECT_EQ(std::vector<TabAlertState>{TabAlertState::AUDIO_PLAYING},
            data.alert_state);
  EXPECT_TRUE(data.blocked);
  EXPECT_FALSE(data.pinned);
  EXPECT_TRUE(TabRendererData::FromTabInModel(&model_, 0).pinned);

  // The hook answers for index 0 only; returning nullopt for the others falls back to the ordinary
  // data, as the check on index 2 shows.
  TabRendererData::SetBuilderHook(
      [](const TabStripModel*, int index) -> std::optional<TabRendererData> {
        if (index != 0) {
          return std::nullopt;
        }
        TabRendererData hooked;
        hooked.title = u"hooked";
        return hooked;
      });
  EXPECT_EQ(u"hooked", TabRendererData::FromTabInModel(&model_, 0).title);
  EXPECT_EQ(u"C", TabRendererData::FromTabInModel(&model_, 2).title);
  // The hook is static and outlives this test's model, so leaving it set would change the data
  // seen by later tests.
  TabRendererData::SetBuilderHook(nullptr);
}

// The inner block ends the strip while its recorder lives on and a tab is still in it, so the
// check afterwards sees whether the strip let go of its observer.
TEST_F(TabStripModelTest, ObserversLeaveAStripThatDies) {
  Recorder outliving;
  {
    TabStripModel other(&delegate_, &profile_);
    other.AddObserver(&outliving);
    other.InsertWebContentsAt(0, Make("x"), ADD_ACTIVE);
  }
  EXPECT_FALSE(outliving.IsInObserverList());
}

// Follows one tab object through a replacement and a detach: the object stays the same while its
// contents change, and its callbacks run before each change takes effect.
TEST_F(TabStripModelTest, TabObjectsFollowTheirContentsAndTellOfLeaving) {
  MakeFour();
  content::WebContents* a = model_.GetWebContentsAt(0);
  tabs::TabInterface* tab = tabs::TabInterface::MaybeGetFromContents(a);
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->GetContents(), a);
  std::string log;
  // The subscription has to be kept in a variable: destroying it would cancel the callback. The
  // log is declared before it because the callback writes through a pointer to it.
  base::CallbackListSubscription discard = tab->RegisterWillDiscardContents(
      base::BindRepeating(
          [](std::string* log, tabs::TabInterface* tab,
             content::WebContents* old_contents,
             content::WebContents* new_contents) {
            *log += "replace " + Name(old_contents) + "->" +
                    Name(new_contents) + " while showing " +
                    Name(tab->GetContents()) + "; ";
          },
          &log));
  base::CallbackListSubscription detach =
      tab->RegisterWillDetach(base::BindRepeating(
          [](std::string* log, tabs::TabInterface* tab,
             tabs::TabInterface::DetachReason reason) {
            *log += std::string("detach ") +
                    (reason == tabs::TabInterface::DetachReason::kDelete
                         ? "delete"
                         : "move") +
                    " " + Name(tab->GetContents()) + "; ";
          },
          &log));

  std::unique_ptr<content::WebContents> old =
      model_.ReplaceWebContentsAt(0, Make("e"));
  // The lookup from contents to tab moves with the replacement: the old contents have no tab any
  // more, and e leads to the same object that a did.
  EXPECT_EQ(tabs::TabInterface::MaybeGetFromContents(old.get()), nullptr);
  content::WebContents* e = model_.GetWebContentsAt(0);
  EXPECT_EQ(tabs::TabInterface::MaybeGetFromContents(e), tab);
  std::unique_ptr<content::WebContents> moved =
      model_.DetachWebContentsAtForInsertion(0);
  // The tab still showed a while being told of e, and still held e while being told it was
  // leaving. Detaching for insertion gives the reason as a move, not a delete.
  EXPECT_EQ(log, "replace a->e while showing a; detach move e; ");
  EXPECT_EQ(tabs::TabInterface::MaybeGetFromContents(moved.get()), nullptr);

  // Another tab's callbacks are its own; a deleted tab tells it.
  log.clear();
  // With e gone, b has shifted to index 0.
  tabs::TabInterface* b =
      tabs::TabInterface::MaybeGetFromContents(model_.GetWebContentsAt(0));
  base::CallbackListSubscription b_detach =
      b->RegisterWillDetach(base::BindRepeating(
          [](std::string* log, tabs::TabInterface*,
             tabs::TabInterface::DetachReason reason) {
            *log += reason == tabs::TabInterface::DetachReason::kDelete
                        ? "deleted"
                        : "moved";
          },
          &log));
  model_.CloseWebContentsAt(0, CLOSE_NONE);
  // The first tab's callbacks write to the same log, so an exact match also shows that they didn't
  // run for b.
  EXPECT_EQ(log, "deleted");
}

}  // namespace
