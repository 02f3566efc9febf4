/*
 * Checks the JSON quoting helper by table, then drives one installed chromium through its whole
 * life: start, calls, a wake from a second thread, stop. The fixture starts a new browser for each
 * of its tests, on a profile in a temporary directory.
 */
#include "browser/test/devtools_pipe_browser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "base/files/scoped_temp_dir.h"

namespace pelva::test {
namespace {

TEST(JsonQuoteTest, EscapesWhatJsonMust) {
  struct Case {
    const char* text;
    const char* quoted;
  } const kCases[] = {
      {"", R"("")"},
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"line\nbreak\t", R"("line\nbreak\t")"},
      {"\x01", R"("\u0001")"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(JsonQuote(c.text), c.quoted) << c.text;
  }
}

class DevToolsPipeBrowserTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::optional<std::string> chromium =
        FindExecutableOnPath("chromium");
    // Skipping here also keeps the test body from running, so no test meets a browser that was not
    // started.
    if (!chromium) {
      GTEST_SKIP() << "chromium is not installed";
    }
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    ASSERT_TRUE(browser_.Start(*chromium, temp_dir_.GetPath(), {}));
  }

  // Declared before the browser, so destroyed after it: the processes are gone before their
  // profile directory is deleted.
  base::ScopedTempDir temp_dir_;
  DevToolsPipeBrowser browser_;
};

TEST_F(DevToolsPipeBrowserTest, RepliesErrorsAndWakes) {
  std::string error;
  std::optional<rapidjson::Document> version =
      browser_.Call("Browser.getVersion", "{}", {}, &error);
  ASSERT_TRUE(version) << error << browser_.Log();
  EXPECT_TRUE(version->HasMember("product"));

  // A protocol error is no result, and says which call it was.
  EXPECT_FALSE(browser_.Call("No.suchMethod", "{}", {}, &error));
  EXPECT_NE(error.find("No.suchMethod"), std::string::npos) << error;

  // Work handed over from another thread runs on this one while it waits.
  bool woken = false;
  browser_.SetWakeHandler([&] { woken = true; });
  std::thread other([this] { browser_.Wake(); });
  EXPECT_TRUE(browser_.WaitUntil([&] { return woken; }));
  // A std::thread destroyed while joinable ends the process, so the wait above is an EXPECT, which
  // lets a failed test still get here.
  other.join();

  browser_.Stop();
  EXPECT_FALSE(browser_.Call("Browser.getVersion", "{}", {}, &error));
  EXPECT_EQ(error, "the browser is not running");
}

}  // namespace
}  // namespace pelva::test
