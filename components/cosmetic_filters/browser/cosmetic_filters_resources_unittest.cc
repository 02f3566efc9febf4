/*
 * Exercises the cosmetic-filter interface end to end: calls go through a mojo remote to an
 * implementation on the ad-block service's task runner, which asks real engines. The fixture loads
 * one list as the user's filters and another into the default engine. Their answers can be told
 * apart, as the first shows up under force_hide_selectors and the second under hide_selectors.
 * Asynchronous calls need the task environment to run before the reply is examined; the
 * synchronous form does not.
 */
#include "components/cosmetic_filters/browser/cosmetic_filters_resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/files/file_path.h"
#include "base/json/json_reader.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "components/pelva_palisar/browser/ad_block_filters_provider.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/prefs/testing_pref_service.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/bindings/self_owned_receiver.h"

namespace cosmetic_filters {
namespace {

using pelva_palisar::AdBlockService;

// The default engine's list.
class DefaultListProvider : public pelva_palisar::AdBlockFiltersProvider {
 public:
  explicit DefaultListProvider(std::string list)
      : AdBlockFiltersProvider(/*is_default_engine=*/true),
        list_(std::move(list)) {}
  // Answers at once from the fixed text, so loading waits for no file or download.
  void LoadFilterSet(pelva_palisar::FilterSetLoadedCallback callback) override {
    std::move(callback).Run(pelva_palisar::AddListCallback(list_, 0));
  }
  std::string GetNameForDebugging() override { return "DefaultListProvider"; }
  bool IsInitialized() const override { return true; }

 private:
  const std::string list_;
};

// The service's additional engine holds the user's filters; a connection
// is served on the service's task runner, as the browser client binds it.
class CosmeticFiltersResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The preferences have to be registered before one of them can be set.
    RegisterPrefsForAdBlockService(local_state_.registry());
    // Two generic rules and one for a single site: "##.ad-banner" hides a class, "###sponsor"
    // hides the id "sponsor", and the last hides ".promo" on b.example only.
    local_state_.SetString(kAdBlockCustomFilters,
                           "##.ad-banner\n###sponsor\nb.example##.promo");
    // Both rules are tied to b.example, so the default engine adds nothing to the generic class
    // and id answers. One uses :has() and the other is plain, for the aggressive-blocking test.
    default_list_ = std::make_unique<DefaultListProvider>(
        "b.example##div:has(.ad)\nb.example##.plain");
    service_ = std::make_unique<AdBlockService>(
        &local_state_, "en-US", nullptr,
        base::ThreadPool::CreateSequencedTaskRunner({base::MayBlock()}),
        pelva_palisar::AdBlockSubscriptionDownloadManager::
            DownloadManagerGetter(),
        base::FilePath());
    // Lets the tasks posted during construction finish before a test asks for selectors.
    task_environment_.RunUntilIdle();
    // The receiver is bound on the service's task runner, so calls arrive on the sequence where
    // the engines live.
    service_->GetTaskRunner()->PostTask(
        FROM_HERE,
        base::BindOnce(
            [](AdBlockService* service,
               mojo::PendingReceiver<mojom::CosmeticFiltersResources>
                   receiver) {
              mojo::MakeSelfOwnedReceiver(
                  std::make_unique<CosmeticFiltersResourcesImpl>(service),
                  std::move(receiver));
            },
            service_.get(), remote_.BindNewPipeAndPassReceiver()));
  }
  void TearDown() override {
    // Order matters: closing the pipe makes the self-owned receiver delete the implementation,
    // which holds a plain pointer to the service. Running the tasks completes that before the
    // service goes, and the second run finishes what its destruction posts.
    remote_.reset();
    task_environment_.RunUntilIdle();
    service_.reset();
    task_environment_.RunUntilIdle();
  }

  // Declared first, so that it exists before the members that post tasks and is destroyed after
  // them.
  base::test::TaskEnvironment task_environment_;
  TestingPrefServiceSimple local_state_;
  std::unique_ptr<DefaultListProvider> default_list_;
  std::unique_ptr<AdBlockService> service_;
  mojo::Remote<mojom::CosmeticFiltersResources> remote_;
};

TEST_F(CosmeticFiltersResourcesTest, ClassesAndIdsAreAnsweredFromTheService) {
  // Entries that are not text are skipped and a missing list counts as empty. An empty object
  // still reaches the service and returns both lists empty, whereas an array or broken JSON gives
  // a bare {}.
  struct Case {
    const char* input;
    const char* reply;
  } const kCases[] = {
      {R"({"classes":["ad-banner"],"ids":["sponsor"]})",
       R"({"force_hide_selectors":[".ad-banner","#sponsor"],
           "hide_selectors":[]})"},
      {R"({"classes":[1,"ad-banner",null],"ids":[{},"sponsor"]})",
       R"({"force_hide_selectors":[".ad-banner","#sponsor"],
           "hide_selectors":[]})"},
      {R"({"ids":["sponsor"]})",
       R"({"force_hide_selectors":["#sponsor"],"hide_selectors":[]})"},
      {"{}", R"({"force_hide_selectors":[],"hide_selectors":[]})"},
      {R"(["ad-banner"])", "{}"},
      {"not json", "{}"},
  };
  for (const Case& c : kCases) {
    // Optional, so that a reply that never came differs from the empty dictionary that two cases
    // expect.
    std::optional<base::Value::Dict> reply;
    remote_->HiddenClassIdSelectors(
        c.input, {},
        base::BindOnce(
            [](std::optional<base::Value::Dict>* out, base::Value::Dict dict) {
              *out = std::move(dict);
            },
            &reply));
    task_environment_.RunUntilIdle();
    ASSERT_TRUE(reply) << c.input;
    // Both sides are compared as parsed values, so the line breaks in the expected JSON do not
    // matter.
    EXPECT_EQ(*base::JSONReader::Read(c.reply), base::Value(std::move(*reply)))
        << c.input;
  }
}

TEST_F(CosmeticFiltersResourcesTest, APagesResourcesComeAsADictionary) {
  std::optional<base::Value> reply;
  remote_->UrlCosmeticResources(
      "https://b.example/", /*aggressive_blocking=*/false,
      base::BindOnce([](std::optional<base::Value>* out,
                        base::Value value) { *out = std::move(value); },
                     &reply));
  task_environment_.RunUntilIdle();
  ASSERT_TRUE(reply);
  ASSERT_TRUE(reply->is_dict());
  // The page's own rule is in the user's filters.
  const base::Value::List* force_hide =
      reply->GetDict().FindList("force_hide_selectors");
  ASSERT_TRUE(force_hide);
  EXPECT_TRUE(force_hide->contains(base::Value(".promo")));
  // A reply that failed validation would have closed the pipe.
  EXPECT_TRUE(remote_.is_connected());
}

TEST_F(CosmeticFiltersResourcesTest, OnlyAggressiveBlockingKeepsHasSelectors) {
  for (bool aggressive : {false, true}) {
    base::Value resources;
    // This overload blocks until the answer is in, so no tasks are run by hand.
    ASSERT_TRUE(remote_->UrlCosmeticResources("https://b.example/", aggressive,
                                              &resources));
    ASSERT_TRUE(resources.is_dict());
    const base::Value::List* hide =
        resources.GetDict().FindList("hide_selectors");
    ASSERT_TRUE(hide);
    // The plain selector is expected in both rounds, which shows that the list was loaded and that
    // a missing :has() selector is due to the mode alone.
    EXPECT_TRUE(hide->contains(base::Value(".plain"))) << aggressive;
    EXPECT_EQ(hide->contains(base::Value("div:has(.ad)")), aggressive);
  }
}

}  // namespace
}  // namespace cosmetic_filters
