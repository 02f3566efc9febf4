// GURL is made for every request: parse, resolve, origin and registrable
// domain costs over the shared corpus of real request URLs.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "base/json/json_reader.h"
#include "base/values.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace {

const std::vector<std::string>& CorpusURLs() {
  // Built on the first call and never freed, so the returned reference stays valid until the
  // program ends.
  static const std::vector<std::string>* urls = [] {
    auto* out = new std::vector<std::string>();
    const char* env = std::getenv("TESSAL_TEST_DATA_DIR");
    // An unset or empty variable falls back to the directory compiled in.
    std::string dir = env && *env ? env : TESSAL_TEST_DATA_DIR;
    std::ifstream file(dir + "/requests/annotated-dev.jsonl");
    std::string line;
    // A file that cannot be opened ends this loop at once and leaves the empty list that
    // SkipWithoutCorpus tests for.
    while (std::getline(file, line)) {
      if (auto record = base::JSONReader::ReadDict(line)) {
        if (const std::string* url = record->FindString("url")) {
          out->push_back(*url);
        }
      }
    }
    return out;
  }();
  return *urls;
}

bool SkipWithoutCorpus(benchmark::State& state) {
  // This call also loads the corpus if nothing has yet, which keeps file reading and JSON parsing
  // out of the timed loops.
  if (CorpusURLs().empty()) {
    state.SkipWithError("no request corpus under TESSAL_TEST_DATA_DIR");
    return true;
  }
  return false;
}

void BM_ParseCorpus(benchmark::State& state) {
  if (SkipWithoutCorpus(state)) {
    return;
  }
  const auto& urls = CorpusURLs();
  size_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& text : urls) {
      GURL url(text);
      benchmark::DoNotOptimize(url);
      bytes += text.size();
    }
  }
  // The item count is one pass's URLs times the iterations, while bytes has already been summed
  // over all iterations and must not be multiplied again.
  state.SetItemsProcessed(state.iterations() * urls.size());
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ParseCorpus);

void BM_ParseOne(benchmark::State& state) {
  // A plain URL, then one with an upper-case letter in the host, the scheme's default port, dot
  // segments and an escape, then one with UTF-8 bytes in host and path.
  static constexpr const char* kInputs[] = {
      "https://www.example.com/",
      "https://cdn.Example.com:443/a/b/../c/./d.js?x=1&y=%41#frag",
      "http://\xC3\xA9xample.com/\xE2\x82\xAC",
  };
  const char* input = kInputs[state.range(0)];
  for (auto _ : state) {
    GURL url(input);
    benchmark::DoNotOptimize(url);
  }
  state.SetLabel(input);
}
// Both ends are included, so the arguments 0, 1 and 2 index the three inputs; the range has to
// follow the array's length.
BENCHMARK(BM_ParseOne)->DenseRange(0, 2);

void BM_ResolveRelative(benchmark::State& state) {
  GURL base("https://www.example.com/news/2024/article.html?id=7");
  for (auto _ : state) {
    // The two parent steps climb from /news/2024/ to the root, so the resolved path is
    // /static/img/photo.jpg with the new query; the base's own query is dropped.
    GURL url = base.Resolve("../../static/img/photo.jpg?w=640");
    benchmark::DoNotOptimize(url);
  }
}
BENCHMARK(BM_ResolveRelative);

void BM_OriginCreate(benchmark::State& state) {
  // The origin keeps the scheme, the host and port 8443 and drops the path and query.
  GURL url("https://sub.example.co.uk:8443/path?q");
  for (auto _ : state) {
    url::Origin origin = url::Origin::Create(url);
    benchmark::DoNotOptimize(origin);
  }
}
BENCHMARK(BM_OriginCreate);

void BM_DomainAndRegistryCorpus(benchmark::State& state) {
  if (SkipWithoutCorpus(state)) {
    return;
  }
  // Parsed ahead of the loop so that the time covers the domain lookup and not GURL parsing.
  std::vector<GURL> urls;
  for (const std::string& text : CorpusURLs()) {
    urls.emplace_back(text);
  }
  for (auto _ : state) {
    for (const GURL& url : urls) {
      std::string domain =
          net::registry_controlled_domains::GetDomainAndRegistry(
              url,
              net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
      benchmark::DoNotOptimize(domain);
    }
  }
  state.SetItemsProcessed(state.iterations() * urls.size());
}
BENCHMARK(BM_DomainAndRegistryCorpus);

}  // namespace

BENCHMARK_MAIN();
