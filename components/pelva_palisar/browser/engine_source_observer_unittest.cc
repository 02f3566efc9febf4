// The rebuild pipeline: when an engine is rebuilt, from which lists, and
// that an older filled set never replaces a newer one.

#include "components/pelva_palisar/browser/engine_source_observer.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/thread_pool.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/task_environment.h"
#include "components/pelva_palisar/browser/ad_block_engine.h"
#include "components/pelva_palisar/browser/ad_block_filters_provider_manager.h"
#include "components/pelva_palisar/browser/ad_block_resource_provider.h"
#include "gtest/gtest.h"

namespace pelva_palisar {
namespace {

using blink::mojom::ResourceType;

// A provider with a settable list. By default it answers a load inside the call; in manual mode it
// stores each load, so a test can choose the order in which overlapping loads finish.
class ListProvider : public AdBlockFiltersProvider {
 public:
  explicit ListProvider(std::string list, bool initialized = true)
      : AdBlockFiltersProvider(/*is_default_engine=*/true),
        list_(std::move(list)),
        initialized_(initialized) {}

  void SetList(std::string list) {
    // Stored before notifying, because an observer may call LoadFilterSet from within the
    // notification.
    list_ = std::move(list);
    NotifyObservers(true);
  }
  void set_manual(bool manual) { manual_ = manual; }
  size_t loads() const { return loads_; }
  size_t waiting() const { return waiting_.size(); }
  // Entries stay in waiting_ after they are answered, so indexes keep meaning the order of the
  // requests. The callback is moved out and run, so each index can be answered once only.
  void Answer(size_t index) {
    std::move(waiting_[index].first)
        .Run(AddListCallback(waiting_[index].second, 0));
  }

  void LoadFilterSet(FilterSetLoadedCallback callback) override {
    ++loads_;
    if (manual_) {
      // Keeps the list as it was at the time of the request; a later SetList does not alter what
      // this load delivers.
      waiting_.emplace_back(std::move(callback), list_);
    } else {
      std::move(callback).Run(AddListCallback(list_, 0));
    }
  }
  std::string GetNameForDebugging() override { return "ListProvider"; }
  bool IsInitialized() const override { return initialized_; }

 private:
  std::string list_;
  const bool initialized_;
  bool manual_ = false;
  size_t loads_ = 0;
  std::vector<std::pair<FilterSetLoadedCallback, std::string>> waiting_;
};

// Answers loads synchronously, which makes the observer's OnResourcesLoaded run while it is still
// inside LoadResources. Publish both changes the answer for later loads and notifies the
// observers.
class TestResourceProvider : public AdBlockResourceProvider {
 public:
  void LoadResources(ResourcesLoadedCallback callback) override {
    std::move(callback).Run(resources_);
  }
  void Publish(std::string resources) {
    resources_ = std::move(resources);
    NotifyResourcesLoaded(resources_);
  }

 private:
  std::string resources_ = "[]";
};

constexpr char kNoopResources[] =
    R"([{"name":"noop.js","aliases":[],"kind":{"mime":"application/javascript"},)"
    R"("content":"YQ=="}])";

// Runs a real engine on a thread-pool sequence, with the observer on the test's main thread and
// the process-wide provider manager between them. Providers are created by each test, before
// StartObserver when the first load should see them.
class EngineSourceObserverTest : public testing::Test {
 protected:
  EngineSourceObserverTest()
      : runner_(base::ThreadPool::CreateSequencedTaskRunner(
            {base::MayBlock(), base::TaskPriority::USER_BLOCKING,
             base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN})),
        engine_(new AdBlockEngine(/*is_default_engine=*/true),
                base::OnTaskRunnerDeleter(runner_)) {}
  ~EngineSourceObserverTest() override {
    // The observer goes first because it holds a raw pointer to the engine. Resetting the engine
    // only posts its deletion to runner_, so the tasks are run to the end afterwards.
    observer_.reset();
    engine_.reset();
    task_environment_.RunUntilIdle();
  }

  void StartObserver() {
    observer_ = std::make_unique<EngineSourceObserver>(
        engine_.get(), AdBlockFiltersProviderManager::GetInstance(),
        &resources_, runner_);
    // Lets the first load pass through all its thread hops before the test goes on; with a manual
    // provider it stops at the unanswered load.
    task_environment_.RunUntilIdle();
  }

  // Asks the engine on its own sequence. The raw pointers handed to the task, including the one to
  // the local result, stay valid because RunUntilIdle returns only after the task has run.
  RequestMatchResult Check(const std::string& url) {
    std::optional<RequestMatchResult> result;
    runner_->PostTask(FROM_HERE,
                      base::BindOnce(
                          [](AdBlockEngine* engine, GURL url,
                             std::optional<RequestMatchResult>* result) {
                            *result = engine->ShouldStartRequest(
                                url, ResourceType::kScript, "page.com", false,
                                false, false);
                          },
                          engine_.get(), GURL(url), &result));
    task_environment_.RunUntilIdle();
    return *result;
  }
  bool Blocked(const std::string& url) { return Check(url).matched; }
  // Reads the number of rebuilds from the default engine's build histogram. Counts are summed over
  // the buckets, since two builds may be recorded in different ones.
  size_t Builds() const {
    size_t builds = 0;
    for (const base::Bucket& bucket :
         histograms_.GetAllSamples(kMakeEngineWithRulesDefaultHistogram)) {
      builds += bucket.count;
    }
    return builds;
  }

  // Declared first, so it exists before the constructor creates runner_ on the thread pool and is
  // destroyed after the other members.
  base::test::TaskEnvironment task_environment_;
  base::HistogramTester histograms_;
  TestResourceProvider resources_;
  scoped_refptr<base::SequencedTaskRunner> runner_;
  std::unique_ptr<AdBlockEngine, base::OnTaskRunnerDeleter> engine_;
  std::unique_ptr<EngineSourceObserver> observer_;
};

// With no provider registered the manager still answers inside the call, with a callback that can
// be run on a set. The observer therefore gets its first build even when there are no lists.
TEST_F(EngineSourceObserverTest, NoProvidersAnswerAtOnceWithNothing) {
  bool answered = false;
  AdBlockFiltersProviderManager::GetInstance()->LoadFilterSetForEngine(
      /*is_default_engine=*/true,
      base::BindOnce(
          [](bool* answered, FilterSetCallback callback) {
            FilterSetBuilder set;
            std::move(callback).Run(&set);
            *answered = true;
          },
          &answered));
  EXPECT_TRUE(answered);
  StartObserver();
  histograms_.ExpectTotalCount(kMakeEngineWithRulesDefaultHistogram, 1);
}

// An uninitialized provider does not hold back the observer's first load, but it does hold back
// the rebuild for another provider's change. The held change is not lost: the rebuild after the
// removal reads the current list of the remaining provider.
TEST_F(EngineSourceObserverTest, UninitializedProviderBlocksOnlyChanges) {
  ListProvider ready("||ready.com^\n");
  auto waiting = std::make_unique<ListProvider>("||waiting.com^\n",
                                                /*initialized=*/false);
  StartObserver();
  EXPECT_EQ(Builds(), 1u) << "the first load runs";
  EXPECT_TRUE(Blocked("https://ready.com/a.js"));

  ready.SetList("||ready.com^\n||more.com^\n");
  task_environment_.RunUntilIdle();
  EXPECT_EQ(Builds(), 1u) << "a change waits for every provider";
  EXPECT_FALSE(Blocked("https://more.com/a.js"));

  waiting.reset();  // A removal rebuilds at once.
  task_environment_.RunUntilIdle();
  EXPECT_EQ(Builds(), 2u);
  EXPECT_TRUE(Blocked("https://more.com/a.js"));
}

TEST_F(EngineSourceObserverTest, ADoubleAddKeepsOneEntry) {
  ListProvider provider("||a.com^\n");
  // Construction has already registered the provider. If this added a second entry, the single
  // load of the observer would reach the provider twice.
  AdBlockFiltersProviderManager::GetInstance()->AddProvider(&provider, true);
  StartObserver();
  EXPECT_EQ(provider.loads(), 1u);
}

class NewestSetTest : public EngineSourceObserverTest,
                      public testing::WithParamInterface<bool> {};

// Request 0 carries the initial list, 1 the older and 2 the newer one. The parameter picks the
// order 1, 2 or 2, 1; in the second case the older set is filled last and has to be dropped by its
// load number.
TEST_P(NewestSetTest, OnlyTheNewerSetReachesTheEngine) {
  const bool reverse = GetParam();
  ListProvider provider("||initial.com^\n");
  provider.set_manual(true);
  StartObserver();
  provider.Answer(0);
  task_environment_.RunUntilIdle();
  ASSERT_TRUE(Blocked("https://initial.com/a.js"));

  provider.SetList("||older.com^\n");
  provider.SetList("||newer.com^\n");
  task_environment_.RunUntilIdle();
  // Both changes must have been requested, and neither answered, for the two loads to overlap.
  ASSERT_EQ(provider.waiting(), 3u);
  provider.Answer(reverse ? 2 : 1);
  task_environment_.RunUntilIdle();
  provider.Answer(reverse ? 1 : 2);
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(Blocked("https://newer.com/a.js")) << "reverse " << reverse;
  EXPECT_FALSE(Blocked("https://older.com/a.js")) << "reverse " << reverse;
}

INSTANTIATE_TEST_SUITE_P(All, NewestSetTest, testing::Bool());

// The rule names a resource that is not there at first, so no redirect is given. Publishing it
// makes the same rule redirect while the build count stays at 1, which shows that the filter set
// was not loaded again.
TEST_F(EngineSourceObserverTest, NewResourcesAloneOnlySwapResources) {
  ListProvider provider("||ads.com^$redirect=noop.js\n");
  StartObserver();
  EXPECT_EQ(Check("https://ads.com/a.js").redirect, std::nullopt);
  resources_.Publish(kNoopResources);
  task_environment_.RunUntilIdle();
  EXPECT_EQ(Builds(), 1u);
  EXPECT_EQ(Check("https://ads.com/a.js").redirect,
            "data:application/javascript;base64,YQ==");
}

TEST_F(EngineSourceObserverTest, ANotificationForTheOtherEngineIsIgnored) {
  ListProvider provider("||a.com^\n");
  StartObserver();
  // The observer serves the default engine, so OnChanged returns before it asks for a load; the
  // count stays at the one from the start.
  observer_->OnChanged(/*is_default_engine=*/false);
  task_environment_.RunUntilIdle();
  EXPECT_EQ(provider.loads(), 1u);
}

TEST(AdBlockDefaultResourceProviderTest, EmptyListBeforeTheComponent) {
  base::test::TaskEnvironment task_environment;
  AdBlockDefaultResourceProvider provider(nullptr);
  std::optional<std::string> resources;
  provider.LoadResources(base::BindOnce(
      [](std::optional<std::string>* out, const std::string& text) {
        *out = text;
      },
      &resources));
  // No tasks are run between the call and this check, so a posted answer would leave the optional
  // empty and fail here.
  EXPECT_EQ(resources, "[]") << "answered synchronously";
}

}  // namespace
}  // namespace pelva_palisar
