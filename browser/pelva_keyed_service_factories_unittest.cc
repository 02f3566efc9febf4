// Factories are process-wide singletons that never go away, so the gates
// are checked in one test, off before on, in a binary of its own; a
// repeated run finds them made and skips.

#include "browser/pelva_keyed_service_factories.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "base/test/scoped_feature_list.h"
#include "browser/ui/commands/features.h"
#include "browser/ui/tabs/features.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "components/keyed_service/core/keyed_service_base_factory.h"
#include "components/keyed_service/core/simple_dependency_manager.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// The system's profile services in the order they are registered; the gated
// ones are left out here.
constexpr const char* kUngatedProfileServices[] = {
    "NamedThirdPartyRegistry",
    "AdBlockPrefService",
    "DebounceService",
    "URLSanitizerService",
    "PelvaRendererUpdater",
    "SearchEngineProviderService",
    "ViewCounterService",
    "EphemeralStorageService",
    "PermissionLifetimeManagerFactory",
    "RequestOTRService",
    "PelvaSyncAlertsService",
};

std::vector<std::string> Names(const DependencyManager& manager) {
  std::vector<std::string> names;
  for (KeyedServiceBaseFactory* factory : manager.GetConstructionOrder()) {
    names.push_back(factory->name());
  }
  return names;
}

std::vector<std::string> ProfileServiceNames() {
  return Names(*BrowserContextDependencyManager::GetInstance());
}

// `names` with only the entries of `wanted`, keeping their order.
std::vector<std::string> Only(const std::vector<std::string>& names,
                              const std::vector<std::string>& wanted) {
  std::vector<std::string> kept;
  for (const std::string& name : names) {
    if (std::find(wanted.begin(), wanted.end(), name) != wanted.end()) {
      kept.push_back(name);
    }
  }
  return kept;
}

TEST(PelvaKeyedServiceFactoriesTest,
     GatesHoldAtTheCallAndASecondCallAddsNothing) {
  if (std::ranges::count(ProfileServiceNames(), "AcceleratorServiceFactory")) {
    GTEST_SKIP() << "the gated factories exist already: a repeated run";
  }
  {
    base::test::ScopedFeatureList features;
    features.InitWithFeatures({}, {commands::features::kPelvaCommands,
                                   tabs::features::kPelvaSharedPinnedTabs});
    RegisterPelvaKeyedServiceFactories();
    const std::vector<std::string> names = ProfileServiceNames();
    const std::vector<std::string> ungated(std::begin(kUngatedProfileServices),
                                           std::end(kUngatedProfileServices));
    EXPECT_THAT(Only(names, ungated), ElementsAreArray(ungated));
    EXPECT_THAT(names, Not(Contains("AcceleratorServiceFactory")));
    EXPECT_THAT(names, Not(Contains("SharedPinnedTabService")));
    // Keyed by the profile's key, not the profile.
    EXPECT_THAT(Names(*SimpleDependencyManager::GetInstance()),
                Contains("AdBlockSubscriptionDownloadManager"));
  }

  RegisterPelvaKeyedServiceFactories();
  const std::vector<std::string> names = ProfileServiceNames();
  EXPECT_THAT(names, Contains("AcceleratorServiceFactory"));
  EXPECT_THAT(names, Contains("SharedPinnedTabService"));

  const std::vector<std::string> simple_names =
      Names(*SimpleDependencyManager::GetInstance());
  RegisterPelvaKeyedServiceFactories();
  EXPECT_EQ(ProfileServiceNames(), names);
  EXPECT_EQ(Names(*SimpleDependencyManager::GetInstance()), simple_names);
}

}  // namespace
