/*
 * Runs the default-search host against a real TemplateURLService, test preferences and a clock
 * that moves only when told to. The fixture builds a profile, a test adds engines or stored asks
 * to it, and Ask() puts the question through a new or kept host. What comes back is checked three
 * ways: the answer, the captured log line, and the two preferences kDailyAsked and kTotalAsked
 * that carry the counts from one host to the next. The tests of setting the default also count the
 * service's change notifications, while engine choice and ask storage are tested directly, without
 * a host.
 */
#include "components/pelva_search/browser/pelva_search_default_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/simple_test_clock.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "components/constants/pref_names.h"
#include "components/pelva_search/common/features.h"
#include "components/search_engines/default_search_manager.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data_util.h"
#include "components/search_engines/template_url_prepopulate_data.h"
#include "components/search_engines/template_url_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace pelva_search {
namespace {

// AddSiteEngine() spells this host out in its URL, and the "Site has not created search engine"
// message expected below ends with it, so the three must change together.
constexpr char kSiteHost[] = "site.test";
// Leads each refusal message; the case tables hold only the text after it.
constexpr char kPrefix[] = "CanSetDefaultSearchProvider: ";

constexpr TemplateURLPrepopulateData::PrepopulatedEngine kFallback = {
    .name = u"Fallback",
    .keyword = u":fb",
    .search_url = "https://fallback.test/?q={searchTerms}",
    .id = 902};

// Counts notifications, not distinct defaults, so it must be attached after a test's own setup has
// finished changing the service. The service keeps a plain pointer to it, hence the
// RemoveObserver() before it leaves scope.
class CountingObserver : public TemplateURLServiceObserver {
 public:
  void OnTemplateURLServiceChanged() override { ++changes; }
  int changes = 0;
};

class PelvaSearchDefaultHostTest : public testing::Test {
 protected:
  // The embedder data must be in place before Reset(), because the service loads its engines
  // there. Both callbacks ignore their arguments and hand out a pointer to kFallback, which has
  // static storage and so outlives each service.
  PelvaSearchDefaultHostTest() {
    TemplateURLPrepopulateData::SetEmbedderData(
        {.engines_for_country =
             [](int) {
               return std::vector<
                   const TemplateURLPrepopulateData::PrepopulatedEngine*>{
                   &kFallback};
             },
         .fallback_engine = [](int, const PrefService*) {
           return &kFallback;
         }});
    Reset();
    // The half second is exact in a double, so times stored as seconds compare equal to the ones a
    // test computes again later. Reset() leaves the clock alone.
    clock_.SetNow(base::Time::FromSecondsSinceUnixEpoch(1'700'000'000.5));
    logging::SetVlogLevel(1);
  }
  // A fresh profile: its preferences and its loaded engine list.
  void Reset() {
    // The old service was given a plain pointer to the old preferences, so it has to go before
    // they are replaced.
    service_.reset();
    prefs_ = std::make_unique<sync_preferences::TestingPrefServiceSyncable>();
    TemplateURLService::RegisterProfilePrefs(prefs_->registry());
    DefaultSearchManager::RegisterProfilePrefs(prefs_->registry());
    prefs_->registry()->RegisterListPref(kDailyAsked);
    prefs_->registry()->RegisterIntegerPref(kTotalAsked, 0);
    service_ = std::make_unique<TemplateURLService>(
        prefs_.get(),
        std::make_unique<TemplateURLPrepopulateDataResolver>(prefs_.get(), 0));
    // Loading may post work, so the loop is drained before a test adds engines or picks a default.
    service_->Load();
    env_.RunUntilIdle();
  }
  ~PelvaSearchDefaultHostTest() override {
    logging::SetVlogLevel(0);
    service_.reset();
    TemplateURLPrepopulateData::SetEmbedderData({});
  }

  // The URL doubles as the keyword, so engines with different URLs never compete for one keyword.
  // The service owns the result; the pointer is dead after Remove() or Reset().
  TemplateURL* AddEngine(const std::string& url,
                         TemplateURL::Type type = TemplateURL::NORMAL,
                         int prepopulate_id = 0) {
    TemplateURLData data;
    data.SetShortName(u"Engine");
    data.SetKeyword(base::UTF8ToUTF16(url));
    data.SetURL(url);
    data.prepopulate_id = prepopulate_id;
    if (type == TemplateURL::NORMAL) {
      return service_->Add(std::make_unique<TemplateURL>(data));
    }
    // Wanting to be the default is what lets the extension's engine take over the default search
    // in the extension case, without a further call.
    return service_->Add(std::make_unique<TemplateURL>(
        data, type, "extension", base::Time(),
        /*wants_to_be_default_engine=*/true));
  }
  TemplateURL* AddSiteEngine() {
    return AddEngine("https://site.test/search?q={searchTerms}");
  }

  // The host gets plain pointers to the service, the preferences and the clock, so it must be gone
  // before the next Reset(). An empty activation callback is enough for tests that only ask.
  std::unique_ptr<PelvaSearchDefaultHost> MakeHost(
      base::RepeatingCallback<bool()> activation = {}) {
    return std::make_unique<PelvaSearchDefaultHost>(
        kSiteHost, service_.get(), prefs_.get(), std::move(activation), &clock_);
  }
  static bool Ask(PelvaSearchDefaultHost* host) {
    // The callback writes through a pointer to this local, so the host has to answer before the
    // call returns; the check below fails if it does not.
    std::optional<bool> answer;
    host->GetCanSetDefaultSearchProvider(base::BindOnce(
        [](std::optional<bool>* out, bool value) { *out = value; }, &answer));
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(false);
  }

  // An ask of `age` ago, as the profile stores it.
  base::Value AskedAgo(base::TimeDelta age) {
    // Computed from the clock at the time of the call: an entry built after an ask still matches
    // the stored one as long as nobody advanced the clock in between.
    return base::Value(
        base::Value::Dict()
            .Set("day", (clock_.Now() - age).InSecondsFSinceUnixEpoch())
            .Set("value", 1.0));
  }
  // Overwrites both preferences, so cases that share one profile do not see each other's asks. The
  // ages and the total are independent, which allows a total of 10 with no recent ask.
  void SetAsked(std::vector<base::TimeDelta> ages, int total) {
    base::Value::List list;
    for (base::TimeDelta age : ages) {
      list.Append(AskedAgo(age));
    }
    prefs_->SetList(kDailyAsked, std::move(list));
    prefs_->SetInteger(kTotalAsked, total);
  }

  // Declaration order matters: the constructor's Reset() already runs this environment's loop, and
  // the service is destroyed before the clock and the preferences it was built on.
  base::test::TaskEnvironment env_;
  std::unique_ptr<sync_preferences::TestingPrefServiceSyncable> prefs_;
  base::SimpleTestClock clock_;
  std::unique_ptr<TemplateURLService> service_;
};

TEST_F(PelvaSearchDefaultHostTest, CountedAsksAreLimitedByDayAndInTotal) {
  const base::TimeDelta kAlmostADay = base::Hours(23) + base::Minutes(59);
  struct Case {
    const char* what;
    std::vector<base::TimeDelta> ages;
    int total;
    bool answer;
    const char* log;  // After the prefix; null when nothing is logged.
  } const kCases[] = {
      {"first ask", {}, 0, true, nullptr},
      {"third ask of the day", {base::Hours(1), base::Hours(2)}, 2, true,
       nullptr},
      {"fourth ask of the day",
       {base::Minutes(1), base::Hours(1), base::Hours(2)},
       3,
       false,
       "Asked too many times last 24 hours: 3"},
      {"23 h 59 min old asks still count",
       {kAlmostADay, kAlmostADay, kAlmostADay},
       3,
       false,
       "Asked too many times last 24 hours: 3"},
      {"24 h old asks no longer count",
       {base::Hours(24), base::Hours(24), base::Hours(30)},
       3,
       true,
       nullptr},
      {"ten in total", {}, 10, false, "Asked too many total times: 10"},
      {"beyond ten in total", {base::Days(3)}, 12, false,
       "Asked too many total times: 12"},
  };
  // One engine serves all the cases. Without it an ask would be refused before the counts are
  // looked at.
  AddSiteEngine();
  for (const Case& c : kCases) {
    SetAsked(c.ages, c.total);
    // A clone, because the ask may rewrite the list that GetList() refers to.
    const base::Value::List before = prefs_->GetList(kDailyAsked).Clone();
    base::test::ScopedLogCapture log;
    auto host = MakeHost();
    EXPECT_EQ(c.answer, Ask(host.get())) << c.what;
    if (c.log) {
      EXPECT_TRUE(log.Contains(std::string(kPrefix) + c.log)) << c.what;
      // A refusal writes nothing, not even to prune: in the case of 12 in total the three-day-old
      // entry is still stored afterwards.
      EXPECT_EQ(before, prefs_->GetList(kDailyAsked)) << c.what;
      EXPECT_EQ(c.total, prefs_->GetInteger(kTotalAsked)) << c.what;
    } else {
      EXPECT_EQ(0u, log.size()) << c.what;
      EXPECT_EQ(c.total + 1, prefs_->GetInteger(kTotalAsked)) << c.what;
      // The new ask first, then the survivors in their order.
      base::Value::List expected;
      expected.Append(AskedAgo(base::TimeDelta()));
      for (base::TimeDelta age : c.ages) {
        // The window is open at 24 hours. With ages of 24, 24 and 30 hours nothing survives, so
        // the list holds just the new ask while the total goes from 3 to 4.
        if (age < base::Hours(24)) {
          expected.Append(AskedAgo(age));
        }
      }
      EXPECT_EQ(expected, prefs_->GetList(kDailyAsked)) << c.what;
    }
  }
}

TEST_F(PelvaSearchDefaultHostTest, TheFourthAskOfADayAndTheEleventhAreRefused) {
  AddSiteEngine();
  std::vector<bool> answers;
  for (int day = 0; day < 4; ++day) {
    for (int ask = 0; ask < 4; ++ask) {
      // A new host for each ask shows that the limits come from the preferences and not from a
      // host's memory.
      answers.push_back(Ask(MakeHost().get()));
      clock_.Advance(base::Minutes(10));
    }
    // Four asks take 40 minutes, so the next round starts 24 h 40 min after the last one began and
    // its daily count is back at zero.
    clock_.Advance(base::Days(1));
  }
  // Three rounds grant three asks each, making 9. The first ask of the fourth round is the tenth
  // granted; the second finds one ask in its day but 10 in total and is refused.
  const std::vector<bool> expected = {
      true, true, true, false,  true,  true,  true,  false,
      true, true, true, false,  true,  false, false, false};
  EXPECT_EQ(expected, answers);
  EXPECT_EQ(10, prefs_->GetInteger(kTotalAsked));
}

TEST_F(PelvaSearchDefaultHostTest, RefusalsBeforeCountingSayWhy) {
  // kPolicyNoSiteEngine meets two reasons at once and expects the policy message, which fixes the
  // order of the checks.
  enum class Setup { kPolicy, kPolicyNoSiteEngine, kExtension, kNoSiteEngine,
                     kAlreadyDefault };
  struct Case {
    const char* what;
    Setup setup;
    const char* log;
  } const kCases[] = {
      {"policy", Setup::kPolicy, "Group Policy is controlling search engine."},
      {"policy, no site engine", Setup::kPolicyNoSiteEngine,
       "Group Policy is controlling search engine."},
      {"extension", Setup::kExtension,
       "Extension is controlling search engine."},
      {"no site engine", Setup::kNoSiteEngine,
       "Site has not created search engine: site.test"},
      {"already the default", Setup::kAlreadyDefault, nullptr},
  };
  for (const Case& c : kCases) {
    Reset();
    if (c.setup != Setup::kNoSiteEngine &&
        c.setup != Setup::kPolicyNoSiteEngine) {
      TemplateURL* site = AddSiteEngine();
      if (c.setup == Setup::kAlreadyDefault) {
        service_->SetUserSelectedDefaultSearchProvider(site);
      }
    }
    if (c.setup == Setup::kPolicy || c.setup == Setup::kPolicyNoSiteEngine) {
      TemplateURLData policy;
      policy.SetShortName(u"Policy");
      policy.SetKeyword(u"policy");
      policy.SetURL("https://policy.test/?q={searchTerms}");
      // A managed value outranks the user's own, so the service treats the default as set by
      // policy.
      prefs_->SetManagedPref(
          DefaultSearchManager::kDefaultSearchProviderDataPrefName,
          base::Value(TemplateURLDataToDictionary(policy)));
    }
    if (c.setup == Setup::kExtension) {
      AddEngine("https://extension.test/?q={searchTerms}",
                TemplateURL::NORMAL_CONTROLLED_BY_EXTENSION);
    }
    // Capturing starts after the setup, so the zero-lines check for the silent case sees only what
    // the ask logs.
    base::test::ScopedLogCapture log;
    EXPECT_FALSE(Ask(MakeHost().get())) << c.what;
    if (c.log) {
      EXPECT_TRUE(log.Contains(std::string(kPrefix) + c.log)) << c.what;
    } else {
      EXPECT_EQ(0u, log.size()) << c.what;
    }
    EXPECT_TRUE(prefs_->GetList(kDailyAsked).empty()) << c.what;
    EXPECT_EQ(0, prefs_->GetInteger(kTotalAsked)) << c.what;
  }
}

TEST_F(PelvaSearchDefaultHostTest, ASetNeedsItsOwnTrueAnswerAndActivation) {
  enum class Between {
    kNothing,
    kBecameDefault,
    kEngineRemoved,
    kNoActivation
  };
  struct Case {
    const char* what;
    bool ask_first;
    Between between;
    int sets;
    // Counted from the moment the observer is attached, so a default chosen in between by the test
    // itself is not included.
    int default_changes;  // Made by the sets.
  } const kCases[] = {
      {"set without a question", false, Between::kNothing, 1, 0},
      {"question, then set", true, Between::kNothing, 1, 1},
      {"question, then two sets", true, Between::kNothing, 2, 1},
      {"the site's engine became the default meanwhile", true,
       Between::kBecameDefault, 1, 0},
      {"no activation as the browser records it", true, Between::kNoActivation,
       2, 0},
      {"the site's engine was removed meanwhile", true,
       Between::kEngineRemoved, 1, 0},
  };
  for (const Case& c : kCases) {
    Reset();
    TemplateURL* site = AddSiteEngine();
    bool activation = true;
    // The flag is read through the pointer at each call, so the test can change it between the
    // question and the sets without a new host.
    auto host = MakeHost(base::BindRepeating(
        [](const bool* activation) { return *activation; }, &activation));
    if (c.ask_first) {
      EXPECT_TRUE(Ask(host.get())) << c.what;
    }
    if (c.between == Between::kBecameDefault) {
      service_->SetUserSelectedDefaultSearchProvider(site);
    }
    if (c.between == Between::kEngineRemoved) {
      service_->Remove(site);
      // Remove() destroyed the engine. The comparison with the default further down is skipped for
      // this case, as it expects no change.
      site = nullptr;
    }
    activation = c.between != Between::kNoActivation;
    CountingObserver observer;
    service_->AddObserver(&observer);
    for (int i = 0; i < c.sets; ++i) {
      // Without activation the first set does nothing yet still uses up the answer, so the second
      // fails although activation is back. With activation, the first of two sets succeeds and the
      // second changes nothing.
      host->SetIsDefaultSearchProvider();
      // A later activation does not revive a consumed answer.
      activation = true;
    }
    service_->RemoveObserver(&observer);
    EXPECT_EQ(c.default_changes, observer.changes) << c.what;
    if (c.default_changes) {
      EXPECT_EQ(site, service_->GetDefaultSearchProvider()) << c.what;
    }
    // Asking is what counts; a set adds nothing to the total, whether it worked or not.
    EXPECT_EQ(c.ask_first ? 1 : 0, prefs_->GetInteger(kTotalAsked)) << c.what;
  }
}

TEST_F(PelvaSearchDefaultHostTest, TheSiteEngineIsChosenInOrder) {
  enum Engine { kNone = -1, kOmnibox, kPlain, kBuiltIn, kOtherHost };
  struct Case {
    const char* what;
    std::vector<Engine> engines;
    int default_index;  // Into `engines`; -1 keeps the fallback.
    int expected;       // Into `engines`; -1 for none.
  } const kCases[] = {
      {"none", {}, -1, -1},
      {"another host only", {kOtherHost}, -1, -1},
      {"an omnibox keyword only", {kOmnibox}, -1, -1},
      {"the first that is not an omnibox keyword", {kOmnibox, kPlain, kPlain},
       -1, 1},
      {"a built-in one before plain ones", {kPlain, kBuiltIn}, -1, 1},
      {"the default before a built-in one", {kBuiltIn, kPlain}, 1, 1},
  };
  for (const Case& c : kCases) {
    Reset();
    std::vector<TemplateURL*> added;
    // A prepopulate id other than 0 marks an engine as built in here, so those get 501 and up and
    // the plain ones get 0.
    int id = 500;
    for (Engine engine : c.engines) {
      // The position goes into the path, giving "/s0", "/s1" and so on, so engines of one host
      // still have separate URLs and keywords.
      const std::string url =
          std::string("https://") +
          (engine == kOtherHost ? "other.test" : kSiteHost) + "/s" +
          std::to_string(added.size()) + "?q={searchTerms}";
      added.push_back(AddEngine(
          url,
          engine == kOmnibox ? TemplateURL::OMNIBOX_API_EXTENSION
                             : TemplateURL::NORMAL,
          engine == kBuiltIn ? ++id : 0));
    }
    if (c.default_index >= 0) {
      service_->SetUserSelectedDefaultSearchProvider(added[c.default_index]);
    }
    // Engines are compared by pointer, so a lookalike at another position fails. For omnibox,
    // plain, plain the expected index is 1: the keyword at 0 is passed over and the first plain
    // one wins.
    EXPECT_EQ(c.expected < 0 ? nullptr : added[c.expected],
              FindSiteSearchEngine(service_.get(), kSiteHost))
        << c.what;
  }
}

TEST_F(PelvaSearchDefaultHostTest, StoredAsksWithoutNumbersAreDropped) {
  // Seven entries go in. The bare string, the one without a value and the one with a text day are
  // malformed, and the 25-hour-old one has expired, which leaves three.
  base::Value::List stored;
  stored.Append(AskedAgo(base::Hours(1)));
  stored.Append(base::Value("not a dictionary"));
  stored.Append(base::Value::Dict().Set("day", 1.0));
  stored.Append(base::Value::Dict()
                    .Set("day", "yesterday")
                    .Set("value", 1.0));
  stored.Append(base::Value::Dict()
                    .Set("day", clock_.Now().InSecondsFSinceUnixEpoch())
                    .Set("value", -5.0));
  stored.Append(AskedAgo(base::Hours(25)));
  stored.Append(AskedAgo(base::Hours(2)));
  prefs_->SetList(kDailyAsked, std::move(stored));
  {
    DailyAskStorage storage(prefs_.get(), &clock_);
    // A negative count counts nothing.
    EXPECT_EQ(2u, storage.GetCount());
    storage.Add(1);
  }
  // Adding writes the cleaned list back: the new ask in front, the three survivors in their stored
  // order, and -5 replaced by 0.
  base::Value::List expected;
  expected.Append(AskedAgo(base::TimeDelta()));
  expected.Append(AskedAgo(base::Hours(1)));
  expected.Append(base::Value::Dict()
                      .Set("day", clock_.Now().InSecondsFSinceUnixEpoch())
                      .Set("value", 0.0));
  expected.Append(AskedAgo(base::Hours(2)));
  EXPECT_EQ(expected, prefs_->GetList(kDailyAsked));
}

TEST_F(PelvaSearchDefaultHostTest, TheNullHostNeverLets) {
  // With a site engine present, the refusal cannot be put down to a missing one.
  AddSiteEngine();
  PelvaSearchDefaultNullHost host;
  std::optional<bool> answer;
  host.GetCanSetDefaultSearchProvider(base::BindOnce(
      [](std::optional<bool>* out, bool value) { *out = value; }, &answer));
  host.SetIsDefaultSearchProvider();
  // Comparing optionals also proves that the callback ran, since an unset answer is not equal to
  // false.
  EXPECT_EQ(std::optional<bool>(false), answer);
  EXPECT_EQ(0, prefs_->GetInteger(kTotalAsked));
}

}  // namespace
}  // namespace pelva_search
