// Parsing and tokenizing cost against the real lists and request corpus in
// the shared data directory: every line of EasyList and EasyPrivacy through
// the line parser, every request URL of the corpus through the tokenizer.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/parser/filter_line_parser.h"
#include "components/adblock_engine/parser/list_lines.h"
#include "components/adblock_engine/parser/tokens.h"
#include "components/adblock_engine/test/test_data.h"
#include "components/pelva_palisar/browser/domain_resolver.h"

namespace {

std::string ReadFile(const std::string& relative) {
  // A file that can't be read becomes an empty string, which the callers turn into a skipped
  // benchmark or an empty URL list.
  return adblock::test::ReadTestData(relative).value_or(std::string());
}

// The returned views point into the caller's text, which must outlive them and stay unchanged.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  adblock::ForEachListLine(text, [&](std::string_view line) {
    lines.push_back(line);
    return true;
  });
  return lines;
}

void BM_ParseFilterLines(benchmark::State& state, const char* list) {
  pelva_palisar::InstallAdBlockDomainServices();
  // Kept in a named variable for the whole run because the lines below are views into it.
  const std::string text = ReadFile(std::string("lists/") + list);
  if (text.empty()) {
    state.SkipWithError("list missing");
    return;
  }
  const std::vector<std::string_view> lines = Lines(text);
  for (auto _ : state) {
    // Counting the parsed rules gives DoNotOptimize one value that depends on every parse, so the
    // work can't be dropped.
    size_t rules = 0;
    for (std::string_view line : lines) {
      auto parsed = adblock::ParseFilterLine(line, false, {});
      rules += parsed.has_value();
    }
    benchmark::DoNotOptimize(rules);
  }
  state.SetItemsProcessed(state.iterations() * lines.size());
  // The whole file counts, line ends and lines without a rule included, so the rate is list text
  // per second.
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK_CAPTURE(BM_ParseFilterLines, easylist, "easylist.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseFilterLines, easyprivacy, "easyprivacy.txt")
    ->Unit(benchmark::kMillisecond);

// Request URLs, lower-cased as a request prepares them.
std::vector<std::string> RequestUrls() {
  std::vector<std::string> urls;
  const std::string corpus = ReadFile("requests/annotated-dev.jsonl");
  for (std::string_view line : Lines(corpus)) {
    // A plain text search, not a JSON parse: the first "url" field written without spaces is
    // taken, and escapes in it stay as they are.
    const size_t key = line.find("\"url\":\"");
    if (key == std::string_view::npos)
      continue;
    // 7 is the length of "url":" with its three quotes, so a key found at 1 puts the URL's first
    // character at 8. The URL ends at the next quote, and a line without one is dropped.
    const size_t start = key + 7;
    const size_t end = line.find('"', start);
    if (end != std::string_view::npos)
      urls.push_back(
          adblock::internal::AsciiLowered(line.substr(start, end - start)));
  }
  return urls;
}

void BM_TokenizeRequestUrls(benchmark::State& state) {
  const std::vector<std::string> urls = RequestUrls();
  if (urls.empty()) {
    state.SkipWithError("request corpus missing");
    return;
  }
  // One buffer serves all URLs, so storage it keeps across clear() is not allocated anew for each.
  // Clearing before each call keeps the size read below to a single URL.
  adblock::TokenBuffer tokens;
  for (auto _ : state) {
    for (const std::string& url : urls) {
      tokens.clear();
      adblock::Tokenize(url, false, false, &tokens);
      benchmark::DoNotOptimize(tokens.size());
    }
  }
  state.SetItemsProcessed(state.iterations() * urls.size());
}
BENCHMARK(BM_TokenizeRequestUrls);

void BM_TokenHash(benchmark::State& state) {
  // Built once before the loop, so that the hash alone is timed. The lengths come from the Arg
  // calls below, 3 to 64 bytes.
  const std::string bytes(static_cast<size_t>(state.range(0)), 'a');
  for (auto _ : state)
    benchmark::DoNotOptimize(adblock::TokenHash(bytes));
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_TokenHash)->Arg(3)->Arg(8)->Arg(16)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
