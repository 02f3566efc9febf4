/*
 * Runs the provider through a table of launches and compares the tabs it returns, in order, with
 * the expected list. Every case starts in an empty user data directory, then may add the sentinel
 * of an earlier run or a command-line switch. Both the directory path and the switches are
 * process-wide state, so the fixture puts them back after each case.
 */
#include "browser/ui/startup/pelva_startup_tab_provider.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_path_override.h"
#include "chrome/browser/first_run/first_run.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_switches.h"
#include "url/gurl.h"

namespace {

struct FirstRunCase {
  const char* name;
  // The sentinel of an earlier run is there.
  bool ran_before;
  // A switch on the command line, or null.
  const char* first_run_switch;
  std::vector<std::string> distribution_tabs;
  // Order counts. The addresses are compared with GURL's spec(), so they are written in its
  // normalised form, with the trailing slash.
  std::vector<std::string> expected;
};

const FirstRunCase kCases[] = {
    {"FreshProfile", false, nullptr, {}, {"chrome://welcome/"}},
    // The distribution's own welcome entry is the platform's to drop: the
    // page is shown once, last.
    {"FreshProfileWithDistributionTabs",
     false,
     nullptr,
     {"chrome://welcome/", "https://a.example/"},
     {"https://a.example/", "chrome://welcome/"}},
    {"LaterRun", true, nullptr, {"https://a.example/"}, {}},
    {"NoFirstRunSwitch", false, switches::kNoFirstRun, {}, {}},
    {"ForcedFirstRun", true, switches::kForceFirstRun, {}, {"chrome://welcome/"}},
};

class PelvaStartupTabProviderTest
    : public testing::TestWithParam<FirstRunCase> {
 protected:
  void SetUp() override {
    // The sentinel is written below the user data directory; a new directory per case keeps one
    // case's sentinel from turning the next into a later run.
    ASSERT_TRUE(user_data_dir_.CreateUniqueTempDir());
    path_override_ = std::make_unique<base::ScopedPathOverride>(
        chrome::DIR_USER_DATA, user_data_dir_.GetPath());
  }
  void TearDown() override {
    // Left on the process's command line, the switch would decide the first-run answer for the
    // cases that follow.
    if (const char* name = GetParam().first_run_switch) {
      base::CommandLine::ForCurrentProcess()->RemoveSwitch(name);
    }
  }

  // Declared before the override and so destroyed after it: the path is restored before its
  // directory is deleted.
  base::ScopedTempDir user_data_dir_;
  std::unique_ptr<base::ScopedPathOverride> path_override_;
};

TEST_P(PelvaStartupTabProviderTest, WelcomePageOnlyOnAFirstRun) {
  const FirstRunCase& test = GetParam();
  if (test.ran_before) {
    ASSERT_TRUE(first_run::CreateSentinel());
  }
  if (test.first_run_switch) {
    base::CommandLine::ForCurrentProcess()->AppendSwitch(test.first_run_switch);
  }
  std::vector<GURL> listed;
  for (const std::string& url : test.distribution_tabs) {
    listed.emplace_back(url);
  }

  std::vector<std::string> shown;
  for (const StartupTab& tab :
       PelvaStartupTabProvider().GetDistributionFirstRunTabs(listed)) {
    shown.push_back(tab.url.spec());
  }
  EXPECT_EQ(test.expected, shown);
}

// Failure messages name the case.
void PrintTo(const FirstRunCase& test, std::ostream* os) {
  *os << test.name;
}

INSTANTIATE_TEST_SUITE_P(,
                         PelvaStartupTabProviderTest,
                         testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FirstRunCase>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // hold no spaces.
                           return info.param.name;
                         });

}  // namespace
