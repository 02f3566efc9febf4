/*
 * Checks how saved entries of internal pages are rewritten on restore and what page state is
 * written for them. Each test builds entries with the same page state, hands them to the driver
 * that SessionNavigationDriver::Get() returns, and looks at the URL and state afterwards. The
 * fixture installs the sanitize step before each test and resets both the step and the driver
 * after it, since both are static.
 */
#include "components/sessions/pelva_session_navigation_driver.h"

#include <string_view>

#include "chrome/browser/sessions/chrome_session_navigation_driver.h"
#include "components/sessions/content/session_navigation_driver.h"
#include "components/sessions/core/session_navigation_entry.h"
#include "gtest/gtest.h"
#include "renderer/pelva_url_completion.h"
#include "url/gurl.h"

namespace pelva {
namespace {

using sessions::SessionNavigationDriver;
using sessions::SessionNavigationEntry;

// Not empty, so a cleared state can be told from an untouched one.
constexpr char kState[] = "scroll=120;form=a";

SessionNavigationEntry MakeEntry(std::string_view url) {
  SessionNavigationEntry entry;
  entry.set_virtual_url(GURL(url));
  entry.set_encoded_page_state(kState);
  return entry;
}

class PelvaSessionNavigationTest : public testing::Test {
 protected:
  // Runs before any test parses a URL, because GURL splits a custom scheme's URL into host and
  // path only if the scheme is registered by then.
  static void SetUpTestSuite() { RegisterPelvaScheme(); }
  void SetUp() override {
    SessionNavigationDriver::SetEmbedderSanitizeStep(
        &SanitizeSessionNavigationEntry);
  }
  void TearDown() override {
    // Brings back the default driver after the test that installs the browser's.
    SessionNavigationDriver::SetInstance(nullptr);
    SessionNavigationDriver::SetEmbedderSanitizeStep(nullptr);
  }
};

// Only the scheme may change; path, query and fragment stay. The rows left alone include a product
// scheme inside an https path and "tessalx", which merely begins like one.
TEST_F(PelvaSessionNavigationTest, ProductSchemesRestoreAsInternalPages) {
  static constexpr struct {
    std::string_view url;
    std::string_view restored;  // empty: the entry is left alone
  } kCases[] = {
      {"tessal://history/", "chrome://history/"},
      {"tessal://history/day?q=a#top", "chrome://history/day?q=a#top"},
      {"pelva://settings/search", "chrome://settings/search"},
      {"pelva://newtab/", "chrome://newtab/"},
      {"https://tessal.example/", ""},
      {"https://a.com/pelva://x", ""},
      {"chrome://settings/", ""},
      {"tessalx://settings/", ""},
      {"about:blank", ""},
      {"not a url", ""},
  };
  for (const auto& c : kCases) {
    SessionNavigationEntry entry = MakeEntry(c.url);
    // A copy, because Sanitize changes the entry in place.
    const GURL before = entry.virtual_url();
    SessionNavigationDriver::Get()->Sanitize(&entry);
    if (c.restored.empty()) {
      EXPECT_EQ(entry.virtual_url(), before) << c.url;
      EXPECT_EQ(entry.encoded_page_state(), kState) << c.url;
    } else {
      EXPECT_EQ(entry.virtual_url().spec(), c.restored) << c.url;
      EXPECT_EQ(entry.encoded_page_state(), "") << c.url;
    }
  }
}

// The write rule goes by the "chrome" scheme, so an entry still under "tessal" keeps its state.
TEST_F(PelvaSessionNavigationTest, InternalPagesAreWrittenWithEmptyState) {
  static constexpr struct {
    std::string_view url;
    bool state_kept;
  } kCases[] = {
      {"chrome://history/", false},
      {"chrome://settings/x#y", false},
      {"tessal://history/", true},
      {"https://a.com/", true},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SessionNavigationDriver::Get()->GetSanitizedPageStateForWrite(
                  MakeEntry(c.url)),
              c.state_kept ? kState : "")
        << c.url;
  }
}

// The step from SetUp is still installed here, yet entries pass through the browser's driver
// unchanged.
TEST_F(PelvaSessionNavigationTest, BrowserDriverLeavesEntriesAlone) {
  SessionNavigationDriver::SetInstance(
      ChromeSessionNavigationDriver::GetInstance());
  for (std::string_view url : {"tessal://history/", "pelva://settings/"}) {
    SessionNavigationEntry entry = MakeEntry(url);
    SessionNavigationDriver::Get()->Sanitize(&entry);
    EXPECT_EQ(entry.virtual_url(), GURL(url)) << url;
    EXPECT_EQ(entry.encoded_page_state(), kState) << url;
  }
  // It keeps the default's rule for what is written.
  EXPECT_EQ(SessionNavigationDriver::Get()->GetSanitizedPageStateForWrite(
                MakeEntry("chrome://history/")),
            "");
}

}  // namespace
}  // namespace pelva
