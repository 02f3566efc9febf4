/*
 * Runs the registry from a resource pack to its answers: a JSON list is written to a temporary
 * pack, loaded into the shared resource bundle, parsed on the test's thread pool and then queried.
 * Load() goes through the whole chain, while the tests that look at a state in between call
 * LoadPack() and InitializeDefault() themselves. The shared bundle is process-wide, so it is taken
 * down before another pack is set up. The last test swaps the made-up lists for the shipped one.
 */
#include "components/pelva_perf_predictor/browser/named_third_party_registry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "base/logging.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "chrome/test/base/testing_profile.h"
#include "components/pelva_perf_predictor/browser/named_third_party_registry_factory.h"
#include "components/pelva_perf_predictor/browser/test/corpus_pages.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"

namespace pelva_perf_predictor {
namespace {

using Lookups = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The shared resource bundle holds `entities` (or nothing) as the built-in
// list; the registry's file logs at every level.
class NamedThirdPartyRegistryTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    logging::SetVModule("named_third_party_registry=3");
  }
  void TearDown() override {
    // Unfinished parses run out first, since a worker may still be reading text that belongs to
    // the bundle destroyed below.
    task_environment_.RunUntilIdle();
    logging::SetVModule("");
    // Lists has already cleaned up after its last row, so there may be no instance left.
    if (ui::ResourceBundle::HasSharedInstance()) {
      ui::ResourceBundle::CleanupSharedInstance();
    }
  }

  // Without `entities` the pack is still valid and holds only resource 1, so the bundle exists and
  // just the list is missing. A failed ASSERT leaves this helper only; the calling test goes on.
  void LoadPack(std::optional<std::string> entities) {
    std::map<uint16_t, std::string> resources = {{1, "other"}};
    if (entities) {
      resources[IDR_PELVA_THIRD_PARTY_ENTITIES_JSON] = *entities;
    }
    const base::FilePath pack = temp_dir_.GetPath().Append("resources.pak");
    ASSERT_TRUE(ui::DataPack::WritePack(pack, resources));
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pack, ui::kScaleFactorNone);
  }

  // A registry loaded from `entities`.
  std::unique_ptr<NamedThirdPartyRegistry> Load(
      std::optional<std::string> entities) {
    // The pack has to be in place before InitializeDefault(), because the worker takes the text
    // from the shared bundle.
    LoadPack(std::move(entities));
    auto registry = std::make_unique<NamedThirdPartyRegistry>();
    registry->InitializeDefault();
    // Runs the parse on the pool and then its reply on this sequence, so the registry comes back
    // initialized.
    task_environment_.RunUntilIdle();
    return registry;
  }

  bool Logged(std::string_view text) const { return log_.Contains(text); }
  size_t CountLines(std::string_view text) const {
    size_t count = 0;
    for (const auto& entry : log_.entries()) {
      // Adds 1 for each captured entry that holds the text, however often it occurs within that
      // entry.
      count += entry.message.find(text) != std::string::npos;
    }
    return count;
  }

  // Declared first so that it exists before the members below and outlives them.
  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  base::test::ScopedLogCapture log_;
};

TEST_F(NamedThirdPartyRegistryTest, Lists) {
  // Each row is a whole list with the lookups it must answer; a line count of 0 demands that the
  // text is not logged. When two entities claim sharedroot.com, the first keeps the exact host,
  // but the root is removed, so cdn.sharedroot.com has no name. When one entity lists fbroot.com
  // twice, the duplicate is logged too, yet the root stays because the name is the same, and
  // cdn.fbroot.com is still found.
  const struct {
    const char* what;
    const char* json;
    Lookups lookups;
    // Substrings that must be logged, and how often each.
    std::vector<std::pair<std::string, size_t>> lines;
  } kCases[] = {
      {"a subdomain through the root map",
       R"([{"name": "Google Analytics", "domains": ["google-analytics.com"]}])",
       {{"https://google-analytics.com/ga.js", "Google Analytics"},
        {"https://www.google-analytics.com/ga.js", "Google Analytics"},
        {"https://example.com/", std::nullopt},
        {"not a url", std::nullopt},
        {"data:text/plain,hi", std::nullopt}},
       {{"Loaded 1 mappings by domain and 1 by root domain; size", 1}}},
      {"an empty array",
       "[]",
       {{"https://google-analytics.com/", std::nullopt}},
       {{"Loaded 0 mappings by domain and 0 by root domain; size", 1}}},
      {"a top-level object",
       R"({"name": "Google Analytics", "domains": ["google-analytics.com"]})",
       {{"https://google-analytics.com/", std::nullopt}},
       {{"Cannot parse the third-party entities list", 1},
        {"Loaded 0 mappings by domain and 0 by root domain; size", 1}}},
      {"malformed text",
       "[{",
       {{"https://google-analytics.com/", std::nullopt}},
       {{"Cannot parse the third-party entities list", 1}}},
      {"a name that differs in letter case only",
       R"([{"name": "google analytics", "domains": ["google-analytics.com"]},
           {"name": "Unpkg", "domains": ["unpkg.com"]}])",
       {{"https://google-analytics.com/", std::nullopt},
        {"https://unpkg.com/a.js", "Unpkg"}},
       {{"Irrelevant entity google analytics", 1}}},
      {"entries without a name or domains, and domains that are not text",
       R"([{"domains": ["a.com"]}, {"name": 5, "domains": ["b.com"]},
           {"name": "Facebook"}, {"name": "Twitter", "domains": "t.co"},
           {"name": "Sentry", "domains": [7, null, "sentry.io"]}, 3])",
       {{"https://a.com/", std::nullopt},
        {"https://b.com/", std::nullopt},
        {"https://o1.sentry.io/", "Sentry"}},
       {{"Loaded 1 mappings by domain and 1 by root domain; size", 1},
        {"Irrelevant", 0}}},
      {"a domain claimed by two entities",
       R"([{"name": "Facebook", "domains": ["sharedroot.com"]},
           {"name": "Twitter", "domains": ["sharedroot.com"]}])",
       {{"https://sharedroot.com/", "Facebook"},
        {"https://cdn.sharedroot.com/", std::nullopt}},
       {{"Malformed data: duplicate domain sharedroot.com", 1}}},
      {"a domain listed twice by one entity",
       R"([{"name": "Facebook", "domains": ["fbroot.com", "fbroot.com"]}])",
       {{"https://fbroot.com/", "Facebook"},
        {"https://cdn.fbroot.com/", "Facebook"}},
       {{"Malformed data: duplicate domain fbroot.com", 1}}},
      {"two subdomains of one root, then a third",
       R"([{"name": "Facebook", "domains": ["a.root-site.com"]},
           {"name": "Twitter", "domains": ["b.root-site.com"]},
           {"name": "Sentry", "domains": ["c.root-site.com"]}])",
       {{"https://a.root-site.com/", "Facebook"},
        {"https://b.root-site.com/", "Twitter"},
        {"https://d.root-site.com/", "Sentry"}},
       {}},
      {"two subdomains of one root and nothing after",
       R"([{"name": "Facebook", "domains": ["a.root-site.com"]},
           {"name": "Twitter", "domains": ["b.root-site.com"]}])",
       {{"https://d.root-site.com/", std::nullopt}},
       {{"Loaded 2 mappings by domain and 0 by root domain; size", 1}}},
      // No empty root is mapped: an address or another single label is
      // named by nobody.
      {"a single-label domain",
       R"([{"name": "Sentry", "domains": ["intranet"]}])",
       {{"http://intranet/", "Sentry"},
        {"http://192.168.1.1/", std::nullopt},
        {"http://[::1]/", std::nullopt},
        {"http://otherhost/", std::nullopt}},
       {{"Loaded 1 mappings by domain and 0 by root domain; size", 1}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // The expected counts are for one row, so the lines of the previous one must go.
    log_.Clear();
    // Counts only what is recorded after it is made, so it has to come before Load() for the total
    // to be exactly 1.
    base::HistogramTester histograms;
    std::unique_ptr<NamedThirdPartyRegistry> registry = Load(c.json);
    // Holds for the malformed lists too, as the reply arrives whether or not the text could be
    // parsed.
    EXPECT_TRUE(registry->initialized());
    for (const auto& [url, entity] : c.lookups) {
      EXPECT_EQ(entity, registry->GetThirdParty(url)) << url;
    }
    for (const auto& [line, count] : c.lines) {
      EXPECT_EQ(count, CountLines(line)) << line;
    }
    histograms.ExpectTotalCount(kLoadTimeHistogram, 1);
    registry.reset();
    // The next row's LoadPack() creates the shared instance anew; left in place, this one would
    // still carry the old list.
    ui::ResourceBundle::CleanupSharedInstance();
  }
}

// The bundle is there but has no such resource, which must end like malformed text: an error in
// the log, empty maps, and a load time recorded all the same.
TEST_F(NamedThirdPartyRegistryTest, AMissingResourceTakesTheFailurePath) {
  base::HistogramTester histograms;
  std::unique_ptr<NamedThirdPartyRegistry> registry = Load(std::nullopt);
  EXPECT_TRUE(registry->initialized());
  EXPECT_TRUE(Logged("Cannot parse the third-party entities list"));
  EXPECT_EQ(std::nullopt, registry->GetThirdParty("https://example.com/"));
  histograms.ExpectTotalCount(kLoadTimeHistogram, 1);
}

TEST_F(NamedThirdPartyRegistryTest, LookupsBeforeAndAfterTheReply) {
  LoadPack(R"([{"name": "Sentry", "domains": ["sentry.io"]}])");
  // Built by hand instead of through Load(), which would already have run the reply.
  NamedThirdPartyRegistry registry;
  registry.InitializeDefault();
  // The reply has not run: the UI sequence has not been idle since.
  EXPECT_EQ(std::nullopt, registry.GetThirdParty("https://sentry.io/"));
  EXPECT_TRUE(Logged("Named Third Party Registry not initialized"));
  task_environment_.RunUntilIdle();
  // Drops the line logged by the early lookup, so the check below speaks for the second lookup
  // alone.
  log_.Clear();
  EXPECT_EQ("Sentry", registry.GetThirdParty("https://sentry.io/"));
  EXPECT_FALSE(Logged("not initialized"));
}

TEST_F(NamedThirdPartyRegistryTest, ARegistryGoneBeforeItsReplyDropsTheMaps) {
  LoadPack(R"([{"name": "Sentry", "domains": ["sentry.io"]}])");
  auto registry = std::make_unique<NamedThirdPartyRegistry>();
  registry->InitializeDefault();
  // Destroying the registry invalidates the weak pointer held by the reply. The parse may still
  // run, but its maps are thrown away.
  registry.reset();
  task_environment_.RunUntilIdle();
  // Only OnMappingsLoaded() logs this text, so its absence shows that the reply never reached a
  // registry.
  EXPECT_FALSE(Logged("Loaded "));
}

TEST_F(NamedThirdPartyRegistryTest, OffTheRecordContextsHaveNone) {
  // The profile's registry starts loading as soon as it is made, so a valid, empty list is
  // provided beforehand.
  LoadPack("[]");
  TestingProfile profile;
  EXPECT_NE(nullptr,
            NamedThirdPartyRegistryFactory::GetForBrowserContext(&profile));
  EXPECT_EQ(nullptr,
            NamedThirdPartyRegistryFactory::GetForBrowserContext(
                profile.GetPrimaryOTRProfile(/*create_if_needed=*/true)));
  // Lets the load begun by the profile's registry finish while the profile, a local of this test,
  // is still alive.
  task_environment_.RunUntilIdle();
}

// The list the product ships, read from the resource pack the build makes.
class ShippedEntitiesTest : public NamedThirdPartyRegistryTest {};

TEST_F(ShippedEntitiesTest, LoadsCleanlyAndNamesCorpusHosts) {
  // Takes the place of LoadPack(). A failure ends the test here, as the lookups below would mean
  // nothing without the shipped list.
  ASSERT_TRUE(test::LoadShippedResources(TESSAL_FRAMEWORK_DIR))
      << TESSAL_FRAMEWORK_DIR;
  NamedThirdPartyRegistry registry;
  registry.InitializeDefault();
  task_environment_.RunUntilIdle();
  // Together these three checks tie the list to the model: it parses, each named entity is one
  // IsRelevantEntity() accepts, and no domain is listed twice. An entity added to the list
  // therefore has to be in the model's tables as well.
  EXPECT_FALSE(Logged("Cannot parse"));
  EXPECT_FALSE(Logged("Irrelevant entity"));
  EXPECT_FALSE(Logged("Malformed data"));
  // Some hosts are close on purpose. ajax.googleapis.com and maps.googleapis.com differ only in
  // their first label but belong to different entities, so one shared parent entry could not
  // answer for both. static.ads-twitter.com ends in the text "twitter.com" without being under
  // that domain, and must get its own name. The last two rows make sure that an unlisted site and
  // a bare address stay unnamed.
  const Lookups kHosts = {
      {"https://www.google-analytics.com/analytics.js", "Google Analytics"},
      {"https://www.googletagmanager.com/gtm.js", "Google Tag Manager"},
      {"https://ad.doubleclick.net/ddm/", "Google/Doubleclick Ads"},
      {"https://pagead2.googlesyndication.com/pagead/js/adsbygoogle.js",
       "Google/Doubleclick Ads"},
      {"https://www.google.com/recaptcha/", "Other Google APIs/SDKs"},
      {"https://fonts.gstatic.com/s/a.woff2", "Other Google APIs/SDKs"},
      {"https://ajax.googleapis.com/ajax/libs/jquery.js", "Google CDN"},
      {"https://maps.googleapis.com/maps/api/js", "Google Maps"},
      {"https://connect.facebook.net/en_US/fbevents.js", "Facebook"},
      {"https://platform.twitter.com/widgets.js", "Twitter"},
      {"https://static.ads-twitter.com/uwt.js",
       "Twitter Online Conversion Tracking"},
      {"https://cdn.jsdelivr.net/npm/a.js", "JSDelivr CDN"},
      {"https://code.jquery.com/jquery.js", "jQuery CDN"},
      {"https://static.chartbeat.com/js/chartbeat.js", "Chartbeat"},
      {"https://sync.mathtag.com/sync/img", "Media Math"},
      {"https://settings.luckyorange.net/", "Lucky Orange"},
      {"https://player.vimeo.com/video/1", "Vimeo"},
      {"https://sb.scorecardresearch.com/beacon.js", "Scorecard Research"},
      {"https://c.amazon-adsystem.com/aax2/apstag.js", "Amazon Ads"},
      {"https://mc.yandex.ru/metrika/tag.js", "Yandex Metrica"},
      {"https://cdnjs.cloudflare.com/ajax/libs/a.js", "Cloudflare CDN"},
      {"https://www.example.com/", std::nullopt},
      {"http://127.0.0.1/", std::nullopt},
  };
  for (const auto& [url, entity] : kHosts) {
    EXPECT_EQ(entity, registry.GetThirdParty(url)) << url;
  }
}

}  // namespace
}  // namespace pelva_perf_predictor
