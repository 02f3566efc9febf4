// The per-request questions (is Palisar up, may the referrer go, must this
// be upgraded) against a profile with N per-site rules of each type, and the
// cost of writing one more rule.

#include <benchmark/benchmark.h>

#include <string>

#include "components/pelva_palisar/core/browser/pelva_palisar_test_util.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

GURL SiteURL(int i) {
  return GURL("https://www.site" + std::to_string(i) + ".example/page");
}

void FillRules(TestContentSettings& settings, int n) {
  for (int i = 0; i < n; ++i) {
    SetPelvaPalisarEnabled(settings.map(), i % 2 == 0, SiteURL(i));
    SetCookieControlType(settings.map(), &settings.prefs(),
                         ControlType::BLOCK_THIRD_PARTY, SiteURL(i));
  }
}

void BM_GetPelvaPalisarEnabled(benchmark::State& state) {
  TestContentSettings settings;
  const int n = static_cast<int>(state.range(0));
  FillRules(settings, n);
  // A site without a rule scans every rule before the default answers.
  const GURL miss("https://unlisted.example/");
  const GURL hit = SiteURL(n / 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetPelvaPalisarEnabled(settings.map(), miss));
    benchmark::DoNotOptimize(GetPelvaPalisarEnabled(settings.map(), hit));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_GetPelvaPalisarEnabled)->Arg(10)->Arg(1000)->Arg(10000);

void BM_GetCookieControlType(benchmark::State& state) {
  TestContentSettings settings;
  const int n = static_cast<int>(state.range(0));
  FillRules(settings, n);
  const GURL hit = SiteURL(n / 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        GetCookieControlType(settings.map(), settings.cookie_settings(), hit));
  }
}
BENCHMARK(BM_GetCookieControlType)->Arg(10)->Arg(1000)->Arg(10000);

void BM_SetAdControlType(benchmark::State& state) {
  TestContentSettings settings;
  FillRules(settings, static_cast<int>(state.range(0)));
  const GURL url("https://new.example/");
  bool allow = false;
  for (auto _ : state) {
    SetAdControlType(settings.map(),
                     allow ? ControlType::ALLOW : ControlType::BLOCK, url);
    allow = !allow;
  }
}
BENCHMARK(BM_SetAdControlType)->Arg(10)->Arg(1000);

}  // namespace
}  // namespace pelva_palisar

BENCHMARK_MAIN();
