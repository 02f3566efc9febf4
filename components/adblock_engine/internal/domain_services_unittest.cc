/*
 * Checks in child processes that the resolver and the converter can each be installed once, and
 * what lookups answer before and after. Installation lasts for the whole process, so each test
 * does its installing inside a death-test statement and the parent stays untouched. The child
 * reports through its exit code, or through the message it dies with.
 */
#include "components/adblock_engine/internal/domain_services.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "components/adblock_engine/parser/network_filter.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock {
namespace {

// Answers with the full host as its own domain and counts the call through context, so a test can
// tell that this resolver was the one asked.
HostDomainRange WholeHost(void* context, const char*, size_t len) {
  ++*static_cast<std::atomic<int>*>(context);
  return HostDomainRange{0, static_cast<uint32_t>(len)};
}

// Each of these runs in a fresh child process (threadsafe death-test style
// re-runs the binary for the one test), where nothing is installed yet.
class DomainServicesTest : public testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(DomainServicesTest, RacingInstallersHaveExactlyOneWinner) {
  EXPECT_EXIT(
      {
        static std::atomic<int> calls{0};
        std::atomic<int> winners{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i) {
          // Threads spin until go is set, so that all eight try to install at nearly the same
          // moment.
          threads.emplace_back([&] {
            while (!go.load()) {
            }
            if (SetDomainResolver(DomainResolver{&calls, &WholeHost}))
              ++winners;
          });
        }
        go = true;
        for (std::thread& t : threads)
          t.join();
        // The winner answers; a later installer is handed back refused.
        const HostDomainRange range = GetHostDomain("a.example");
        const bool refused =
            !SetDomainResolver(adblock::test::TestDomainResolver());
        const bool first_kept = GetHostDomain("www.a.example").start == 0;
        std::exit(winners == 1 && range.end == 9 && refused && first_kept &&
                          calls == 2
                      ? 0
                      : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(DomainServicesTest, NonAsciiHostsNeedTheConverter) {
  // The checks without a converter must come first, because an installation cannot be undone in
  // the process.
  EXPECT_EXIT(
      {
        const bool before = !DomainToAscii("münchen.de").has_value() &&
                            DomainToAscii("Ads.Example") == "Ads.Example";
        const bool rejected =
            !NetworkFilter::Parse("||münchen.de^", false).has_value();
        adblock::test::InstallTestDomainServices();
        const bool after = DomainToAscii("münchen.de") == "xn--mnchen-3ya.de" &&
                           !SetDomainToAscii(&adblock::test::TestDomainToAscii);
        std::exit(before && rejected && after ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(DomainServicesTest, ResolverAnswersOutsideTheHostBreakTheContract) {
  EXPECT_DEATH(
      {
        SetDomainResolver(DomainResolver{
            nullptr, [](void*, const char*, size_t len) {
              // For the 9 bytes of a.example this gives end 10, one past the largest end allowed.
              return HostDomainRange{0, static_cast<uint32_t>(len + 1)};
            }});
        GetHostDomain("a.example");
      },
      "contract broken");
}

}  // namespace
}  // namespace adblock
