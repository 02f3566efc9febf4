// The filter-list service as the browser runs it: EasyList and EasyPrivacy
// installed as list components of the default engine, custom rules for the
// additional one, and the real ad-block task runner. Measures a list change
// until the rebuilt engine answers, the merged ShouldStartRequest over the
// shared request corpus (warm) and UrlCosmeticResources per distinct page;
// per-call medians are reported as counters.
//
//   build/bench/filter_list_service_benchmark

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "bench/support/ad_block_bench_data.h"
#include "bench/support/shared_setup.h"
#include "components/pelva_palisar/browser/ad_block_component_filters_provider.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/prefs/testing_pref_service.h"

namespace pelva_palisar {
namespace {

using blink::mojom::ResourceType;
using pelva::bench::AdBlockBenchData;
using pelva::bench::CorpusRequest;
using pelva::bench::Quantile;
using pelva::bench::ReadAdBlockBenchData;
using Clock = std::chrono::steady_clock;

// A corpus record made ready beforehand: the source URL is already cut down to its host, so the
// timed call parses no URL for it.
struct Request {
  GURL url;
  std::string source_host;
  ResourceType type;
};

// Runs `call` once per item on the ad-block task runner, timing each call.
template <typename Item, typename Call>
std::vector<double> TimeEach(const std::vector<Item>& items, Call call) {
  std::vector<double> micros;
  // Reserved up front so that the vector doesn't reallocate between two timed calls.
  micros.reserve(items.size());
  for (const Item& item : items) {
    const auto start = Clock::now();
    call(item);
    micros.push_back(
        std::chrono::duration<double, std::micro>(Clock::now() - start)
            .count());
  }
  return micros;
}

// The service with the lists installed; built once, null without the data.
class Setup {
 public:
  // The shared helper needs this access because Init() is private.
  friend Setup* pelva::bench::GetSharedSetupOrSkip<Setup>(benchmark::State&);

  // Runs `task` on the ad-block task runner and waits for it.
  void OnRunner(base::OnceClosure task) {
    // Waiting until idle is what lets callers pass raw pointers to their locals: the task has run,
    // and its results are written, before this returns.
    service_->GetTaskRunner()->PostTask(FROM_HERE, std::move(task));
    task_environment_.RunUntilIdle();
  }

  // A change of the list component, until the rebuilt engine answers.
  void Rebuild() {
    // The same directory with unchanged contents is announced each time. The wait covers whatever
    // work that sets off, so the caller's time includes the rebuild on the other threads.
    list_provider_->OnComponentReady(list_dir_);
    task_environment_.RunUntilIdle();
  }

  AdBlockService* service() { return service_.get(); }
  const std::vector<Request>& requests() const { return requests_; }
  const std::vector<std::string>& pages() const { return pages_; }

 private:
  // Returns false if the data is missing or holds no requests. Once the data has been read, a
  // failing file operation aborts through CHECK instead, since that is a broken environment and
  // not an absent corpus.
  bool Init() {
    std::optional<AdBlockBenchData> data =
        ReadAdBlockBenchData(base::FilePath(TESSAL_TEST_DATA_DIR));
    if (!data) {
      return false;
    }
    CHECK(temp_dir_.CreateUniqueTempDir());
    list_dir_ = temp_dir_.GetPath().AppendASCII("1.0.0");
    CHECK(base::CreateDirectory(list_dir_));
    // The list file has to be in place before Rebuild() announces its directory.
    CHECK(base::WriteFile(list_dir_.AppendASCII(kListFile), data->lists));
    // Preferences must be registered before they are set, and the custom rules are set before the
    // service is made, so it finds them from the start.
    RegisterPrefsForAdBlockService(local_state_.registry());
    local_state_.SetString(kAdBlockCustomFilters,
                           "||custom-tracker.example^\nexample.com##.ad\n");
    service_ = std::make_unique<AdBlockService>(
        &local_state_, "en-US", nullptr,
        base::ThreadPool::CreateSequencedTaskRunner(
            {base::MayBlock(), base::TaskPriority::USER_BLOCKING,
             base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN}),
        AdBlockSubscriptionDownloadManager::DownloadManagerGetter(),
        base::FilePath());
    // Must exist before the first Rebuild(), which calls through this pointer.
    list_provider_ = std::make_unique<AdBlockComponentFiltersProvider>(
        nullptr, FilterListCatalogEntry(), /*is_default_engine=*/true);
    Rebuild();

    // Many requests share a source URL, and the set keeps one of each, in sorted order: three
    // requests from two pages leave two entries.
    std::set<std::string> pages;
    for (const CorpusRequest& request : data->requests) {
      requests_.push_back(
          {request.url, GURL(request.source_url).host(), request.type});
      pages.insert(request.source_url);
    }
    pages_.assign(pages.begin(), pages.end());
    return !requests_.empty();
  }

  // Members are destroyed in reverse order, so the order here matters. The task environment comes
  // first and outlives everything that posts tasks, and the preferences outlive the service, which
  // was given a pointer to them.
  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  base::FilePath list_dir_;
  TestingPrefServiceSimple local_state_;
  std::unique_ptr<AdBlockService> service_;
  std::unique_ptr<AdBlockComponentFiltersProvider> list_provider_;
  std::vector<Request> requests_;
  std::vector<std::string> pages_;
};

void BM_ChangeToRebuiltEngine(benchmark::State& state) {
  Setup* setup = pelva::bench::GetSharedSetupOrSkip<Setup>(state);
  if (!setup) {
    return;
  }
  // The setup is shared and already has its lists installed, so even the first iteration measures
  // a replacement and not a first load.
  for (auto _ : state) {
    setup->Rebuild();
  }
}
// The rebuild runs on other threads, so CPU time of this thread would leave most of it out. Wall
// time covers the wait.
BENCHMARK(BM_ChangeToRebuiltEngine)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShouldStartRequest(benchmark::State& state) {
  Setup* setup = pelva::bench::GetSharedSetupOrSkip<Setup>(state);
  if (!setup) {
    return;
  }
  std::vector<double> micros;
  for (auto _ : state) {
    // The whole corpus goes over as one task. The hop to the runner is paid once per iteration and
    // stays out of the per-call times, which are taken inside the task.
    setup->OnRunner(base::BindOnce(
        [](AdBlockService* service, const std::vector<Request>* requests,
           std::vector<double>* micros) {
          *micros = TimeEach(*requests, [service](const Request& r) {
            RequestMatchResult result = service->ShouldStartRequest(
                r.url, r.type, r.source_host, false, false, false, false);
            benchmark::DoNotOptimize(result);
          });
        },
        setup->service(), &setup->requests(), &micros));
  }
  // Each iteration replaces the vector, so the median is that of the last pass over the corpus.
  // The iteration time reported beside it covers a full pass and the hop.
  state.counters["median_us"] = Quantile(micros, 0.5);
  state.counters["requests"] = setup->requests().size();
}
BENCHMARK(BM_ShouldStartRequest)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UrlCosmeticResources(benchmark::State& state) {
  Setup* setup = pelva::bench::GetSharedSetupOrSkip<Setup>(state);
  if (!setup) {
    return;
  }
  std::vector<double> micros;
  for (auto _ : state) {
    setup->OnRunner(base::BindOnce(
        [](AdBlockService* service, const std::vector<std::string>* pages,
           std::vector<double>* micros) {
          *micros = TimeEach(*pages, [service](const std::string& page) {
            // The dictionary is local to the timed call, so freeing it counts towards the page's
            // time along with building it.
            base::Value::Dict resources =
                service->UrlCosmeticResources(page, false);
            benchmark::DoNotOptimize(resources);
          });
        },
        setup->service(), &setup->pages(), &micros));
  }
  // As with the requests, this is the median of the last pass, here with one sample per distinct
  // page.
  state.counters["median_us"] = Quantile(micros, 0.5);
  state.counters["pages"] = setup->pages().size();
}
BENCHMARK(BM_UrlCosmeticResources)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace pelva_palisar

BENCHMARK_MAIN();
