/*
 * Drives both Dock functions against the Dock's test state and records the answers in the order
 * they arrive, so one vector shows how often each callback ran and what it was told.
 */
#include "browser/dock/pelva_dock_utils.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/functional/bind.h"
#include "mac/app_kit/dock.h"

namespace {

class PelvaDockUtilsTest : public testing::Test {
 protected:
  void SetUp() override { dock::ResetDockForTesting(); }
  // The Dock state outlives the fixture, so an unreadable Dock would otherwise carry over into
  // later tests.
  void TearDown() override { dock::ResetDockForTesting(); }

  // Every answer the callback was given.
  base::OnceCallback<void(bool)> Record() {
    return base::BindOnce([](std::vector<bool>* answers,
                             bool in_dock) { answers->push_back(in_dock); },
                          &answers_);
  }

  std::vector<bool> answers_;
};

TEST_F(PelvaDockUtilsTest, EachCallbackRunsOnceWithTheDocksAnswer) {
  pelva::CheckApplicationInDock(Record());
  pelva::AddApplicationToDock(Record());
  pelva::CheckApplicationInDock(Record());
  // The first check finds nothing, the add answers from its own check, and the last check agrees.
  EXPECT_EQ((std::vector<bool>{false, true, true}), answers_);
  EXPECT_EQ(1u, dock::GetPersistentAppsForTesting().size());
}

TEST_F(PelvaDockUtilsTest, UnreadableDockAnswersFalse) {
  dock::SetDockReadableForTesting(false);
  pelva::AddApplicationToDock(Record());
  pelva::CheckApplicationInDock(Record());
  EXPECT_EQ((std::vector<bool>{false, false}), answers_);
}

}  // namespace
