// The filter-list service's update components over the platform's update
// service with a recording update client: registration, the files each
// installed version brings, and what a missing file or key does.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/callback_helpers.h"
#include "base/functional/bind.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "components/component_updater/component_updater_paths.h"
#include "components/component_updater/crx_update_service.h"
#include "components/update_client/configurator.h"
#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"
#include "components/pelva_component_updater/browser/test_update_client.h"
#include "components/pelva_palisar/browser/ad_block_component_filters_provider.h"
#include "components/pelva_palisar/browser/ad_block_component_installer.h"
#include "components/pelva_palisar/browser/ad_block_filter_list_catalog_provider.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/prefs/testing_pref_service.h"
#include "gtest/gtest.h"

namespace pelva_palisar {
namespace {

using blink::mojom::ResourceType;

// A catalog entry whose component id is the one its key gives.
FilterListCatalogEntry ListEntry() {
  // Borrows the id and key of the catalog component, which belong together, so that registration
  // accepts the entry.
  FilterListCatalogEntry entry;
  entry.uuid = "test-list";
  entry.title = "Test list";
  entry.component_id = kAdBlockFilterListCatalogComponentId;
  entry.base64_public_key = kAdBlockFilterListCatalogComponentBase64PublicKey;
  return entry;
}

class AdBlockComponentTest : public testing::Test {
 protected:
  AdBlockComponentTest() {
    CHECK(temp_dir_.CreateUniqueTempDir());
    // Points the user component directory at the temporary one before the update service exists,
    // so the service finds what Install() lays out and leaves the real profile alone.
    path_override_.emplace(component_updater::DIR_COMPONENT_USER,
                           temp_dir_.GetPath());
    client_ = base::MakeRefCounted<pelva_component_updater::TestUpdateClient>();
    update_client::Configurator::Params params;
    // Puts the service's own first check a day away, so the calls that the client records come
    // from on-demand requests.
    params.initial_delay = base::Days(1);
    cus_ = std::make_unique<component_updater::CrxUpdateService>(
        base::MakeRefCounted<update_client::Configurator>(params), client_);
    pelva_component_updater::GetOnDemandUpdateService()
        ->SetOnDemandUpdateService(&cus_->GetOnDemandUpdater());
    RegisterPrefsForAdBlockService(local_state_.registry());
  }

  // Puts `version` of component `id` in place with `files` (name, text).
  base::FilePath Install(
      const std::string& id,
      const std::string& version,
      const std::vector<std::pair<std::string, std::string>>& files) {
    // Follows the layout of directory, component id, version. Install("list", "1.0.0", {}) makes
    // list/1.0.0 with a manifest.json that holds the same version and nothing else.
    const base::FilePath dir =
        temp_dir_.GetPath().AppendASCII(id).AppendASCII(version);
    CHECK(base::CreateDirectory(dir));
    CHECK(base::WriteFile(dir.AppendASCII("manifest.json"),
                          "{\"name\": \"c\", \"version\": \"" + version +
                              "\"}"));
    for (const auto& [name, text] : files) {
      CHECK(base::WriteFile(dir.AppendASCII(name), text));
    }
    return dir;
  }

  // Members are destroyed in reverse order: the path override is lifted before its directory is
  // deleted, and the task environment goes last.
  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  std::optional<base::ScopedPathOverride> path_override_;
  scoped_refptr<pelva_component_updater::TestUpdateClient> client_;
  std::unique_ptr<component_updater::CrxUpdateService> cus_;
  TestingPrefServiceSimple local_state_;
};

TEST_F(AdBlockComponentTest, RegistrationAsksOneForegroundUpdate) {
  // Constructing the provider with an update service is enough to register its component; the
  // request follows once the posted tasks have run.
  AdBlockComponentFiltersProvider provider(cus_.get(), ListEntry(), true);
  task_environment_.RunUntilIdle();
  ASSERT_EQ(client_->calls().size(), 1u);
  EXPECT_EQ(client_->calls()[0].ids,
            std::vector<std::string>{kAdBlockFilterListCatalogComponentId});
  EXPECT_TRUE(client_->calls()[0].is_foreground);
  EXPECT_FALSE(provider.IsInitialized()) << "nothing installed yet";
}

TEST_F(AdBlockComponentTest, InstalledListsAndResourcesReachTheEngines) {
  std::string redirects;
  if (!base::ReadFileToString(base::FilePath(TESSAL_TEST_DATA_DIR)
                                  .AppendASCII("resources/redirects.json"),
                              &redirects)) {
    // The redirect half of the test needs the real resource file, so without it the test is
    // skipped rather than failed.
    GTEST_SKIP() << "resources/redirects.json not in " << TESSAL_TEST_DATA_DIR;
  }
  // Both components are on disk before the service is created, so registration finds an installed
  // version and needs no download.
  Install(kAdBlockResourceComponentId, "1.0.0", {{kResourcesFile, redirects}});
  // The first rule is a plain block. The second names noop.js, which can become a redirect only if
  // the resources from redirects.json have arrived too.
  Install(kAdBlockFilterListCatalogComponentId, "1.0.0",
          {{kListFile, "||listed.com^\n||ads.com^$redirect=noop.js\n"}});
  AdBlockService service(
      &local_state_, "en-US", cus_.get(),
      base::ThreadPool::CreateSequencedTaskRunner(
          {base::MayBlock(), base::TaskPriority::USER_BLOCKING,
           base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN}),
      AdBlockSubscriptionDownloadManager::DownloadManagerGetter(),
      base::FilePath());
  // The list comes as a catalog list of the default engine; its component
  // id is the catalog's here, whose files the test laid out.
  AdBlockComponentFiltersProvider list(nullptr, ListEntry(), true);
  task_environment_.RunUntilIdle();
  // This provider was given no update service, so nothing will report a directory to it; the test
  // hands over the installed one itself.
  list.OnComponentReady(temp_dir_.GetPath()
                            .AppendASCII(kAdBlockFilterListCatalogComponentId)
                            .AppendASCII("1.0.0"));
  task_environment_.RunUntilIdle();

  auto check = [&](const char* url) {
    std::optional<RequestMatchResult> result;
    // The request is matched on the service's own task runner. The task holds raw pointers to
    // locals, which is fine because RunUntilIdle() below finishes it before the lambda returns,
    // and also fills `result` before it is read.
    service.GetTaskRunner()->PostTask(
        FROM_HERE, base::BindOnce(
                       [](AdBlockService* service, GURL url,
                          std::optional<RequestMatchResult>* result) {
                         *result = service->ShouldStartRequest(
                             url, ResourceType::kScript, "page.com", false,
                             false, false, false);
                       },
                       &service, GURL(url), &result));
    task_environment_.RunUntilIdle();
    return *result;
  };
  EXPECT_TRUE(check("https://listed.com/a.js").matched);
  // The redirect is the resource's content itself, as a data URL, and not the name noop.js from
  // the rule.
  std::optional<std::string> redirect = check("https://ads.com/a.js").redirect;
  ASSERT_TRUE(redirect);
  EXPECT_TRUE(redirect->starts_with("data:application/javascript;base64,"))
      << *redirect;
}

TEST_F(AdBlockComponentTest, ANewVersionDeletesTheOldDirectory) {
  const base::FilePath v1 = Install("list", "1.0.0", {{kListFile, "a"}});
  const base::FilePath v2 = Install("list", "2.0.0", {{kListFile, "b"}});
  AdBlockComponentFiltersProvider provider(nullptr, ListEntry(), true);
  // The provider takes its directory from the path it is given, so the name "list" need not match
  // the entry's component id. The order counts: the later directory replaces the earlier one,
  // which is then deleted by a posted task.
  provider.OnComponentReady(v1);
  provider.OnComponentReady(v2);
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(base::PathExists(v1));
  EXPECT_TRUE(base::PathExists(v2));
}

TEST_F(AdBlockComponentTest, AMissingListAddsAnEmptyListAndLogs) {
  // The version is installed with its manifest but without the list file.
  const base::FilePath dir = Install("list", "1.0.0", {});
  AdBlockComponentFiltersProvider provider(nullptr, ListEntry(), true);
  provider.OnComponentReady(dir);
  // Capture has to begin before the load, since the message is logged while the tasks run.
  base::test::ScopedLogCapture log;
  bool answered = false;
  // Loading works in two steps: the provider answers with a callback, and running that on a
  // builder adds the list. An empty error shows that the missing file became an empty list and did
  // not make the set fail.
  provider.LoadFilterSet(base::BindOnce(
      [](bool* answered, FilterSetCallback callback) {
        FilterSetBuilder set;
        std::move(callback).Run(&set);
        *answered = set.error().empty();
      },
      &answered));
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(answered);
  EXPECT_TRUE(log.Contains("GetDATFileData: the dat file is not found. "));
}

TEST_F(AdBlockComponentTest, CatalogLoadsAnswerOnlyAfterArrival) {
  AdBlockFilterListCatalogProvider provider(nullptr);
  std::optional<std::string> catalog;
  auto load = [&] {
    provider.LoadFilterListCatalog(base::BindOnce(
        [](std::optional<std::string>* out, const std::string& text) {
          *out = text;
        },
        &catalog));
    // Draining the tasks gives a wrong early answer the chance to show up, so the check for no
    // catalog means something.
    task_environment_.RunUntilIdle();
  };
  load();
  EXPECT_FALSE(catalog) << "never answers before the component";
  provider.OnComponentReady(
      Install("catalog", "1.0.0", {{kListCatalogFile, "[]"}}));
  task_environment_.RunUntilIdle();
  // Asks again after the arrival. The test does not check whether the first request was answered
  // by then.
  load();
  EXPECT_EQ(catalog, "[]");
}

TEST_F(AdBlockComponentTest, NoServiceOrABadKeyRegistersNothing) {
  bool ready = false;
  auto on_ready = base::BindRepeating(
      [](bool* ready, const base::FilePath&) { *ready = true; }, &ready);
  // Without an update service the call has to return quietly, and `on_ready` must not run.
  RegisterAdBlockFiltersComponent(nullptr, kAdBlockResourceComponentBase64PublicKey,
                                  kAdBlockResourceComponentId, "x", on_ready);
  // Starts after the first call, so the message checked below can come only from the bad key.
  base::test::ScopedLogCapture log;
  // The space and the exclamation mark are outside the Base64 alphabet, so decoding fails before
  // anything is registered or requested.
  RegisterAdBlockFiltersComponent(cus_.get(), "not base64!",
                                  kAdBlockResourceComponentId, "x", on_ready);
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(ready);
  EXPECT_TRUE(cus_->GetComponentIDs().empty());
  EXPECT_TRUE(client_->calls().empty());
  EXPECT_TRUE(log.Contains("not valid Base64"));
}

TEST(AdBlockComponentInstallerPolicyTest, AnswersThePlatform) {
  AdBlockComponentInstallerPolicy policy("key", "abcd", "Name",
                                         base::DoNothing());
  // An empty manifest and path are accepted, so this step does not reject a version that lacks its
  // files; a missing list shows up only when it is loaded.
  EXPECT_TRUE(policy.VerifyInstallation({}, base::FilePath()));
  EXPECT_TRUE(policy.SupportsGroupPolicyEnabledComponentUpdates());
  EXPECT_FALSE(policy.RequiresNetworkEncryption());
  // The install directory is the component id, the same name that Install() uses for its folders.
  EXPECT_EQ(policy.GetRelativeInstallDir(), base::FilePath("abcd"));
  EXPECT_EQ(policy.GetName(), "Name");
  std::vector<uint8_t> hash;
  policy.GetHash(&hash);
  // Only the length is checked: 32 bytes, the size of a SHA-256 digest.
  EXPECT_EQ(hash.size(), 32u);
  EXPECT_TRUE(policy.GetInstallerAttributes().empty());
}

}  // namespace
}  // namespace pelva_palisar
