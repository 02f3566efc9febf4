// Engine build and rule lookup against EasyList + EasyPrivacy and the request
// corpus in the shared data directory. The lookup runs the list checks a
// network query makes (important, tagged, blocking, exceptions first-match;
// redirect and removeparam all-matches) for every corpus request.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "components/adblock_engine/builder/engine_builder.h"
#include "components/adblock_engine/matcher/rule_matcher.h"
#include "components/adblock_engine/test/request_corpus.h"
#include "components/adblock_engine/test/test_data.h"
#include "components/pelva_palisar/browser/domain_resolver.h"

namespace {

using adblock::NetworkListId;

// The flag ok is set last, after all three files were read and the corpus parsed. While it is
// false the other fields may be empty or partly filled, so go through DataOrSkip before using
// them.
struct Data {
  std::string easylist;
  std::string easyprivacy;
  std::vector<adblock::test::CorpusRequest> requests;
  bool ok = false;
};

const Data& GetData() {
  // Built on the first call and never freed, so references to it stay valid until the process
  // ends. A failed load is kept too: later benchmarks skip without trying again.
  static const Data* data = [] {
    // Every benchmark here gets its data through this function first, so the domain services are
    // installed once and before any filter set is made.
    pelva_palisar::InstallAdBlockDomainServices();
    auto* d = new Data;
    auto a = adblock::test::ReadTestData("lists/easylist.txt");
    auto b = adblock::test::ReadTestData("lists/easyprivacy.txt");
    auto c = adblock::test::ReadTestData("requests/annotated-dev.jsonl");
    if (!a || !b || !c)
      return d;
    d->easylist = std::move(*a);
    d->easyprivacy = std::move(*b);
    std::string error;
    auto requests = adblock::test::ParseRequestCorpus(*c, &error);
    if (!requests)
      return d;
    d->requests = std::move(*requests);
    d->ok = true;
    return d;
  }();
  return *data;
}

// The shared data, or null with the benchmark marked skipped.
const Data* DataOrSkip(benchmark::State& state) {
  const Data& data = GetData();
  if (!data.ok) {
    state.SkipWithError("shared lists or request corpus missing");
    return nullptr;
  }
  return &data;
}

adblock::FilterSet MakeFilterSet(const Data& data) {
  adblock::FilterSet set;
  (void)set.AddFilterList(data.easylist, 0);
  (void)set.AddFilterList(data.easyprivacy, 0);
  return set;
}

// Each call parses both lists again and builds a separate index, so callers do this before their
// timed loop.
std::unique_ptr<const adblock::RuleIndex> Build(const Data& data) {
  return std::make_unique<const adblock::RuleIndex>(
      adblock::BuildRuleStorage(MakeFilterSet(data), /*optimize=*/true));
}

void BM_BuildEngine(benchmark::State& state) {
  const Data* shared = DataOrSkip(state);
  if (!shared)
    return;
  const Data& data = *shared;
  // Overwritten by each build, so the counter shows the size of the last one, not a sum.
  size_t bytes = 0;
  for (auto _ : state) {
    // The build consumes its filter set, so every iteration needs a new one. Parsing the lists
    // into it is kept off the clock.
    state.PauseTiming();
    adblock::FilterSet set = MakeFilterSet(data);
    state.ResumeTiming();
    // The storage is freed at the end of the iteration, after timing has resumed, so its release
    // is part of the measured time.
    auto storage = adblock::BuildRuleStorage(std::move(set), true);
    bytes = storage->size();
    benchmark::DoNotOptimize(storage.get());
  }
  state.counters["storage_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildEngine)->Unit(benchmark::kMillisecond);

// Returns how many checks and matches hit, which gives callers a value that depends on all the
// work. Every list is asked even after an earlier one has matched, so a blocked request costs the
// full set of checks. The vector belongs to the caller, who passes the same one each time.
size_t LookUp(const adblock::RuleIndex& index,
              adblock::RegexManager& regex,
              const adblock::test::CorpusRequest& r,
              std::vector<adblock::MatchedRule>& all) {
  const adblock::TagSet no_tags;
  adblock::NetworkRequest request = adblock::NetworkRequest::New(
      r.url, r.hostname, r.source_hostname, r.request_type, r.third_party, "");
  // Called on each lookup, so its cost is part of every figure that comes from this function.
  regex.CleanupUnused();
  adblock::RuleMatcher matcher(index, request, regex);
  size_t found = 0;
  // An unsupported request returns 0, having paid for its preparation and the matcher but for no
  // list check.
  if (request.is_supported()) {
    found += matcher.CheckFirst(NetworkListId::kImportant, no_tags).has_value();
    found += matcher.CheckFirst(NetworkListId::kTagged, no_tags).has_value();
    found += matcher.CheckFirst(NetworkListId::kFilters, no_tags).has_value();
    found +=
        matcher.CheckFirst(NetworkListId::kExceptions, no_tags).has_value();
    // Clearing keeps the vector's capacity, so once it has grown, later lookups need no new
    // allocation for as many matches.
    all.clear();
    matcher.CheckAll(NetworkListId::kRedirect, no_tags, &all);
    matcher.CheckAll(NetworkListId::kRemoveparam, no_tags, &all);
    found += all.size();
  }
  return found;
}

// Preparing a request alone: lower-casing, tokens, source hashes.
void BM_PrepareRequest(benchmark::State& state) {
  const Data* shared = DataOrSkip(state);
  if (!shared)
    return;
  const Data& data = *shared;
  // One iteration prepares one request, and the index wraps at the end of the corpus. A run that
  // stops partway through a pass has therefore timed the earlier requests once more than the later
  // ones.
  size_t i = 0;
  for (auto _ : state) {
    const auto& r = data.requests[i];
    adblock::NetworkRequest request =
        adblock::NetworkRequest::New(r.url, r.hostname, r.source_hostname,
                                     r.request_type, r.third_party, "");
    benchmark::DoNotOptimize(request.token_keys().size());
    if (++i == data.requests.size())
      i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrepareRequest);

// Per request, with the regex cache warm (every regex already compiled).
void BM_RuleLookupWarm(benchmark::State& state) {
  const Data* shared = DataOrSkip(state);
  if (!shared)
    return;
  const Data& data = *shared;
  auto storage = Build(data);
  adblock::RegexManager regex;
  std::vector<adblock::MatchedRule> all;
  // An untimed pass over the corpus with the same regex manager that the loop uses. With a
  // different manager the loop would pay for the first compiles.
  for (const auto& r : data.requests)
    LookUp(*storage, regex, r, all);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LookUp(*storage, regex, data.requests[i], all));
    if (++i == data.requests.size())
      i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RuleLookupWarm);

// Median and 99th percentile of one warm lookup over the corpus (each request
// timed as the best of a few runs, which removes scheduler noise).
void BM_RuleLookupPercentiles(benchmark::State& state) {
  const Data* shared = DataOrSkip(state);
  if (!shared)
    return;
  const Data& data = *shared;
  auto storage = Build(data);
  adblock::RegexManager regex;
  std::vector<adblock::MatchedRule> all;
  for (const auto& r : data.requests)
    LookUp(*storage, regex, r, all);
  // One slot per request, written by index and overwritten in each iteration, so the counters
  // describe the last iteration only.
  std::vector<double> ns(data.requests.size());
  for (auto _ : state) {
    for (size_t i = 0; i < data.requests.size(); ++i) {
      // Far above any real duration in nanoseconds, so the first run replaces it.
      double best = 1e18;
      for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(
            LookUp(*storage, regex, data.requests[i], all));
        const auto end = std::chrono::steady_clock::now();
        best = std::min(
            best,
            std::chrono::duration<double, std::nano>(end - start).count());
      }
      ns[i] = best;
    }
  }
  // Sorting breaks the link between slot and request, so it has to wait until the loop has
  // finished writing by index.
  std::sort(ns.begin(), ns.end());

  // The percentiles are plain index picks without interpolation: 1000 samples give the slots 500,
  // 990 and 999. With an even count the median is the upper of the two middle values.
  state.counters["median_ns"] = ns[ns.size() / 2];
  state.counters["p99_ns"] = ns[ns.size() * 99 / 100];
  state.counters["max_ns"] = ns.back();
}
// The count is fixed because one iteration is already a full pass, with three lookups for each
// request.
BENCHMARK(BM_RuleLookupPercentiles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The whole corpus on a fresh regex cache: first-use compiles included.
void BM_RuleLookupCold(benchmark::State& state) {
  const Data* shared = DataOrSkip(state);
  if (!shared)
    return;
  const Data& data = *shared;
  auto storage = Build(data);
  std::vector<adblock::MatchedRule> all;
  for (auto _ : state) {
    // Made inside the loop so that no compiled regex carries over from the previous pass. Its
    // construction and destruction are timed as well, while the index is built once outside.
    adblock::RegexManager regex;
    size_t found = 0;
    for (const auto& r : data.requests)
      found += LookUp(*storage, regex, r, all);
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * data.requests.size());
}
BENCHMARK(BM_RuleLookupCold)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
