/*
 * Checks the keychain lookup against a table of command lines, each installed as that of the
 * process before the call. The rows cover single switches, none, unrelated ones, pairs given
 * against the table order, and switches with a value.
 */
#include "browser/importer/keychain_names_for_import.h"

#include <string>
#include <vector>

#include "base/command_line.h"
#include "gtest/gtest.h"

namespace {

class KeychainNamesTest : public testing::Test {
 protected:
  // The command line is process-wide, so a leftover switch would reach later tests.
  void TearDown() override { base::CommandLine::Reset(); }

  // The process's command line with `switches` (each "name" or "name=value").
  void SetSwitches(const std::vector<std::string>& switches) {
    // Init() leaves an existing command line as it is, so the previous one has to go first.
    base::CommandLine::Reset();
    // The first argument is the program name and is not parsed as a switch.
    std::vector<std::string> argv = {"utility"};
    for (const std::string& s : switches) {
      argv.push_back("--" + s);
    }
    // Filled once argv is complete: a push_back() that reallocates would leave earlier pointers
    // dangling.
    std::vector<const char*> raw;
    for (const std::string& a : argv) {
      raw.push_back(a.c_str());
    }
    base::CommandLine::Init(static_cast<int>(raw.size()), raw.data());
  }
};

TEST_F(KeychainNamesTest, FirstImportSwitchInTableOrderWins) {
  const struct {
    std::vector<std::string> switches;
    KeychainItemNames expected;
  } kCases[] = {
      {{"import-edge"}, {"Microsoft Edge Safe Storage", "Microsoft Edge"}},
      {{"import-yandex"}, {"Yandex Safe Storage", "Yandex"}},
      {{"import-whale"}, {"Whale Safe Storage", "Whale"}},
      {{"import-chrome"}, {"Chrome Safe Storage", "Chrome"}},
      {{"import-vivaldi"}, {"Vivaldi Safe Storage", "Vivaldi"}},
      {{"import-chromium"}, {"Chromium Safe Storage", "Chromium"}},
      {{"import-pelva"}, {"Chromium Safe Storage", "Chromium"}},
      {{"import-opera"}, {"Opera Safe Storage", "Opera"}},
      {{}, {"Tessal Safe Storage", "Tessal"}},
      {{"type=renderer", "lang=en"}, {"Tessal Safe Storage", "Tessal"}},
      // The table's order decides, not the command line's.
      {{"import-chrome", "import-edge"},
       {"Microsoft Edge Safe Storage", "Microsoft Edge"}},
      {{"import-opera", "import-vivaldi"}, {"Vivaldi Safe Storage", "Vivaldi"}},
      // Only presence counts.
      {{"import-chrome=no"}, {"Chrome Safe Storage", "Chrome"}},
      {{"import-whale=import-edge"}, {"Whale Safe Storage", "Whale"}},
  };
  for (const auto& c : kCases) {
    SetSwitches(c.switches);
    // Identifies the failing row, as the rows have no names.
    std::string line;
    for (const std::string& s : c.switches) {
      line += " --" + s;
    }
    EXPECT_EQ(GetKeychainNamesForImportSwitch(), c.expected) << line;
  }
}

}  // namespace
