// The per-request questions (is Palisar up, may the referrer go, must this
// be upgraded) against a profile with N per-site rules of each type, the
// cost of writing one more rule, and of one change the cookie view
// announces.

#include <benchmark/benchmark.h>

#include <string>

#include "components/content_settings/core/browser/pelva_content_settings_pref_provider.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_test_util.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

GURL SiteURL(int i) {
  return GURL("https://www.site" + std::to_string(i) + ".example/page");
}

std::string SiteKey(int i) {
  return "www.site" + std::to_string(i) + ".example";
}

base::Value::Dict Rules(int n,
                        std::string (*key)(int),
                        int (*setting)(int)) {
  base::Value::Dict rules;
  for (int i = 0; i < n; ++i) {
    base::Value::Dict record;
    record.Set("setting", setting(i));
    rules.Set(key(i), std::move(record));
  }
  return rules;
}

// A profile whose file holds N Palisar switches (every other site off) and
// N Palisar cookie rules, read when its map is built: writing them one by
// one would rebuild the cookie view, and announce, once per rule.
class FilledContentSettings {
 public:
  FilledContentSettings(int n, std::string (*palisar_key)(int)) {
    RegisterContentSettingsPrefsForTesting(prefs_.registry());
    prefs_.SetDict(content_settings::GetPalisarSettingPrefPath("pelvaPalisar"),
                   Rules(n, palisar_key, [](int i) { return i % 2 ? 2 : 1; }));
    prefs_.SetDict(
        content_settings::GetPalisarSettingPrefPath("palisarCookiesV3"),
        Rules(n, [](int i) { return "*," + SiteKey(i); },
              [](int) { return 2; }));
    map_ = std::make_unique<HostContentSettingsMap>(&prefs_, false, true,
                                                    false);
    cookie_settings_ = base::MakeRefCounted<content_settings::CookieSettings>(
        map_.get(), &prefs_, false);
    base::RunLoop().RunUntilIdle();
  }
  ~FilledContentSettings() { map_->ShutdownOnUIThread(); }

  HostContentSettingsMap* map() { return map_.get(); }
  PrefService& prefs() { return prefs_; }
  content_settings::CookieSettings* cookie_settings() {
    return cookie_settings_.get();
  }

 private:
  base::test::TaskEnvironment task_environment_;
  sync_preferences::TestingPrefServiceSyncable prefs_;
  std::unique_ptr<HostContentSettingsMap> map_;
  scoped_refptr<content_settings::CookieSettings> cookie_settings_;
};

std::string SiteRuleKey(int i) {
  return SiteKey(i) + ",*";
}

void BM_GetPelvaPalisarEnabled(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  FilledContentSettings settings(n, &SiteRuleKey);
  // A site without a rule scans every rule before the default answers.
  const GURL miss("https://unlisted.example/");
  const GURL hit = SiteURL(n / 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetPelvaPalisarEnabled(settings.map(), miss));
    benchmark::DoNotOptimize(GetPelvaPalisarEnabled(settings.map(), hit));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_GetPelvaPalisarEnabled)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

void BM_GetCookieControlType(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  FilledContentSettings settings(n, &SiteRuleKey);
  const GURL hit = SiteURL(n / 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        GetCookieControlType(settings.map(), settings.cookie_settings(), hit));
  }
}
BENCHMARK(BM_GetCookieControlType)->Arg(10)->Arg(1000)->Arg(10000);

void BM_SetAdControlType(benchmark::State& state) {
  FilledContentSettings settings(static_cast<int>(state.range(0)),
                                 &SiteRuleKey);
  const GURL url("https://new.example/");
  bool allow = false;
  for (auto _ : state) {
    SetAdControlType(settings.map(),
                     allow ? ControlType::ALLOW : ControlType::BLOCK, url);
    allow = !allow;
  }
}
BENCHMARK(BM_SetAdControlType)->Arg(10)->Arg(1000);

// One Palisar switch for a site with a Palisar cookie rule, among N rules
// of type 126 (Palisar off) and N of type 128: both kinds of the view
// rebuilt, the one change announced, and the rebuild it echoes.
void BM_AnnouncedCookieViewChange(benchmark::State& state) {
  // Palisar off for other sites than those of the cookie rules.
  FilledContentSettings settings(
      static_cast<int>(state.range(0)),
      [](int i) { return "www.off" + std::to_string(i) + ".example,*"; });
  bool enabled = false;
  for (auto _ : state) {
    SetPelvaPalisarEnabled(settings.map(), enabled, SiteURL(0));
    enabled = !enabled;
  }
}
BENCHMARK(BM_AnnouncedCookieViewChange)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelva_palisar

BENCHMARK_MAIN();
