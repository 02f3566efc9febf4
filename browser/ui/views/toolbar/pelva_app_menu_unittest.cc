/*
 * Checks which commands the menu passes on and what a dropped one leaves behind. The fixture
 * builds a two-level model and a menu without a browser, under mock time. The tests call
 * ExecuteCommand directly and read three traces: the menu's list of commands that went on, the
 * delegate's list of commands whose entry ran, and the process-wide dump count and crash keys.
 * Those last outlive a test, so the fixture resets them both before and after each one.
 */
#include "browser/ui/views/toolbar/pelva_app_menu.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/debug/crash_logging.h"
#include "base/debug/dump_without_crashing.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "base/time/time.h"
#include "ui/base/models/simple_menu_model.h"

namespace {

class RecordingDelegate : public ui::SimpleMenuModel::Delegate {
 public:
  void ExecuteCommand(int command_id, int event_flags) override {
    executed.push_back(command_id);
  }
  std::vector<int> executed;
};

class PelvaAppMenuTest : public testing::Test {
 protected:
  PelvaAppMenuTest() {
    base::debug::ResetDumpWithoutCrashingThrottlingForTesting();
    base::debug::ClearCrashKeysForTesting();
    // 57345 and 57346 have entries (one in a submenu); 57348 has none.
    model_.AddItem(40001, u"a");
    model_.AddSubMenu(40002, u"sub", &submenu_);
    model_.AddItem(57345, u"b");
    submenu_.AddItem(57346, u"c");
    menu_ = std::make_unique<PelvaAppMenu>(nullptr, &model_, AppMenu::NO_FLAGS);
  }
  ~PelvaAppMenuTest() override {
    base::debug::ResetDumpWithoutCrashingThrottlingForTesting();
    base::debug::ClearCrashKeysForTesting();
  }

  // Declared first and so destroyed last: the models and the menu live entirely under the mock
  // clock.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  RecordingDelegate delegate_;
  ui::SimpleMenuModel model_{&delegate_};
  ui::SimpleMenuModel submenu_{&delegate_};
  // Made once the model holds its items.
  std::unique_ptr<PelvaAppMenu> menu_;
};

TEST_F(PelvaAppMenuTest, CommandsGoOnWhenTakenWithoutEntryOrWhenMapped) {
  // `goes_on` means the platform's menu got the command, `runs_entry` that the delegate ran it
  // too. Counted from 57344 in steps of five, 57349 is 5, remainder 0, and 57352 is 8, remainder
  // 3, so both pass; 57348 is 4 and must have an entry, which it lacks.
  const struct {
    int command_id;
    bool goes_on;
    bool runs_entry;
  } kCases[] = {
      // Taken without an entry: never looked up.
      {57344, true, false}, {57347, true, false}, {57349, true, false},
      {57352, true, false}, {57342, true, false}, {57343, true, false},
      {34101, true, false},
      // Looked up.
      {57345, true, true},  {57346, true, true},  {40001, true, true},
      {57348, false, false}, {40000, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command_id);
    delegate_.executed.clear();
    // The menu's list keeps growing over the cases, so only its growth tells about this one.
    const size_t before = menu_->executed_commands_for_testing().size();
    menu_->ExecuteCommand(c.command_id, 0);
    const bool went_on = menu_->executed_commands_for_testing().size() > before;
    EXPECT_EQ(went_on, c.goes_on);
    EXPECT_EQ(delegate_.executed,
              c.runs_entry ? std::vector<int>{c.command_id} : std::vector<int>{});
  }
}

TEST_F(PelvaAppMenuTest, MissingEntryIsLoggedAndDumpedOnceADay) {
  base::test::ScopedLogCapture log;
  menu_->ExecuteCommand(40000, 0);
  EXPECT_TRUE(log.Contains("ExecuteCommand entry should exist for 40000",
                           logging::LOGGING_ERROR));
  EXPECT_EQ(base::debug::GetDumpWithoutCrashingCountForTesting(), 1);
  // The dump holds the id because the key is set before dumping; the live key is gone afterwards,
  // so a later, unrelated dump would not carry it.
  EXPECT_EQ(base::debug::GetLastDumpCrashKeysForTesting(),
            (std::map<std::string, std::string>{
                {"PelvaAppMenu-command_id", "40000"}}));
  EXPECT_EQ(base::debug::GetCrashKeyValueForTesting("PelvaAppMenu-command_id"),
            std::nullopt);
  EXPECT_TRUE(menu_->executed_commands_for_testing().empty());
  EXPECT_TRUE(delegate_.executed.empty());

  // A second miss the same day is logged but not dumped; a day later it is.
  menu_->ExecuteCommand(40003, 0);
  // The limit belongs to the place that dumps, not to the command: 40003 has not failed before,
  // yet the dump for 40000 holds it back.
  EXPECT_EQ(base::debug::GetDumpWithoutCrashingCountForTesting(), 1);
  EXPECT_TRUE(log.Contains("entry should exist for 40003"));
  task_environment_.FastForwardBy(base::Days(1));
  menu_->ExecuteCommand(40003, 0);
  EXPECT_EQ(base::debug::GetDumpWithoutCrashingCountForTesting(), 2);
}

}  // namespace
