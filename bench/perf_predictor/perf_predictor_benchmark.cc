// The savings predictor's per-request and per-page costs over the shared
// request corpus, page by page ("sourceUrl"): each block asks the registry
// built from the shipped entities list, each load adds its features, and
// each page ends with the estimate and a reset. URLs and load records are
// made before the timed region; each request is timed on its own so that
// the tail shows ("p99_us").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "components/pelva_perf_predictor/browser/bandwidth_savings_predictor.h"
#include "components/pelva_perf_predictor/browser/named_third_party_registry.h"
#include "components/pelva_perf_predictor/browser/test/corpus_pages.h"

namespace {

using pelva_perf_predictor::BandwidthSavingsPredictor;
using pelva_perf_predictor::NamedThirdPartyRegistry;
using pelva_perf_predictor::test::CorpusPage;
using pelva_perf_predictor::test::CorpusRequest;

const std::vector<CorpusPage>& Pages() {
  static const std::vector<CorpusPage>* pages = [] {
    const char* env = std::getenv("TESSAL_TEST_DATA_DIR");
    return new std::vector<CorpusPage>(
        pelva_perf_predictor::test::ReadCorpusPages(
            env && *env ? env : TESSAL_TEST_DATA_DIR));
  }();
  return *pages;
}

// The registry of the shipped list; null without the pack.
NamedThirdPartyRegistry* Registry() {
  static NamedThirdPartyRegistry* registry = []() -> NamedThirdPartyRegistry* {
    if (!pelva_perf_predictor::test::LoadShippedResources(
            TESSAL_FRAMEWORK_DIR)) {
      return nullptr;
    }
    auto* loaded = new NamedThirdPartyRegistry();
    loaded->OnMappingsLoaded(pelva_perf_predictor::ParseMappings(
        pelva_perf_predictor::IDR_PELVA_THIRD_PARTY_ENTITIES_JSON));
    return loaded;
  }();
  return registry;
}

bool Skip(benchmark::State& state) {
  if (Pages().empty()) {
    state.SkipWithError("no request corpus under TESSAL_TEST_DATA_DIR");
    return true;
  }
  if (!Registry()) {
    state.SkipWithError("no pelva_resources.pak in the framework");
    return true;
  }
  return false;
}

// Per-sample microseconds as the run's counters.
void Report(benchmark::State& state, std::vector<double>& samples) {
  double sum = 0;
  for (double sample : samples) {
    sum += sample;
  }
  state.counters["mean_us"] = sum / samples.size();
  const size_t p99 = static_cast<size_t>(0.99 * (samples.size() - 1));
  std::nth_element(samples.begin(), samples.begin() + p99, samples.end());
  state.counters["p99_us"] = samples[p99];
  state.counters["max_us"] = *std::max_element(samples.begin(), samples.end());
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Observe(BandwidthSavingsPredictor& predictor,
             const CorpusPage& page,
             const CorpusRequest& request) {
  if (request.blocked) {
    predictor.OnSubresourceBlocked(request.url);
  } else {
    predictor.OnResourceLoadComplete(page.url, request.load);
  }
}

// Replays every page, timing either each observed request (registry lookup
// included) or each page's closing estimate; the other runs untimed.
void Replay(benchmark::State& state, bool time_requests) {
  if (Skip(state)) {
    return;
  }
  BandwidthSavingsPredictor predictor(Registry());
  std::vector<double> samples;
  for (auto _ : state) {
    double total = 0;
    auto timed = [&](auto&& work) {
      const Clock::time_point start = Clock::now();
      work();
      const double seconds = Since(start);
      total += seconds;
      samples.push_back(seconds * 1e6);
    };
    for (const CorpusPage& page : Pages()) {
      for (const CorpusRequest& request : page.requests) {
        if (time_requests) {
          timed([&] { Observe(predictor, page, request); });
        } else {
          Observe(predictor, page, request);
        }
      }
      auto estimate = [&] {
        benchmark::DoNotOptimize(predictor.EstimateSavedBytes());
      };
      if (time_requests) {
        estimate();
      } else {
        timed(estimate);
      }
      predictor.Reset();
    }
    state.SetIterationTime(total);
  }
  Report(state, samples);
  state.SetItemsProcessed(static_cast<int64_t>(samples.size()));
}

void BM_ObservedRequest(benchmark::State& state) {
  Replay(state, /*time_requests=*/true);
}
BENCHMARK(BM_ObservedRequest)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EstimatePerPage(benchmark::State& state) {
  Replay(state, /*time_requests=*/false);
}
BENCHMARK(BM_EstimatePerPage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
