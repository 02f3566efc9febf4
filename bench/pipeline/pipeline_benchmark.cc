// The request pipeline's before-URL-request stage as a tab runs it: the
// system's callback list (query filter, ad-block check, static redirects)
// over EasyList + EasyPrivacy in a real ad-block service, CNAME uncloaking
// off. Each request of the shared corpus is timed from the stage's entry to
// its completion, both hops to the ad-block task runner included; records
// and URLs are built beforehand. A second benchmark times the bare hop: a
// trivial task on the ad-block runner and its reply; a third, the floor
// under it, two plain threads waking each other. Per-request median, p90
// and p99 are reported as counters.
//
//   taskset -c 13 build/bench/pipeline_benchmark --benchmark_repetitions=5
//   taskset -c 13,14 build/bench/pipeline_benchmark --benchmark_repetitions=5
//
// Where the time goes (15-core VM, Release): the engine's check is ~5 µs
// and the UI thread's share a few more; the rest is the two thread
// wake-ups. On one core the kernel's two-thread round trip alone is 8.5-9 µs
// median, so the stage cannot get much under 25 µs there (measured 26-28,
// p90 ~37, p99 ~53; the idle threads' spin is off on one core). On two
// free cores a cross-core wake costs ~11 µs each way (round trip 23 µs);
// with the spin the bare hop is ~3.5 µs and the stage 14-16 µs (p90 ~23).
// The stage once stayed at 45-90 µs there: a spin that missed a post
// halved the next one, and once shorter than a wake-up it missed every
// time, on the UI thread and on each worker in turn, so both hops paid a
// wake per request (perf sched: ~1.2 wakes each way per request, now
// ~0.04). Spins are now sized by how long the wait really lasted, the
// pool's by its idle gap. On a loaded pair the spinner shares its core and
// the hop is back to the one-core figure; a longer fixed spin there made
// it 120 µs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/run_loop.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "bench/support/ad_block_bench_data.h"
#include "bench/support/shared_setup.h"
#include "browser/net/pelva_request_handler.h"
#include "browser/net/pelva_request_info.h"
#include "browser/net/test/ad_block_pipeline_test_support.h"
#include "browser/pelva_browser_hooks.h"
#include "chrome/test/base/testing_profile.h"
#include "components/pelva_palisar/core/common/features.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "net/base/isolation_info.h"
#include "net/base/net_errors.h"
#include "services/network/public/cpp/resource_request.h"
#include "third_party/blink/public/mojom/loader/resource_load_info.mojom-shared.h"
#include "url/origin.h"

namespace pelva {
namespace {

using bench::Quantile;
using Clock = std::chrono::steady_clock;

void ReportQuantiles(benchmark::State& state, std::vector<double> micros) {
  state.counters["median_us"] = Quantile(micros, 0.5);
  state.counters["p90_us"] = Quantile(micros, 0.9);
  state.counters["p99_us"] = Quantile(micros, 0.99);
}

double MicrosBetween(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::micro>(end - start).count();
}

// A tab with the lists installed and the system's handler; built once, null
// without the shared data.
class Setup {
 public:
  friend Setup* bench::GetSharedSetupOrSkip<Setup>(benchmark::State&);

  struct Outcome {
    double micros = 0;
    bool blocked = false;
  };

  // One request through the stage, from entry to completion.
  Outcome Replay(const network::ResourceRequest& request) {
    std::shared_ptr<PelvaRequestInfo> ctx = PelvaRequestInfo::MakeRequestInfo(
        request, frame_tree_node_id_, ++last_request_identifier_, &profile_,
        nullptr);
    GURL new_url;
    Clock::time_point end;
    base::RunLoop loop;
    net::CompletionOnceCallback done = base::BindOnce(
        [](Clock::time_point* end, base::RepeatingClosure quit, int) {
          *end = Clock::now();
          quit.Run();
        },
        &end, loop.QuitClosure());

    const Clock::time_point start = Clock::now();
    if (handler_->OnBeforeURLRequest(ctx, std::move(done), &new_url) ==
        net::ERR_IO_PENDING) {
      loop.Run();
    } else {
      end = Clock::now();
    }
    handler_->OnURLRequestDestroyed(ctx);
    // What the stage left behind runs now, outside the next one's time.
    task_environment_.RunUntilIdle();
    return {MicrosBetween(start, end),
            ctx->blocked_by == BlockedBy::kAdBlocked};
  }

  // A trivial task on the ad-block runner, until its reply runs here.
  double RoundTrip() {
    Clock::time_point end;
    base::RunLoop loop;
    const Clock::time_point start = Clock::now();
    browser_process_.ad_block_service()->GetTaskRunner()->PostTaskAndReply(
        FROM_HERE, base::DoNothing(),
        base::BindOnce(
            [](Clock::time_point* end, base::RepeatingClosure quit) {
              *end = Clock::now();
              quit.Run();
            },
            &end, loop.QuitClosure()));
    loop.Run();
    return MicrosBetween(start, end);
  }

  const std::vector<network::ResourceRequest>& requests() const {
    return requests_;
  }

 private:
  Setup() {
    features_.InitAndDisableFeature(
        pelva_palisar::features::kPelvaAdblockCnameUncloaking);
  }

  bool Init() {
    const base::FilePath data_dir(TESSAL_TEST_DATA_DIR);
    std::optional<bench::AdBlockBenchData> data =
        bench::ReadAdBlockBenchData(data_dir);
    if (!data) {
      return false;
    }
    browser_process_.SetLists(data->lists, "");
    std::string redirects;
    if (base::ReadFileToString(data_dir.AppendASCII("resources/redirects.json"),
                               &redirects)) {
      browser_process_.UseResources(std::move(redirects));
    }

    contents_ = browser_process_.CreateTab(&profile_,
                                           GURL("https://daily-ledger.test/"));
    frame_tree_node_id_ =
        contents_->GetPrimaryMainFrame()->GetFrameTreeNodeId();
    handler_ = std::make_unique<PelvaRequestHandler>(
        browser_process_.vremming_session_tokens());

    for (const bench::CorpusRequest& record : data->requests) {
      const GURL page(record.source_url);
      const url::Origin page_origin = url::Origin::Create(page);
      network::ResourceRequest request;
      request.method = "GET";
      request.url = record.url;
      request.initiator = page_origin;
      request.referrer = page;
      request.resource_type = static_cast<int32_t>(record.type);
      request.trusted_params.emplace().isolation_info =
          net::IsolationInfo::Create(net::IsolationInfo::RequestType::kOther,
                                     page_origin, page_origin);
      requests_.push_back(std::move(request));
    }
    // One pass warms the engines' caches and the tab's blocked-URL sets.
    for (const network::ResourceRequest& request : requests_) {
      Replay(request);
    }
    return !requests_.empty();
  }

  base::test::ScopedFeatureList features_;
  base::test::TaskEnvironment task_environment_;
  test::AdBlockPipelineBrowserProcess browser_process_{&task_environment_};
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
  std::unique_ptr<PelvaRequestHandler> handler_;
  int frame_tree_node_id_ = -1;
  uint64_t last_request_identifier_ = 0;
  std::vector<network::ResourceRequest> requests_;
};

void BM_BeforeURLRequestStage(benchmark::State& state) {
  Setup* setup = bench::GetSharedSetupOrSkip<Setup>(state);
  if (!setup) {
    return;
  }
  std::vector<double> micros;
  int blocked = 0;
  for (auto _ : state) {
    blocked = 0;
    for (const network::ResourceRequest& request : setup->requests()) {
      const Setup::Outcome outcome = setup->Replay(request);
      micros.push_back(outcome.micros);
      blocked += outcome.blocked;
    }
  }
  ReportQuantiles(state, std::move(micros));
  state.counters["requests"] = setup->requests().size();
  state.counters["blocked"] = blocked;
}
BENCHMARK(BM_BeforeURLRequestStage)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_AdBlockRunnerRoundTrip(benchmark::State& state) {
  Setup* setup = bench::GetSharedSetupOrSkip<Setup>(state);
  if (!setup) {
    return;
  }
  std::vector<double> micros;
  for (auto _ : state) {
    micros.push_back(setup->RoundTrip());
  }
  ReportQuantiles(state, std::move(micros));
}
BENCHMARK(BM_AdBlockRunnerRoundTrip)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The floor under both hops: two plain threads handing a turn back and
// forth through a mutex and condition variable, the kernel's wake-up and
// switch each way and nothing of ours.
void BM_TwoThreadRoundTrip(benchmark::State& state) {
  std::mutex mutex;
  std::condition_variable cv;
  int turn = 0;  // Odd: the partner's.
  bool stop = false;
  // Each side wakes the other after releasing the mutex, as our queues do.
  std::thread partner([&] {
    while (true) {
      {
        std::unique_lock<std::mutex> lock(mutex);
        cv.wait(lock, [&] { return stop || turn % 2 == 1; });
        if (stop) {
          return;
        }
        ++turn;
      }
      cv.notify_all();
    }
  });
  std::vector<double> micros;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    {
      std::lock_guard<std::mutex> lock(mutex);
      ++turn;
    }
    cv.notify_all();
    {
      std::unique_lock<std::mutex> lock(mutex);
      cv.wait(lock, [&] { return turn % 2 == 0; });
    }
    micros.push_back(MicrosBetween(start, Clock::now()));
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    stop = true;
  }
  cv.notify_all();
  partner.join();
  ReportQuantiles(state, std::move(micros));
}
BENCHMARK(BM_TwoThreadRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace pelva

int main(int argc, char** argv) {
  InstallPelvaBrowserHooks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
