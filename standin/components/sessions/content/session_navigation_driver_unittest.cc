/*
 * Checks which URLs lose their page state on writing, and which driver's Sanitize runs as drivers
 * are swapped. The driver and the step are process-wide, so the second test puts both back before
 * it ends.
 */
#include "components/sessions/content/session_navigation_driver.h"

#include <string_view>

#include "components/sessions/core/session_navigation_entry.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

namespace sessions {
namespace {

// Each entry starts with the state "state", so a test can tell kept state from cleared state.
SessionNavigationEntry MakeEntry(std::string_view url) {
  SessionNavigationEntry entry;
  entry.set_virtual_url(GURL(url));
  entry.set_encoded_page_state("state");
  return entry;
}

TEST(SessionNavigationDriverTest, InternalPagesAreWrittenWithoutPageState) {
  // Has hosts and schemes that merely resemble internal pages, as well as an empty URL; all of
  // these keep their state.
  static constexpr struct {
    std::string_view url;
    std::string_view written;
  } kCases[] = {
      {"chrome://settings/", ""},       {"chrome://history/x?q#f", ""},
      {"https://chrome.com/", "state"}, {"tessal://settings/", "state"},
      {"about:blank", "state"},         {"", "state"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SessionNavigationDriver::Get()->GetSanitizedPageStateForWrite(
                  MakeEntry(c.url)),
              c.written)
        << c.url;
  }
}

void ClearState(SessionNavigationEntry* entry) {
  entry->set_encoded_page_state("");
}

// Overrides Sanitize with an empty body, so the embedder's step has no way to run through it.
class OtherDriver : public SessionNavigationDriver {
 public:
  void Sanitize(SessionNavigationEntry*) const override {}
};

TEST(SessionNavigationDriverTest, DefaultRunsTheEmbedderStepInstalledOneNot) {
  SessionNavigationEntry entry = MakeEntry("https://a.com/");
  SessionNavigationDriver::Get()->Sanitize(&entry);
  EXPECT_EQ(entry.encoded_page_state(), "state");

  SessionNavigationDriver::SetEmbedderSanitizeStep(&ClearState);
  OtherDriver other;
  SessionNavigationDriver::SetInstance(&other);
  EXPECT_EQ(SessionNavigationDriver::Get(), &other);
  // The step is set by now, but the installed driver's override runs instead, so the state
  // survives.
  SessionNavigationDriver::Get()->Sanitize(&entry);
  EXPECT_EQ(entry.encoded_page_state(), "state");

  // Must come before `other` leaves scope, as the global pointer does not own it. The step set
  // earlier is still in place, so the default driver now clears the state.
  SessionNavigationDriver::SetInstance(nullptr);
  EXPECT_EQ(SessionNavigationDriver::Get(),
            SessionNavigationDriver::GetInstance());
  SessionNavigationDriver::Get()->Sanitize(&entry);
  EXPECT_EQ(entry.encoded_page_state(), "");
  // Leaves no step behind for tests that run later in this process.
  SessionNavigationDriver::SetEmbedderSanitizeStep(nullptr);
}

}  // namespace
}  // namespace sessions
