// Selector validation cost: the real EasyList selectors, and sized hostile
// shapes whose cost must grow linearly with their length.

#include <fstream>
#include <string>
#include <vector>

#include "benchmark/benchmark.h"
#include "components/adblock_engine/css/tokenizer.h"
#include "components/adblock_engine/parser/selector_validation.h"

namespace {

using adblock::cosmetic::ValidateCssSelector;

// The selector part of every "##" line that is not a bare name or scriptlet.
std::vector<std::string> EasyListSelectors() {
  std::vector<std::string> out;
  std::ifstream in(std::string(TESSAL_TEST_DATA_DIR) + "/lists/easylist.txt");
  std::string line;
  while (std::getline(in, line)) {
    // An empty line has no marker either, and line.empty() is tested before line[0] is read. The
    // search stops at the first "##", so "example.com##div > .ad" gives "div > .ad". An exception
    // line such as "example.com#@#.ad" holds no "##" and is dropped.
    const size_t marker = line.find("##");
    if (line.empty() || line[0] == '!' || marker == std::string::npos) {
      continue;
    }
    std::string selector = line.substr(marker + 2);
    // One of these characters is enough to keep a selector: "div > .ad" stays, ".ad-banner" goes.
    if (selector.find_first_of(" []:>+~,()") != std::string::npos) {
      out.push_back(std::move(selector));
    }
  }
  return out;
}

void BM_EasyListSelectors(benchmark::State& state) {
  const std::vector<std::string> selectors = EasyListSelectors();
  if (selectors.empty()) {
    state.SkipWithError("easylist.txt not found");
    return;
  }
  // Summed over all iterations, so it goes to SetBytesProcessed as it is, without a factor for the
  // iteration count.
  size_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& s : selectors) {
      benchmark::DoNotOptimize(ValidateCssSelector(s, false));
      bytes += s.size();
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["selectors"] = static_cast<double>(selectors.size());
}
BENCHMARK(BM_EasyListSelectors);

std::string Repeat(const std::string& piece, int64_t n) {
  std::string out;
  for (int64_t i = 0; i < n; ++i) {
    out += piece;
  }
  return out;
}

void RunSized(benchmark::State& state, const std::string& selector) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ValidateCssSelector(selector, true));
  }
  // The fit runs against the selector's length in bytes, not the benchmark argument. In
  // BM_LongList an argument of 64 gives 1 + 64 * 19 = 1217.
  state.SetComplexityN(static_cast<int64_t>(selector.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(selector.size()));
}

void BM_LongList(benchmark::State& state) {
  // The leading "a" is the first list entry, so that each repeated piece can begin with its comma.
  RunSized(state, "a" + Repeat(", div.ad > p[x='y']", state.range(0)));
}
BENCHMARK(BM_LongList)->Range(64, 64 << 10)->Complexity(benchmark::oN);

// A forgiving list whose every entry fails deep inside: each failure must
// cost only its own tokens.
void BM_ForgivingFailures(benchmark::State& state) {
  // The outer ":is(" adds one more level, so the deepest nesting is kMaxBlockDepth - 1, still
  // below the limit.
  const size_t depth = adblock::css::kMaxBlockDepth - 2;
  const std::string entry =
      Repeat(":is(", depth) + "5" + std::string(depth, ')');
  // Each entry ends in a comma, and the closing "a" fills the place after the last one.
  RunSized(state, ":is(" + Repeat(entry + ",", state.range(0)) + "a)");
}
BENCHMARK(BM_ForgivingFailures)->Range(8, 8 << 10)->Complexity(benchmark::oN);

void BM_LongArgument(benchmark::State& state) {
  // The parentheses inside a piece are balanced, so the final ")" is the one that closes has-text.
  RunSized(state,
           "div:has-text(" + Repeat("ad 'x' 1.5 (y) ", state.range(0)) + ")");
}
BENCHMARK(BM_LongArgument)->Range(64, 64 << 10)->Complexity(benchmark::oN);

void BM_UnterminatedString(benchmark::State& state) {
  // Neither the quote nor the bracket is closed, so the string token runs to the end of the input.
  RunSized(state,
           "[a='" + std::string(static_cast<size_t>(state.range(0)), 'x'));
}
BENCHMARK(BM_UnterminatedString)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
