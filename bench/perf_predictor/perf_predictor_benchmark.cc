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
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/json/json_reader.h"
#include "base/values.h"
#include "components/pelva_perf_predictor/browser/bandwidth_savings_predictor.h"
#include "components/pelva_perf_predictor/browser/named_third_party_registry.h"
#include "third_party/blink/public/mojom/loader/resource_load_info.mojom.h"
#include "ui/base/resource/resource_bundle.h"
#include "url/gurl.h"

namespace {

using network::mojom::RequestDestination;
using pelva_perf_predictor::BandwidthSavingsPredictor;
using pelva_perf_predictor::NamedThirdPartyRegistry;

struct Request {
  bool blocked;
  std::string url;
  blink::mojom::ResourceLoadInfo load;
};

struct Page {
  GURL url;
  std::vector<Request> requests;
};

RequestDestination DestinationOf(const std::string& type) {
  if (type == "script") return RequestDestination::kScript;
  if (type == "image") return RequestDestination::kImage;
  if (type == "stylesheet") return RequestDestination::kStyle;
  if (type == "font") return RequestDestination::kFont;
  if (type == "media") return RequestDestination::kVideo;
  if (type == "document") return RequestDestination::kIframe;
  return RequestDestination::kEmpty;
}

const std::vector<Page>& Pages() {
  static const std::vector<Page>* pages = [] {
    auto* out = new std::vector<Page>();
    const char* env = std::getenv("TESSAL_TEST_DATA_DIR");
    std::string dir = env && *env ? env : TESSAL_TEST_DATA_DIR;
    std::ifstream file(dir + "/requests/annotated-dev.jsonl");
    std::map<std::string, size_t> index;
    std::string line;
    while (std::getline(file, line)) {
      auto record = base::JSONReader::ReadDict(line);
      if (!record) {
        continue;
      }
      const std::string* source = record->FindString("sourceUrl");
      const std::string* url = record->FindString("url");
      const std::string* type = record->FindString("type");
      if (!source || !url) {
        continue;
      }
      auto [it, added] = index.try_emplace(*source, out->size());
      if (added) {
        out->push_back({GURL(*source), {}});
      }
      Request request{false, *url, {}};
      if (const base::Value::List* filters = record->FindList("filters")) {
        for (const base::Value& filter : *filters) {
          request.blocked |= filter.is_string() &&
                             !filter.GetString().starts_with("@@");
        }
      }
      request.load.final_url = GURL(*url);
      request.load.request_destination = DestinationOf(type ? *type : "");
      request.load.raw_body_bytes = 4000;
      request.load.total_received_bytes = 4500;
      (*out)[it->second].requests.push_back(std::move(request));
    }
    return out;
  }();
  return *pages;
}

// The registry of the shipped list; null without the pack.
NamedThirdPartyRegistry* Registry() {
  static NamedThirdPartyRegistry* registry = []() -> NamedThirdPartyRegistry* {
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        base::FilePath(TESSAL_FRAMEWORK_DIR)
            .Append("Resources")
            .Append("pelva_resources.pak"),
        ui::kScaleFactorNone);
    if (ui::ResourceBundle::GetSharedInstance().loaded_packs().empty()) {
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

double Percentile(std::vector<double>& samples, double fraction) {
  const size_t at = static_cast<size_t>(fraction * (samples.size() - 1));
  std::nth_element(samples.begin(), samples.begin() + at, samples.end());
  return samples[at];
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every observed request of every page, registry lookup included.
void BM_ObservedRequest(benchmark::State& state) {
  if (Skip(state)) {
    return;
  }
  BandwidthSavingsPredictor predictor(Registry());
  std::vector<double> samples;
  for (auto _ : state) {
    double total = 0;
    for (const Page& page : Pages()) {
      for (const Request& request : page.requests) {
        const Clock::time_point start = Clock::now();
        if (request.blocked) {
          predictor.OnSubresourceBlocked(request.url);
        } else {
          predictor.OnResourceLoadComplete(page.url, request.load);
        }
        const double seconds = Since(start);
        total += seconds;
        samples.push_back(seconds * 1e6);
      }
      benchmark::DoNotOptimize(predictor.EstimateSavedBytes());
      predictor.Reset();
    }
    state.SetIterationTime(total);
  }
  double sum = 0;
  for (double sample : samples) {
    sum += sample;
  }
  state.counters["mean_us"] = sum / samples.size();
  state.counters["p99_us"] = Percentile(samples, 0.99);
  state.SetItemsProcessed(static_cast<int64_t>(samples.size()));
}
BENCHMARK(BM_ObservedRequest)->UseManualTime()->Unit(benchmark::kMillisecond);

// The estimate at each page's end, over the page's recorded features.
void BM_EstimatePerPage(benchmark::State& state) {
  if (Skip(state)) {
    return;
  }
  BandwidthSavingsPredictor predictor(Registry());
  std::vector<double> samples;
  for (auto _ : state) {
    double total = 0;
    for (const Page& page : Pages()) {
      for (const Request& request : page.requests) {
        if (request.blocked) {
          predictor.OnSubresourceBlocked(request.url);
        } else {
          predictor.OnResourceLoadComplete(page.url, request.load);
        }
      }
      const Clock::time_point start = Clock::now();
      benchmark::DoNotOptimize(predictor.EstimateSavedBytes());
      const double seconds = Since(start);
      total += seconds;
      samples.push_back(seconds * 1e6);
      predictor.Reset();
    }
    state.SetIterationTime(total);
  }
  double sum = 0;
  for (double sample : samples) {
    sum += sample;
  }
  state.counters["mean_us"] = sum / samples.size();
  state.counters["p99_us"] = Percentile(samples, 0.99);
  state.counters["max_us"] = *std::max_element(samples.begin(), samples.end());
}
BENCHMARK(BM_EstimatePerPage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
