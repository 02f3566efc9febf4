/*
 * Pins the engine data of each country, the default chosen for a stored version, and what the
 * platform's resolver and default-search manager return once the system's hooks are installed.
 * Expected values are literal ids and strings, so an edit to the data tables shows up here as a
 * failure. The first tests call the functions directly, while ResolverTest and
 * DefaultSearchRuleTest install static hooks in their constructors and remove them in their
 * destructors, so that later tests don't inherit them. The last test also needs the resolver's
 * hooks, which it installs and clears itself.
 */
#include "components/search_engines/pelva_template_url_prepopulate_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/json/json_reader.h"
#include "base/strings/utf_string_conversions.h"
#include "components/constants/pref_names.h"
#include "components/country_codes/country_codes.h"
#include "components/search_engines/default_search_manager.h"
#include "components/search_engines/pelva_prepopulated_engines.h"
#include "components/search_engines/pelva_search_engines_pref_names.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data_util.h"
#include "components/search_engines/template_url_prepopulate_data.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace TemplateURLPrepopulateData {
namespace {

// Uses the platform's own conversion, so the cases below also show where input such as "", "ZZ" or
// the lower-case "us" ends up.
int Country(const std::string& code) {
  return country_codes::CountryStringToCountryID(code);
}

// Keeps the order of the list, so comparing two results checks order as well as membership, and a
// failure prints plain numbers. Each pointer is dereferenced, so none may be null.
std::vector<int> Ids(const std::vector<const PrepopulatedEngine*>& engines) {
  std::vector<int> ids;
  for (const PrepopulatedEngine* engine : engines) {
    ids.push_back(engine->id);
  }
  return ids;
}

// The expected lists, in the order offered. Several differ by one engine: kDefault is kEurope
// without 101, kNz is kAuIe without 101, and kYandex is kDefault with 15 in front. The ids 501,
// 515 and 516 are separate DuckDuckGo records, and no list holds more than one of them.
const std::vector<int> kEurope = {550, 1, 501, 506, 3, 510, 101};
const std::vector<int> kYandex = {15, 550, 1, 501, 506, 3, 510};
const std::vector<int> kAuIe = {550, 516, 1, 506, 3, 510, 101};
const std::vector<int> kNz = {550, 516, 1, 506, 3, 510};
const std::vector<int> kDe = {550, 515, 506, 1, 3, 510, 101};
const std::vector<int> kFr = {550, 506, 1, 501, 3, 510, 101};
const std::vector<int> kKr = {550, 67, 68, 1};
const std::vector<int> kDefault = {550, 1, 501, 506, 3, 510};

TEST(PelvaPrepopulateDataTest, EachCountryGetsItsOrderedList) {
  const struct {
    const char* country;
    // Binds to the shared vectors above instead of copying one for each row.
    const std::vector<int>& ids;
  } kCases[] = {
      {"AT", kEurope}, {"BE", kEurope},  {"CA", kEurope},  {"CH", kEurope},
      {"DK", kEurope}, {"ES", kEurope},  {"FI", kEurope},  {"GB", kEurope},
      {"GR", kEurope}, {"HU", kEurope},  {"IT", kEurope},  {"LU", kEurope},
      {"NL", kEurope}, {"NO", kEurope},  {"PT", kEurope},  {"SE", kEurope},
      {"US", kEurope}, {"AM", kYandex},  {"AZ", kYandex},  {"BY", kYandex},
      {"KG", kYandex}, {"KZ", kYandex},  {"MD", kYandex},  {"RU", kYandex},
      {"TJ", kYandex}, {"TM", kYandex},  {"UZ", kYandex},  {"AU", kAuIe},
      {"IE", kAuIe},   {"NZ", kNz},      {"DE", kDe},      {"FR", kFr},
      {"KR", kKr},     {"JP", kDefault}, {"ZZ", kDefault}, {"", kDefault},
      {"us", kEurope},
  };
  // Countries with a list of their own come first. "JP", "ZZ" and the empty code get the default
  // list, and "us" must give the same list as "US".
  for (const auto& c : kCases) {
    EXPECT_EQ(Ids(GetPelvaEnginesForCountry(Country(c.country))), c.ids)
        << "country \"" << c.country << "\"";
  }
}

// Holds two preference services because the version lookup has to cope with a key that exists and
// with one that was never registered.
class ChooseDefaultEngineTest : public testing::Test {
 protected:
  ChooseDefaultEngineTest() {
    // A preference must be registered before it can be set, so this precedes the SetInteger calls
    // in the test. The registered default, 31, is also one of the versions tried.
    prefs_.registry()->RegisterIntegerPref(kPelvaDefaultSearchVersion, 31);
  }
  sync_preferences::TestingPrefServiceSyncable prefs_;
  // No key registered at all.
  sync_preferences::TestingPrefServiceSyncable bare_prefs_;
};

// Runs every country against every version and works out the expected id by rule. Of the countries
// tried, only "KR" depends on the version; the others must keep their id from version 0 up to
// 1000.
TEST_F(ChooseDefaultEngineTest, ByCountryAndVersion) {
  const char* const kCountries[] = {"US", "GB", "DE", "FR", "AU", "IE", "NZ",
                                    "RU", "KR", "IT", "IN", "AR", "BR", "JP"};
  // std::nullopt: not registered; 31: the registered default.
  const std::optional<int> kVersions[] = {
      std::nullopt, 31, 26, 25, 24, 22, 21, 20,  19,
      17,           16, 15, 8,  7,  6,  0,  1000};
  for (const char* country : kCountries) {
    for (const std::optional<int>& version : kVersions) {
      // The unregistered case reads the bare service. Each other case overwrites the version in
      // prefs_ first, so no value carries over from the previous round.
      const PrefService* prefs = &bare_prefs_;
      if (version) {
        prefs_.SetInteger(kPelvaDefaultSearchVersion, *version);
        prefs = &prefs_;
      }
      const std::string code = country;
      int expected = 501;
      if (code == "DE") {
        expected = 515;
      } else if (code == "AU" || code == "IE" || code == "NZ") {
        expected = 516;
      } else if (code == "KR") {
        // The condition groups as (no version, or version at least 25), and the short circuit
        // keeps an absent version from being read. So 25, 31 and 1000 give 67, an unregistered key
        // gives 67, and 24 gives 1.
        expected = !version || *version >= 25 ? 67 : 1;
      }
      EXPECT_EQ(ChooseDefaultEngineIdForCountry(Country(code), prefs), expected)
          << code << " version "
          << (version ? std::to_string(*version) : std::string("unregistered"));
    }
  }
  // "KR" is used for the null case because its answer varies with the version: 67 shows that null
  // selects the newest tables, where an old table would give 1.
  EXPECT_EQ(ChooseDefaultEngineIdForCountry(Country("KR"), nullptr), 67);
}

// The versions sit on both sides of the points where the table changes: 26 has 23 entries, 25 has
// 22 and 24 has 21. Sizes don't simply grow with the version, since 16 has 11 entries and 15 has
// 15. Versions above the newest table use the newest, and a negative one gets a table of the same
// size as version 0.
TEST(PelvaPrepopulateDataTest, VersionTablesHaveTheirSizesAndAreSorted) {
  const struct {
    int version;
    size_t size;
  } kCases[] = {{1000, 23}, {31, 23}, {26, 23}, {25, 22}, {24, 21}, {22, 21},
                {21, 20},   {20, 18}, {19, 15}, {17, 15}, {16, 11}, {15, 15},
                {8, 15},    {7, 5},   {6, 5},   {0, 5},   {-3, 5}};
  for (const auto& c : kCases) {
    base::span<const pelva_search_engines::internal::CountryEngine> table =
        pelva_search_engines::internal::GetDefaultEngineTableForVersion(
            c.version);
    EXPECT_EQ(table.size(), c.size) << "version " << c.version;
    for (size_t i = 1; i < table.size(); ++i) {
      // The country field is two characters with no terminator, so the length is passed
      // explicitly. The comparison is strict, which rules out a duplicate country as well as a
      // wrong order.
      EXPECT_LT(std::string(table[i - 1].country, 2),
                std::string(table[i].country, 2))
          << "version " << c.version;
    }
  }
}

TEST(PelvaPrepopulateDataTest, EngineMapHoldsTwelveSortedEntries) {
  const int kIds[] = {1, 3, 15, 67, 68, 101, 501, 506, 510, 515, 516, 550};
  // Stops the test on a size mismatch, because the loop indexes the map by the length of kIds.
  ASSERT_EQ(GetPelvaEnginesMap().size(), std::size(kIds));
  for (size_t i = 0; i < std::size(kIds); ++i) {
    EXPECT_EQ(GetPelvaEnginesMap()[i].id, kIds[i]);
    // Guards the dereference on the next line.
    ASSERT_TRUE(FindPelvaEngine(kIds[i])) << kIds[i];
    EXPECT_EQ(FindPelvaEngine(kIds[i])->id, kIds[i]);
  }
  // Misses chosen around the sorted ids: -1 and 0 lie before the first, 2, 66 and 502 fall into
  // gaps beside existing ids, and 551 lies past the last.
  for (int absent : {0, 2, 66, 502, 551, -1}) {
    EXPECT_FALSE(FindPelvaEngine(absent)) << absent;
  }
}

// Installs the system's two functions into the platform's resolver, so these tests follow the real
// path from country and preference to the finished record.
class ResolverTest : public testing::Test {
 protected:
  ResolverTest() {
    SetEmbedderData({.engines_for_country = &GetPelvaEnginesForCountry,
                     .fallback_engine = &GetPelvaFallbackEngine});
    prefs_.registry()->RegisterIntegerPref(kPelvaDefaultSearchVersion, 31);
  }
  // Empty data removes both hooks.
  ~ResolverTest() override { SetEmbedderData({}); }
  sync_preferences::TestingPrefServiceSyncable prefs_;
};

// Here a missing version means that the preference is cleared and reads as its registered 31,
// unlike the unregistered key in ChooseDefaultEngineTest. The keyword is checked along with the id
// because 501, 515 and 516 share ":d", while "KR" moves from "naver.com" to ":g" at version 6.
TEST_F(ResolverTest, FallbackRecordPerCountry) {
  const struct {
    const char* country;
    std::optional<int> version;
    int id;
    const char16_t* keyword;
  } kCases[] = {
      {"US", std::nullopt, 501, u":d"},
      {"GB", std::nullopt, 501, u":d"},
      {"DE", std::nullopt, 515, u":d"},
      {"AU", std::nullopt, 516, u":d"},
      {"IE", std::nullopt, 516, u":d"},
      {"NZ", std::nullopt, 516, u":d"},
      {"FR", 6, 501, u":d"},
      {"RU", std::nullopt, 501, u":d"},
      {"JP", std::nullopt, 501, u":d"},
      {"KR", std::nullopt, 67, u"naver.com"},
      {"KR", 31, 67, u"naver.com"},
      {"KR", 6, 1, u":g"},
  };
  for (const auto& c : kCases) {
    if (c.version) {
      prefs_.SetInteger(kPelvaDefaultSearchVersion, *c.version);
    } else {
      // Needed because prefs_ is shared by all rows. The "FR" row stores 6; without the clear, the
      // first "KR" row would still read 6 and get engine 1 instead of 67.
      prefs_.ClearPref(kPelvaDefaultSearchVersion);
    }
    TemplateURLPrepopulateDataResolver resolver(&prefs_, Country(c.country));
    std::unique_ptr<TemplateURLData> fallback = resolver.GetFallbackSearch();
    // Stops before the dereferences below if the resolver found no record.
    ASSERT_TRUE(fallback) << c.country;
    EXPECT_EQ(fallback->prepopulate_id, c.id) << c.country;
    EXPECT_EQ(fallback->keyword(), c.keyword) << c.country;
    // The resolver returns its own record type, so each one is mapped back to the static engine by
    // id, and both sides then go through Ids. This shows that the resolver neither reorders nor
    // drops engines.
    EXPECT_EQ(Ids([&] {
                std::vector<const PrepopulatedEngine*> engines;
                for (auto& data : resolver.GetPrepopulatedEngines()) {
                  engines.push_back(FindPelvaEngine(data->prepopulate_id));
                }
                return engines;
              }()),
              Ids(GetPelvaEnginesForCountry(Country(c.country))))
        << c.country;
  }
}

TEST_F(ResolverTest, WithoutTheSystemsDataThereIsNoFallback) {
  // Undoes what the fixture's constructor installed. The destructor clears the data again, which
  // changes nothing.
  SetEmbedderData({});
  TemplateURLPrepopulateDataResolver resolver(&prefs_, Country("US"));
  EXPECT_FALSE(resolver.GetFallbackSearch());
  EXPECT_TRUE(resolver.GetPrepopulatedEngines().empty());
}

// Covers the records of the engine map other than ids 67 and 68. A change to an id, keyword or URL
// has to be made here too.
TEST(PelvaPrepopulatedEnginesTest, TheTenRecordsArePinned) {
  const struct {
    // A reference, so that the lookup below can be compared by address with the record itself.
    const PrepopulatedEngine& engine;
    int id;
    const char16_t* name;
    const char16_t* keyword;
    SearchEngineType type;
    const char* search_url;
    size_t regulatory_extensions;
  } kCases[] = {
      {pelva, 550, u"Pelva", u":pv", SEARCH_ENGINE_OTHER,
       "https://" TESSAL_SEARCH_HOST "/search?q={searchTerms}", 0},
      {duckduckgo, 501, u"DuckDuckGo", u":d", SEARCH_ENGINE_DUCKDUCKGO,
       "https://duckduckgo.com/?q={searchTerms}", 0},
      {duckduckgo_de, 515, u"DuckDuckGo", u":d", SEARCH_ENGINE_DUCKDUCKGO,
       "https://duckduckgo.com/?q={searchTerms}", 0},
      {duckduckgo_au_nz_ie, 516, u"DuckDuckGo", u":d", SEARCH_ENGINE_DUCKDUCKGO,
       "https://duckduckgo.com/?q={searchTerms}", 0},
      {qwant, 506, u"Qwant", u":q", SEARCH_ENGINE_QWANT,
       "https://www.qwant.com/?q={searchTerms}", 0},
      {startpage, 510, u"Startpage", u":sp", SEARCH_ENGINE_STARTPAGE,
       "https://www.startpage.com/do/search?q={searchTerms}", 0},
      {ecosia, 101, u"Ecosia", u":e", SEARCH_ENGINE_ECOSIA,
       "https://www.ecosia.org/search?q={searchTerms}", 2},
      {yandex, 15, u"Yandex", u"yandex.ru", SEARCH_ENGINE_YANDEX,
       "https://yandex.ru/search/?text={searchTerms}", 2},
      {bing, 3, u"Bing", u":b", SEARCH_ENGINE_BING,
       "https://www.bing.com/search?q={searchTerms}", 2},
      {google, 1, u"Google", u":g", SEARCH_ENGINE_GOOGLE, nullptr, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.engine.id, c.id);
    // Compares addresses: the lookup must return this very object, not an equal copy.
    EXPECT_EQ(FindPelvaEngine(c.id), &c.engine);
    EXPECT_EQ(std::u16string(c.engine.name), c.name);
    EXPECT_EQ(std::u16string(c.engine.keyword), c.keyword);
    EXPECT_EQ(c.engine.type, c.type);
    EXPECT_EQ(std::string(c.engine.encoding), "UTF-8");
    // Google's row has null here, and a std::string can't be built from null. Its long template is
    // compared after the loop.
    if (c.search_url) {
      EXPECT_EQ(std::string(c.engine.search_url), c.search_url);
    }
    EXPECT_EQ(c.engine.regulatory_extensions.size(), c.regulatory_extensions);
    // Only Yandex's keyword is a domain; the others are short words.
    EXPECT_EQ(std::u16string(c.engine.keyword).starts_with(u":"), c.id != 15);
    // Converts the record as the platform would and checks that its URL template can take search
    // terms.
    EXPECT_TRUE(TemplateURL::URLTemplateSupportsReplacement(
        TemplateURLDataFromPrepopulatedEngine(c.engine)->url()));
  }
  // Compares addresses, because all three arrays hold two entries and the size check in the loop
  // can't tell one engine's array from another's.
  EXPECT_EQ(bing.regulatory_extensions.data(), kBingRegulatoryExtensions);
  EXPECT_EQ(ecosia.regulatory_extensions.data(), kEcosiaRegulatoryExtensions);
  EXPECT_EQ(yandex.regulatory_extensions.data(), kYandexRegulatoryExtensions);

  // The adjacent literals join into one string, and several breaks fall inside a placeholder,
  // right after "{google:". Keep both halves together when editing.
  EXPECT_EQ(std::string(google.search_url),
            "{google:baseURL}search?q={searchTerms}&{google:RLZ}{google:"
            "originalQueryForSuggestion}{google:assistedQueryStats}{google:"
            "searchFieldtrialParameter}{google:language}{google:"
            "prefetchSource}{google:searchClient}{google:sourceId}{google:"
            "searchSource}{google:contextualSearchVersion}ie={inputEncoding}");
  const std::vector<std::string> kGoogleAlternates = {
      "{google:baseURL}#q={searchTerms}",
      "{google:baseURL}search#q={searchTerms}",
      "{google:baseURL}webhp#q={searchTerms}",
      "{google:baseURL}s#q={searchTerms}",
      "{google:baseURL}s?q={searchTerms}",
  };
  // Copies the entries into std::string so that their text is compared and not their pointers; the
  // order counts too.
  EXPECT_EQ(std::vector<std::string>(google.alternate_urls.begin(),
                                     google.alternate_urls.end()),
            kGoogleAlternates);
  EXPECT_EQ(std::vector<std::string>(google.search_intent_params.begin(),
                                     google.search_intent_params.end()),
            (std::vector<std::string>{"si", "gs_ssp", "udm"}));
  EXPECT_EQ(std::string(google.image_translate_source_language_param_key),
            "sourcelang");
  EXPECT_EQ(std::string(google.preconnect_to_search_url), "ALLOWED");
  EXPECT_EQ(std::string(google.prefetch_likely_navigations), "ALLOWED");
  EXPECT_EQ(std::string(bing.preconnect_to_search_url), "ALLOWED");
  EXPECT_EQ(std::string(bing.prefetch_likely_navigations), "");
  EXPECT_EQ(std::string(bing.suggest_url),
            "https://www.bing.com/osjson.aspx?query={searchTerms}"
            "&language={language}");
  EXPECT_EQ(std::string(yandex.suggest_url),
            "https://suggest.yandex.ru/suggest-ff.cgi?part={searchTerms}&v=3"
            "&sn=5");
  EXPECT_EQ(std::string(pelva.suggest_url),
            "https://" TESSAL_SEARCH_HOST
            "/api/suggest?q={searchTerms}&rich=true");
}

// The default-search manager's reading of the stored record, with the
// system's rule installed.
class DefaultSearchRuleTest : public testing::Test {
 protected:
  DefaultSearchRuleTest() {
    // The rule is a static setting of the manager, so the destructor has to take it out again.
    DefaultSearchManager::SetEmbedderExtensionRule(
        &pelva_search_engines::IsDefaultSearchFromExtension);
    prefs_.registry()->RegisterBooleanPref(kDefaultSearchProviderByExtension,
                                           false);
  }
  ~DefaultSearchRuleTest() override {
    DefaultSearchManager::SetEmbedderExtensionRule(nullptr);
  }
  sync_preferences::TestingPrefServiceSyncable prefs_;
};

// Either extension signal alone makes the record an extension's, neither makes it the user's, and
// policy wins over the by-extension key. The last four rows give no record, whatever the signals
// say: an empty dictionary, one with only the policy flag, one without a URL and one whose keyword
// is a number.
TEST_F(DefaultSearchRuleTest, WhereTheStoredRecordComesFrom) {
  constexpr char kValid[] =
      R"({"short_name": "X", "keyword": "x", "url": "https://x.test/?q={searchTerms}"})";
  const struct {
    const char* json;
    bool controlled_by_extension;
    bool by_extension_pref;
    bool controlled_by_policy;
    std::optional<DefaultSearchManager::Source> expected;  // none: no record
  } kCases[] = {
      {kValid, true, false, false, DefaultSearchManager::FROM_EXTENSION},
      {kValid, false, true, false, DefaultSearchManager::FROM_EXTENSION},
      {kValid, true, true, false, DefaultSearchManager::FROM_EXTENSION},
      {kValid, false, false, false, DefaultSearchManager::FROM_USER},
      {kValid, false, true, true, DefaultSearchManager::FROM_POLICY},
      {"{}", true, true, false, std::nullopt},
      {R"({"disabled_by_policy": true})", false, false, true, std::nullopt},
      {R"({"short_name": "X", "keyword": "x"})", false, true, false,
       std::nullopt},
      {R"({"keyword": 3, "url": "u", "short_name": "n"})", false, false, false,
       std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.json << " ext=" << c.controlled_by_extension
                 << " by_ext=" << c.by_extension_pref
                 << " policy=" << c.controlled_by_policy);
    prefs_.SetBoolean(kDefaultSearchProviderByExtension, c.by_extension_pref);
    std::optional<base::Value::Dict> dict = base::JSONReader::ReadDict(c.json);
    // A row whose JSON doesn't parse stops the test here, so it can't pass for a rejected record.
    ASSERT_TRUE(dict);
    // No row expects FROM_FALLBACK, so a source that the call leaves unset shows up as a mismatch.
    DefaultSearchManager::Source source = DefaultSearchManager::FROM_FALLBACK;
    bool disabled = false;
    // The resolver argument is null, which keeps prepopulated data out of this test; the next test
    // passes a real one.
    std::unique_ptr<TemplateURLData> data =
        DefaultSearchManager::LoadFromPrefValue(
            *dict, c.controlled_by_extension, c.controlled_by_policy, &prefs_,
            nullptr, &source, &disabled);
    EXPECT_EQ(!!data, c.expected.has_value());
    if (c.expected) {
      EXPECT_EQ(source, *c.expected);
      EXPECT_EQ(data->keyword(), u"x");
    }
  }
}

// When a stored record matches a prepopulated engine, its URL is refreshed from that engine, while
// the user's keyword and the record's sync guid survive.
TEST_F(DefaultSearchRuleTest, AUsersRecordTakesItsPrepopulatedEnginesURLs) {
  SetEmbedderData({.engines_for_country = &GetPelvaEnginesForCountry,
                   .fallback_engine = &GetPelvaFallbackEngine});
  // The list for "US" contains 506, Qwant's id, so the stored record has an engine to match.
  TemplateURLPrepopulateDataResolver resolver(&prefs_, Country("US"));
  std::unique_ptr<TemplateURLData> stored =
      TemplateURLDataFromPrepopulatedEngine(qwant);
  // Both fields are made to differ from Qwant's own, so the checks below can tell a refreshed
  // value from a kept one.
  stored->SetURL("https://stale.test/?q={searchTerms}");
  stored->SetKeyword(u"mine");
  DefaultSearchManager::Source source = DefaultSearchManager::FROM_FALLBACK;
  bool disabled = false;
  // The record goes through its dictionary form, which is what the manager reads from the
  // preference.
  std::unique_ptr<TemplateURLData> data =
      DefaultSearchManager::LoadFromPrefValue(
          TemplateURLDataToDictionary(*stored), false, false, &prefs_,
          &resolver, &source, &disabled);
  ASSERT_TRUE(data);
  EXPECT_EQ(source, DefaultSearchManager::FROM_USER);
  EXPECT_EQ(data->url(), qwant.search_url);
  EXPECT_EQ(data->keyword(), u"mine");
  EXPECT_EQ(data->sync_guid, stored->sync_guid);
  // The fixture's destructor removes only the extension rule, so the resolver's hooks are cleared
  // here.
  SetEmbedderData({});
}

}  // namespace
}  // namespace TemplateURLPrepopulateData
