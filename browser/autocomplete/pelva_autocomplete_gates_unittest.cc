/*
 * Drives the omnibox controller and single providers with the gates installed, flipping
 * preferences between runs and comparing matches, pass counts, trace events and histogram samples.
 * The fixture fills one bookmark model and one history service, and its clients only point at
 * these, so a preference change reaches each provider at its next start. Gates are process-wide
 * state: SetUp installs them before any pass starts, and TearDown clears the ones these tests
 * exercise once the controller is gone. Most tests are case tables whose expected counts follow
 * from the few entries SetUp adds.
 */
#include "browser/autocomplete/pelva_autocomplete_gates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/scoped_trace_recorder.h"
#include "base/test/task_environment.h"
#include "components/bookmarks/browser/bookmark_model.h"
#include "components/constants/pref_names.h"
#include "components/history/core/browser/history_service.h"
#include "components/omnibox/browser/autocomplete_controller.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"
#include "components/omnibox/browser/bookmark_provider.h"
#include "components/omnibox/browser/history_quick_provider.h"
#include "components/omnibox/browser/history_url_provider.h"
#include "components/omnibox/browser/local_history_zero_suggest_provider.h"
#include "components/omnibox/browser/omnibox_client.h"
#include "components/omnibox/browser/omnibox_controller.h"
#include "components/omnibox/browser/search_provider.h"
#include "components/omnibox/browser/shortcuts_provider.h"
#include "components/prefs/testing_pref_service.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

namespace {

// Answers UNKNOWN for any scheme, so the typed texts are classified without help from a scheme
// handler.
class NoSchemes : public AutocompleteSchemeClassifier {
 public:
  metrics::OmniboxInputType GetInputTypeForScheme(
      const std::string&) const override {
    return metrics::UNKNOWN;
  }
};

// The profile's side of both clients: its preferences and bookmarks.
class TestClient : public OmniboxClient, public AutocompleteProviderClient {
 public:
  // The client owns none of the three; they have to outlive it and each client it creates.
  TestClient(PrefService* prefs,
             bookmarks::BookmarkModel* bookmarks,
             history::HistoryService* history)
      : prefs_(prefs), bookmarks_(bookmarks), history_(history) {}
  const AutocompleteSchemeClassifier& GetSchemeClassifier() const override {
    return classifier_;
  }
  // Both forms return the same service: the autocomplete gate asks through an OmniboxClient
  // pointer, the provider gates through a const provider client, and they must see the same
  // switches.
  PrefService* GetPrefs() override { return prefs_; }
  PrefService* GetPrefs() const override { return prefs_; }
  bookmarks::BookmarkModel* GetBookmarkModel() override { return bookmarks_; }
  history::HistoryService* GetHistoryService() override { return history_; }
  std::unique_ptr<AutocompleteProviderClient> CreateAutocompleteProviderClient()
      override {
    // A separate object over the same three pointers, so providers the controller makes for itself
    // follow the same preferences as those given provider_client_.
    return std::make_unique<TestClient>(prefs_, bookmarks_, history_);
  }

 private:
  PrefService* const prefs_;
  bookmarks::BookmarkModel* const bookmarks_;
  history::HistoryService* const history_;
  NoSchemes classifier_;
};

class PelvaAutocompleteGatesTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallPelvaAutocompleteGates();
    // The switch for other search engines is not registered, as its gate is asked through a
    // browser context's profile and no test here gets that far.
    for (const char* pref : {kAutocompleteEnabled, kHistorySuggestionsEnabled,
                             kBookmarkSuggestionsEnabled}) {
      prefs_.registry()->RegisterBooleanPref(pref, true);
    }
    bookmarks_.Load();
    // Of the two bookmarks only this one matches the "news" input, which is why the expected
    // bookmark counts are 1 or 0.
    bookmarks_.AddURL(bookmarks_.bookmark_bar_node(), 0, u"News",
                      GURL("https://news.example/"));
    bookmarks_.AddURL(bookmarks_.other_node(), 0, u"Weather",
                      GURL("https://weather.example/"));
    ASSERT_TRUE(history_dir_.CreateUniqueTempDir());
    history_.Init(history_dir_.GetPath());
    // The typed count separates the two pages: the history URL provider finds the typed one in its
    // in-memory pass, but the one with count 0 only in its database pass.
    history_.AddURL(GURL("https://news.example/typed"), /*typed_count=*/2);
    history_.AddURL(GURL("https://news.example/visited"), /*typed_count=*/0);
    // The upper-case text also shows that the lower-case input "news" matches regardless of case.
    history_.AddShortcut(u"NEWS today", GURL("https://news.example/today"));
    history_.AddSearchTerm(u"weather");
    auto client = std::make_unique<TestClient>(&prefs_, &bookmarks_, &history_);
    // Taken before the client is moved into the controller; it dangles once controller_ is reset.
    provider_client_ = client.get();
    std::vector<std::unique_ptr<AutocompleteProvider>> providers;
    // With the bookmark provider alone, the result size shows the bookmark gate's effect and the
    // history switch cannot change it.
    providers.push_back(std::make_unique<BookmarkProvider>(client.get()));
    controller_ = std::make_unique<OmniboxController>(std::move(client));
    controller_->set_autocomplete_controller(
        std::make_unique<AutocompleteController>(std::move(providers)));
  }
  void TearDown() override {
    // The controller goes first, then the queued tasks run out while the history service and
    // bookmarks still exist and before the gates are cleared.
    controller_.reset();
    task_environment_.RunUntilIdle();
    OmniboxController::SetEmbedderStartAutocompleteGate(nullptr);
    // Going over every provider type clears the gates without repeating the list of those
    // installed.
    for (int type = 0; type < AutocompleteProvider::kTypeCount; ++type) {
      AutocompleteProvider::SetEmbedderStartGate(
          static_cast<AutocompleteProvider::Type>(type), nullptr);
    }
    HistoryURLProvider::SetEmbedderDatabasePassStep(nullptr);
    SearchProvider::SetEmbedderHistoryQueryGate(nullptr);
  }

  // Declared first and so destroyed last, after the services below that may post tasks to it. In
  // the same way history_dir_ outlives history_, which keeps its files there.
  base::test::TaskEnvironment task_environment_;
  TestingPrefServiceSimple prefs_;
  bookmarks::BookmarkModel bookmarks_;
  base::ScopedTempDir history_dir_;
  history::HistoryService history_;
  TestClient* provider_client_ = nullptr;  // owned by `controller_`
  std::unique_ptr<OmniboxController> controller_;
};

TEST_F(PelvaAutocompleteGatesTest, PreferencesDecideThePassAndTheBookmarks) {
  static constexpr struct {
    const char* name;
    bool autocomplete;
    bool history;
    bool bookmarks;
    int passes;
    size_t matches;
  } kCases[] = {
      // First: a closed gate leaves the last pass's result, and there is none.
      {"autocomplete off", false, true, true, 0, 0},
      {"defaults", true, true, true, 1, 1},
      {"history off", true, false, true, 1, 1},
      {"bookmarks off", true, true, false, 1, 0},
  };
  for (const auto& c : kCases) {
    prefs_.SetBoolean(kAutocompleteEnabled, c.autocomplete);
    prefs_.SetBoolean(kHistorySuggestionsEnabled, c.history);
    prefs_.SetBoolean(kBookmarkSuggestionsEnabled, c.bookmarks);
    const AutocompleteController& autocomplete =
        *controller_->autocomplete_controller();
    // The controller is shared by all cases and its count keeps growing, so each case looks at the
    // difference.
    const int passes_before = autocomplete.passes();
    // Entered anew for each case to show that StartAutocomplete leaves keyword mode even when the
    // gate then stops the pass.
    controller_->EnterPopupKeywordMode();
    // A new recorder for each case counts only this start's events.
    base::test::ScopedTraceRecorder trace;
    controller_->StartAutocomplete(AutocompleteInput(u"NEWS"));
    EXPECT_FALSE(controller_->popup_in_keyword_mode()) << c.name;
    EXPECT_EQ(autocomplete.passes() - passes_before, c.passes) << c.name;
    // No pass, no trace event of one.
    EXPECT_EQ(trace.Count("omnibox", "OmniboxController::StartAutocomplete"),
              static_cast<size_t>(c.passes))
        << c.name;
    // An assertion, not an expectation, because the first element is read next and must exist.
    ASSERT_EQ(autocomplete.result().size(), c.matches) << c.name;
    if (c.matches) {
      EXPECT_EQ(autocomplete.result()[0].destination_url,
                GURL("https://news.example/"))
          << c.name;
    }
  }
}

// Duplicates matter here: two providers can offer the same URL, and each such match adds one.
size_t CountOf(const std::vector<AutocompleteMatch>& result, const GURL& url) {
  size_t count = 0;
  for (const AutocompleteMatch& match : result) {
    count += match.destination_url == url;
  }
  return count;
}

// The controller's own providers over the client's provider client, each
// reading the switches from the preferences it gives.
TEST_F(PelvaAutocompleteGatesTest,
       TheControllersOwnProvidersFollowTheSwitches) {
  // The typed page counts 2 by default, once from the quick provider and once from the history URL
  // provider's in-memory pass. With history off the quick provider's match goes and 1 is left.
  static constexpr struct {
    const char* name;
    bool autocomplete;
    bool history;
    size_t bookmark, shortcut, typed, visited, visited_after_database_pass;
  } kCases[] = {
      {"autocomplete off", false, true, 0, 0, 0, 0, 0},
      // Visited: the quick provider's, then the database pass's too.
      {"defaults", true, true, 1, 1, 2, 1, 2},
      // The history URL provider's in-memory match stays, alone.
      {"history off", true, false, 1, 0, 1, 0, 0},
  };
  const GURL bookmark("https://news.example/");
  const GURL shortcut("https://news.example/today");
  const GURL typed("https://news.example/typed");
  const GURL visited("https://news.example/visited");
  for (const auto& c : kCases) {
    prefs_.SetBoolean(kAutocompleteEnabled, c.autocomplete);
    prefs_.SetBoolean(kHistorySuggestionsEnabled, c.history);
    // A new controller for each case starts with no result and no passes, so absolute numbers can
    // be compared. Its own providers stay in place, unlike in the fixture's controller.
    OmniboxController controller(
        std::make_unique<TestClient>(&prefs_, &bookmarks_, &history_));
    const AutocompleteController& autocomplete =
        *controller.autocomplete_controller();
    controller.StartAutocomplete(AutocompleteInput(u"news"));
    EXPECT_EQ(autocomplete.passes(), c.autocomplete ? 1 : 0) << c.name;
    const std::vector<AutocompleteMatch>& result = autocomplete.result();
    EXPECT_EQ(CountOf(result, bookmark), c.bookmark) << c.name;
    EXPECT_EQ(CountOf(result, shortcut), c.shortcut) << c.name;
    EXPECT_EQ(CountOf(result, typed), c.typed) << c.name;
    // Checked before the queued tasks run: by default only the quick provider has offered this
    // page so far, and the database pass raises the count from 1 to 2 below.
    EXPECT_EQ(CountOf(result, visited), c.visited) << c.name;
    task_environment_.RunUntilIdle();
    EXPECT_EQ(CountOf(autocomplete.result(), visited),
              c.visited_after_database_pass)
        << c.name;
  }
}

// Each provider's matches under the switches, the platform's with all on.
TEST_F(PelvaAutocompleteGatesTest, SwitchesEmptyTheProvidersTheyGovern) {
  // Calling the providers directly bypasses the controller's gate, so with autocomplete off the
  // bookmark, quick and shortcut matches remain. Only zero-suggest empties, as its gate reads that
  // preference itself as well as the history one.
  static constexpr struct {
    const char* name;
    bool autocomplete;
    bool history;
    bool bookmarks;
    size_t bookmark, quick, shortcuts, zero_suggest;
  } kCases[] = {
      {"defaults", true, true, true, 1, 2, 1, 1},
      {"history off", true, false, true, 1, 0, 0, 0},
      {"autocomplete off, history on", false, true, true, 1, 2, 1, 0},
      {"bookmarks off", true, true, false, 0, 2, 1, 1},
  };
  // The providers are reused across cases, so a closed gate also has to clear earlier matches: the
  // quick provider goes from 2 in the first case to 0 in the second.
  BookmarkProvider bookmark(provider_client_);
  HistoryQuickProvider quick(provider_client_);
  ShortcutsProvider shortcuts(provider_client_);
  LocalHistoryZeroSuggestProvider zero_suggest(provider_client_);
  for (const auto& c : kCases) {
    prefs_.SetBoolean(kAutocompleteEnabled, c.autocomplete);
    prefs_.SetBoolean(kHistorySuggestionsEnabled, c.history);
    prefs_.SetBoolean(kBookmarkSuggestionsEnabled, c.bookmarks);
    const AutocompleteInput typed(u"news");
    bookmark.Start(typed, false);
    quick.Start(typed, false);
    shortcuts.Start(typed, false);
    // Zero-suggest gets an empty input because it serves the bar before anything is typed.
    zero_suggest.Start(AutocompleteInput(), false);
    EXPECT_EQ(bookmark.matches().size(), c.bookmark) << c.name;
    EXPECT_EQ(quick.matches().size(), c.quick) << c.name;
    EXPECT_EQ(shortcuts.matches().size(), c.shortcuts) << c.name;
    EXPECT_EQ(zero_suggest.matches().size(), c.zero_suggest) << c.name;
  }
}

// Keeps only search-history matches, in the provider's order, so matches of other types do not
// disturb the comparisons.
std::vector<std::u16string> EarlierSearchesOf(const SearchProvider& provider) {
  std::vector<std::u16string> terms;
  for (const AutocompleteMatch& match : provider.matches()) {
    if (match.type == AutocompleteMatchType::SEARCH_HISTORY) {
      terms.push_back(match.contents);
    }
  }
  return terms;
}

TEST_F(PelvaAutocompleteGatesTest, HistoryOffSkipsTheSearchHistoryQuery) {
  history_.AddSearchTerm(u"weekend");
  SearchProvider provider(provider_client_);
  base::HistogramTester histograms;
  provider.Start(AutocompleteInput(u"we"), false);
  // A sample is recorded for each history query that really runs, so the total tells a new query
  // from a reused answer.
  histograms.ExpectTotalCount(kSearchTermsExtractionTimeHistogram, 1);
  EXPECT_EQ(EarlierSearchesOf(provider),
            (std::vector<std::u16string>{u"weekend", u"weather"}));

  // Off: the query returns at once; the earlier answer is filtered again.
  prefs_.SetBoolean(kHistorySuggestionsEnabled, false);
  // Added while the switch is off, so it can only show up through a new query. The longer input
  // "wea" also drops "weekend" from the kept answer, which leaves "weather".
  history_.AddSearchTerm(u"wealth");
  provider.Start(AutocompleteInput(u"wea"), false);
  histograms.ExpectTotalCount(kSearchTermsExtractionTimeHistogram, 1);
  EXPECT_EQ(EarlierSearchesOf(provider),
            (std::vector<std::u16string>{u"weather"}));

  // On again: a new query finds the new search.
  prefs_.SetBoolean(kHistorySuggestionsEnabled, true);
  // The same input as before, so the new term and the second sample come from the switch alone.
  provider.Start(AutocompleteInput(u"wea"), false);
  histograms.ExpectTotalCount(kSearchTermsExtractionTimeHistogram, 2);
  EXPECT_EQ(EarlierSearchesOf(provider),
            (std::vector<std::u16string>{u"wealth", u"weather"}));
}

// Keeps the provider's order, so comparing the vectors checks ranking as well as content.
std::vector<GURL> URLsOf(const HistoryURLProvider& provider) {
  std::vector<GURL> urls;
  for (const AutocompleteMatch& match : provider.matches()) {
    urls.push_back(match.destination_url);
  }
  return urls;
}

TEST_F(PelvaAutocompleteGatesTest,
       HistoryOffKeepsTheQuickPassDropsTheDatabase) {
  // The database pass can be stopped in two ways, by the history switch or by the input asking for
  // no asynchronous matches; the third case shows the latter with history on.
  static constexpr struct {
    const char* name;
    bool history;
    bool omit_asynchronous;
    bool database_pass;
  } kCases[] = {
      {"history on", true, false, true},
      {"history off", false, false, false},
      {"history on, immediate answer only", true, true, false},
  };
  // The typed text itself, completed to an http URL, comes first, then the in-memory match. This
  // part is expected in all three cases.
  const std::vector<GURL> quick = {GURL("http://news.ex/"),
                                   GURL("https://news.example/typed")};
  for (const auto& c : kCases) {
    prefs_.SetBoolean(kHistorySuggestionsEnabled, c.history);
    base::RunLoop updated;
    // The provider calls the closure when its matches change later, which ends the run loop.
    HistoryURLProvider provider(provider_client_, updated.QuitClosure());
    AutocompleteInput input(u"news.ex");
    input.set_omit_asynchronous_matches(c.omit_asynchronous);
    provider.Start(input, false);
    EXPECT_EQ(URLsOf(provider), quick) << c.name;
    // The provider stays not done while a database pass is pending, so this shows right after
    // Start whether one was begun.
    EXPECT_EQ(provider.done(), !c.database_pass) << c.name;
    // Waiting is limited to the case with a pass; in the others nothing would call the closure and
    // Run would not return.
    if (c.database_pass) {
      updated.Run();
    }
    // Run in all cases, so a database pass begun by mistake would still deliver its extra URL and
    // fail the comparison below.
    task_environment_.RunUntilIdle();
    std::vector<GURL> expected = quick;
    if (c.database_pass) {
      expected.push_back(GURL("https://news.example/visited"));
    }
    EXPECT_EQ(URLsOf(provider), expected) << c.name;
    EXPECT_TRUE(provider.done()) << c.name;
  }
}

}  // namespace
