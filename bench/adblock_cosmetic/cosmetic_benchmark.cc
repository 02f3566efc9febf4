// Per-page cosmetic cost on EasyList + EasyPrivacy: the JSON answer of every
// distinct page of the shared request corpus (page URL parsing, host lookups,
// writing), with the median and 99th percentile of single pages as counters,
// and the hidden class and id answer for a set of names.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "components/adblock_engine/adblock_engine.h"
#include "components/adblock_engine/builder/cosmetic_filter_cache.h"
#include "components/adblock_engine/matcher/hidden_class_id_selectors.h"
#include "components/adblock_engine/matcher/page_url.h"
#include "components/adblock_engine/matcher/url_cosmetic_resources.h"
#include "components/adblock_engine/parser/list_lines.h"
#include "components/adblock_engine/test/cosmetic_test_cache.h"
#include "components/adblock_engine/test/test_data.h"
#include "components/pelva_palisar/browser/domain_resolver.h"

namespace {

using adblock::cosmetic::PreparedCosmeticCache;

// Measures how long cosmetic filtering answers take for the pages of a shared request corpus. The
// lists and pages are loaded once into a process-wide object that the benchmarks share, and each
// benchmark skips with an error when that data is absent. Two benchmarks time every page
// separately, one against the prepared cache and one through the engine's bridge functions, and
// report through the same percentile helper. The third looks up a fixed set of class and id names
// directly in the table.
struct Corpus {
  // Owns the serialized table. The 64-bit elements give the buffer the alignment that reading a
  // FlatBuffer in place requires.
  std::vector<uint64_t> storage;
  // Points into `storage`, which must therefore not be resized or replaced while this is in use.
  const adblock::fb::CosmeticFilterCache* table = nullptr;
  std::unique_ptr<PreparedCosmeticCache> prepared;
  std::vector<std::string> pages;
  // Stays default-constructed: nothing is loaded into it here.
  adblock::ResourceStorage resources;
};

// Built once; null when the shared data is absent.
const Corpus* GetCorpus() {
  // Initialized by the first call and kept for the life of the process, so loading stays out of
  // the timed loops. A null result is kept too: missing data is not looked for again.
  static const Corpus* corpus = []() -> const Corpus* {
    pelva_palisar::InstallAdBlockDomainServices();
    auto easylist = adblock::test::ReadTestData("lists/easylist.txt");
    auto easyprivacy = adblock::test::ReadTestData("lists/easyprivacy.txt");
    auto requests = adblock::test::ReadTestData("requests/annotated-dev.jsonl");
    if (!easylist || !easyprivacy || !requests)
      return nullptr;
    auto* c = new Corpus;
    adblock::cosmetic::CosmeticFilterCacheBuilder builder;
    // Both lists feed one builder, so the benchmarks query a single merged table.
    for (const std::string* list : {&*easylist, &*easyprivacy})
      adblock::cosmetic::test::AddCosmeticRulesOfList(*list, builder);
    // The order matters: the storage must hold the finished bytes before the root pointer is taken
    // from it, and the prepared cache is built from that pointer.
    c->storage = adblock::cosmetic::test::WriteAlignedTable(builder);
    c->table = flatbuffers::GetRoot<adblock::fb::CosmeticFilterCache>(
        c->storage.data());
    c->prepared = std::make_unique<PreparedCosmeticCache>(c->table);
    // "sourceUrl" values, found without a JSON reader: the corpus writes
    // them as plain strings without escapes.
    std::set<std::string> pages;
    adblock::ForEachListLine(*requests, [&](std::string_view line) {
      constexpr std::string_view kKey = "\"sourceUrl\":\"";
      const size_t at = line.find(kKey);
      if (at != std::string_view::npos) {
        const size_t start = at + kKey.size();
        pages.emplace(line.substr(start, line.find('"', start) - start));
      }
      return true;
    });
    // The set hands the pages over in sorted order, so runs on the same corpus visit them in the
    // same sequence.
    c->pages.assign(pages.begin(), pages.end());
    return c;
  }();
  return corpus;
}

// A page URL that does not parse gives an empty answer. The caller still times it and counts it as
// a page.
std::string PageAnswer(const Corpus& c, const std::string& page) {
  std::optional<adblock::cosmetic::PageUrl> url =
      adblock::cosmetic::ParsePageUrl(page);
  if (!url)
    return std::string();
  return c.prepared->UrlCosmeticResourcesJson(url->host(), url->domain, false,
                                              c.resources);
}

// The page count and the median and 99th percentile of single pages.
void ReportPageTimes(benchmark::State& state,
                     size_t pages,
                     std::vector<double>& micros) {
  // Sorts the caller's vector in place, so sample order is lost and only its size is still
  // meaningful afterwards. At least one sample is needed. With 1000 samples the median is element
  // 500 and the 99th percentile element 990; with 10 samples the latter is element 9, the slowest.
  std::sort(micros.begin(), micros.end());
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

void BM_UrlCosmeticResourcesJson(benchmark::State& state) {
  const Corpus* c = GetCorpus();
  if (!c) {
    state.SkipWithError("shared lists or request corpus missing");
    return;
  }
  std::vector<double> micros;
  // Room for 64 rounds over the pages, to keep reallocation out of the loop for as long as
  // possible.
  micros.reserve(c->pages.size() * 64);
  size_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& page : c->pages) {
      const auto start = std::chrono::steady_clock::now();
      std::string json = PageAnswer(*c, page);
      // Read before the bookkeeping below, so the single-page figures cover only the answer. The
      // benchmark's own iteration time includes the bookkeeping as well.
      const auto end = std::chrono::steady_clock::now();
      bytes += json.size();
      benchmark::DoNotOptimize(json);
      micros.push_back(
          std::chrono::duration<double, std::micro>(end - start).count());
    }
  }
  ReportPageTimes(state, c->pages.size(), micros);
  // There is one sample per page and round, so this is the mean answer size per page.
  state.counters["json_bytes"] =
      static_cast<double>(bytes) / static_cast<double>(micros.size());
  state.SetItemsProcessed(static_cast<int64_t>(micros.size()));
}
// One iteration goes through all pages, hence milliseconds here while the counters are in
// microseconds.
BENCHMARK(BM_UrlCosmeticResourcesJson)->Unit(benchmark::kMillisecond);

// The whole query through the bridge: page URL parsing, the generichide
// check against the network lists, the host lookups and the writing.
void BM_EngineUrlCosmeticResources(benchmark::State& state) {
  const Corpus* c = GetCorpus();
  if (!c) {
    state.SkipWithError("shared lists or request corpus missing");
    return;
  }
  // Static because the library may call this function several times while it settles on an
  // iteration count; the engine is built only on the first call.
  static RuleEngine* engine = [] {
    FilterSet* set = NewFilterSet();
    for (const char* list : {"lists/easylist.txt", "lists/easyprivacy.txt"}) {
      // Dereferenced without a check: GetCorpus returned data, so both lists could be read.
      const std::string text = *adblock::test::ReadTestData(list);
      FilterListMetadata meta =
          FilterSetAddFilterList(set, text.data(), text.size(), 0);
      // The metadata returned for each list belongs to the caller and is released before the next
      // list is added.
      DropFilterListMetadata(&meta);
    }
    RuleEngineResult built = RuleEngineFromFilterSet(set);
    DropOwnedText(&built.error_message);
    return built.engine;
  }();
  std::vector<double> micros;
  micros.reserve(c->pages.size() * 64);
  for (auto _ : state) {
    for (const std::string& page : c->pages) {
      const auto start = std::chrono::steady_clock::now();
      // The range only borrows the page's characters, which live in the corpus for the whole run.
      OwnedText json = RuleEngineUrlCosmeticResources(
          engine, ByteRange{page.data(), page.size()});
      const auto end = std::chrono::steady_clock::now();
      // Released after the end time is taken, so freeing the answer does not count towards the
      // page's figure.
      DropOwnedText(&json);
      micros.push_back(
          std::chrono::duration<double, std::micro>(end - start).count());
    }
  }
  ReportPageTimes(state, c->pages.size(), micros);
  state.SetItemsProcessed(static_cast<int64_t>(micros.size()));
}
BENCHMARK(BM_EngineUrlCosmeticResources)->Unit(benchmark::kMillisecond);

void BM_HiddenClassIdSelectors(benchmark::State& state) {
  const Corpus* c = GetCorpus();
  if (!c) {
    state.SkipWithError("shared lists or request corpus missing");
    return;
  }
  // Common names of the kind pages use, 16 classes and 8 ids. They are literals, so the string
  // views stay valid throughout.
  const std::vector<std::string_view> classes = {
      "ad",      "ads",    "banner", "sidebar", "content", "header",
      "footer",  "nav",    "post",   "article", "sponsor", "promo",
      "ad-slot", "button", "social", "widget"};
  const std::vector<std::string_view> ids = {
      "main", "ad", "top", "sidebar", "banner", "footer", "comments", "ads"};
  size_t found = 0;
  for (auto _ : state) {
    auto selectors =
        adblock::cosmetic::HiddenClassIdSelectors(*c->table, classes, ids, {});
    // The inputs never change between iterations, so the last count stands for all of them.
    found = selectors.size();
    benchmark::DoNotOptimize(selectors);
  }
  state.counters["selectors"] = static_cast<double>(found);
  // Items are names looked up, 24 per iteration, not selectors found.
  state.SetItemsProcessed(state.iterations() * (classes.size() + ids.size()));
}
BENCHMARK(BM_HiddenClassIdSelectors);

}  // namespace

BENCHMARK_MAIN();
