/*
 * Exercises the installer from end to end: Deliver writes a rules file into a temporary version
 * directory, announces it through a LocalDataFilesService and waits for the read to finish. Real
 * RequestOTRService objects act as the observers, and ShouldOfferOTR tells which rules each of
 * them holds. The tests cover delivery and removal, late registration, and both orders of
 * destruction.
 */
#include "components/request_otr/browser/request_otr_component_installer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/task_environment.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"
#include "components/request_otr/browser/request_otr_service.h"
#include "url/gurl.h"

namespace request_otr {
namespace {

// The two rule sets name different hosts, so a match shows which delivery a service last applied.
constexpr char kRulesA[] = R"([{"include": ["https://a.example.com/*"]}])";
constexpr char kRulesB[] = R"([{"include": ["https://b.example.com/*"]}])";

// The order of the members matters. The task environment comes first because the others need it to
// run tasks, and the installer comes after the service it observes, so it is destroyed before that
// service.
class RequestOTRComponentInstallerTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_dir_.CreateUniqueTempDir()); }

  // A new component version holding `rules` (no file when null), delivered
  // through the local data files service as the updater would.
  void Deliver(const char* rules) {
    // The number goes up before use, giving "v1", then "v2". With a fresh directory each time, a
    // delivery without a file cannot pick up the previous one.
    const base::FilePath install_dir =
        temp_dir_.GetPath().AppendASCII("v" + std::to_string(++version_));
    // The installer looks for the rules in the subdirectory "1", not in the install directory
    // itself.
    const base::FilePath resource_dir = install_dir.AppendASCII("1");
    ASSERT_TRUE(base::CreateDirectory(resource_dir));
    if (rules) {
      ASSERT_TRUE(
          base::WriteFile(resource_dir.AppendASCII(kRequestOTRRulesFile), rules));
    }
    local_data_files_.OnComponentReady("id", install_dir, "{}");
    // Runs both the pool read and its reply; without it the expectations would be checked before
    // OnRulesRead.
    task_environment_.RunUntilIdle();
  }

  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  int version_ = 0;
  pelva_component_updater::LocalDataFilesService local_data_files_;
  RequestOTRComponentInstaller installer_{&local_data_files_};
};

TEST_F(RequestOTRComponentInstallerTest, EachDeliveryReachesEveryService) {
  RequestOTRService first;
  RequestOTRService second;
  installer_.AddObserver(&first);
  installer_.AddObserver(&second);
  Deliver(kRulesA);
  EXPECT_TRUE(first.ShouldOfferOTR(GURL("https://a.example.com/")));
  EXPECT_TRUE(second.ShouldOfferOTR(GURL("https://a.example.com/")));

  // The second service keeps what it had from the first delivery but must not learn about
  // b.example.com.
  installer_.RemoveObserver(&second);
  Deliver(kRulesB);
  EXPECT_TRUE(first.ShouldOfferOTR(GURL("https://b.example.com/")));
  EXPECT_FALSE(second.ShouldOfferOTR(GURL("https://b.example.com/")));
}

TEST_F(RequestOTRComponentInstallerTest, ALaterServiceGetsTheLastRules) {
  EXPECT_FALSE(installer_.last_rules());
  Deliver(kRulesA);
  // An unreadable version keeps what a later service starts with.
  Deliver(nullptr);
  ASSERT_TRUE(installer_.last_rules());
  // The delivery without a file reads as empty text, which OnRulesRead does not store, so the
  // cache still holds the first rules.
  EXPECT_EQ(*installer_.last_rules(), kRulesA);

  RequestOTRService later;
  // No delivery follows, so the rules can only have come from AddObserver itself.
  installer_.AddObserver(&later);
  EXPECT_TRUE(later.ShouldOfferOTR(GURL("https://a.example.com/")));
}

TEST_F(RequestOTRComponentInstallerTest, AServiceThatGoesFirstIsRemoved) {
  {
    // Destroyed while still registered, so its destructor has to take it off the installer's list.
    RequestOTRService gone;
    installer_.AddObserver(&gone);
  }
  Deliver(kRulesA);  // would touch the dead service
  auto early = std::make_unique<RequestOTRService>();
  {
    // With no service it receives no deliveries, which is enough to test that its destructor
    // detaches the observer.
    RequestOTRComponentInstaller short_lived(nullptr);
    short_lived.AddObserver(early.get());
  }
  early.reset();  // its installer went first: nothing to remove from
}

}  // namespace
}  // namespace request_otr
