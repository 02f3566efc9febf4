/*
 * Steps through a window of four tabs with a known order of use and checks which tab becomes
 * active, when a cycle starts and when it ends. It also checks that the window's delegate keeps
 * shared pinned tabs in place. The window counts StartTabCycleMonitor() calls, which tells one
 * long cycle from several short ones.
 */
#include "browser/ui/tabs/pelva_tab_strip_model.h"

#include <vector>

#include <gtest/gtest.h>

#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/browser/ui/tabs/tab_strip_model_delegate.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

namespace {

class PelvaTabStripModelTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    profile_->GetPrefs()->SetBoolean(kMRUCyclingEnabled, true);
    browser_ = AddWindow();
    for (int i = 0; i < 4; ++i) {
      AddTab(browser_, "https://a.example/");
    }
    Activate(browser_);
    // Used in the order 2, 0, 3, 1: 1 is the most recent and active.
    for (int index : {2, 0, 3, 1}) {
      // Gives every activation its own time; equal times would leave the sorted order open.
      task_environment_.AdvanceClock(base::Seconds(1));
      model()->ActivateTabAt(index);
    }
  }

  PelvaTabStripModel* model() {
    return static_cast<PelvaTabStripModel*>(browser_->tab_strip_model());
  }

  std::vector<int> Steps(const std::vector<bool>& next) {
    std::vector<int> active;
    for (bool forward : next) {
      forward ? model()->SelectNextTab() : model()->SelectPreviousTab();
      active.push_back(model()->active_index());
    }
    return active;
  }

  Browser* browser_ = nullptr;
};

TEST_F(PelvaTabStripModelTest, NextWalksFromTheMostRecentlyUsed) {
  // The cycle starts as {1, 3, 0, 2}, and four steps rotate it once round, back to tab 1.
  EXPECT_EQ((std::vector<int>{3, 0, 2, 1}),
            Steps({true, true, true, true}));
  // Only the first step finds no cycle running and notifies the window.
  EXPECT_EQ(1, WindowOf(browser_)->tab_cycling_starts());
}

TEST_F(PelvaTabStripModelTest, PreviousStartsFromTheLeastRecentlyUsed) {
  // Rotating the other way brings the last index of {1, 3, 0, 2} to the front.
  EXPECT_EQ(std::vector<int>{2}, Steps({false}));
}

TEST_F(PelvaTabStripModelTest, AChangeOtherThanSelectionEndsTheCycle) {
  for (bool close : {true, false}) {
    SCOPED_TRACE(close ? "close" : "move");
    EXPECT_EQ(std::vector<int>{3}, Steps({true}));
    ASSERT_FALSE(model()->mru_cycle_indices().empty());
    if (close) {
      model()->CloseWebContentsAt(0, CLOSE_USER_GESTURE);
    } else {
      model()->MoveWebContentsAt(0, 1, /*select_after_move=*/false);
    }
    EXPECT_TRUE(model()->mru_cycle_indices().empty());
    // The next step starts a new cycle.
    model()->SelectNextTab();
    EXPECT_EQ(2, WindowOf(browser_)->tab_cycling_starts());
    // Rebuilds the fixture so that the move case has four tabs and a start count of zero again;
    // the framework tears down the last one.
    TearDown();
    SetUp();
  }
}

TEST_F(PelvaTabStripModelTest, OneTabStaysAndThePreferenceOffIsThePlatforms) {
  Browser* single = AddWindow();
  AddTab(single, "https://a.example/");
  single->tab_strip_model()->SelectNextTab();
  EXPECT_EQ(0, single->tab_strip_model()->active_index());

  profile_->GetPrefs()->SetBoolean(kMRUCyclingEnabled, false);
  // By position, tab 1 is followed by 2 and then 1 again; by last use the first step would show 3.
  EXPECT_EQ((std::vector<int>{2, 1}), Steps({true, false}));
  EXPECT_EQ(0, WindowOf(browser_)->tab_cycling_starts());
}

TEST_F(PelvaTabStripModelTest, SharedPinnedTabsStayInTheirWindow) {
  model()->SetTabPinned(0, true);
  TabStripModelDelegate* delegate = model()->delegate();
  // With only tab 0 pinned, {0, 2} is refused because of index 0, and passes once sharing is off.
  const struct {
    bool sharing;
    std::vector<int> indices;
    bool can_move;
  } kCases[] = {
      {true, {0, 2}, false},
      {true, {2, 3}, true},
      {true, {}, true},
      {false, {0, 2}, true},
  };
  for (const auto& c : kCases) {
    profile_->GetPrefs()->SetBoolean(kSharedPinnedTab, c.sharing);
    EXPECT_EQ(c.can_move, delegate->CanMoveTabsToWindow(c.indices))
        << c.sharing << " " << c.indices.size();
  }
}

}  // namespace
