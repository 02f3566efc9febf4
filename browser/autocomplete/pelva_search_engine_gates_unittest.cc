/*
 * Tests how the kOtherSearchEnginesEnabled pref gates what web pages can add to the user's search
 * engines: the keyword made from a navigation entry, the fetch of an OpenSearch document and the
 * engine made from a submitted form. The fixture installs the gates first and then builds a tab
 * with a SearchEngineTabHelper. Table rows set the pref, lay down navigation entries, call the
 * helper and read the outcome from its return value, the profile's fetcher or the
 * TemplateURLService. The gate is static state of the helper class, so it has to be taken out
 * after each test.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "browser/autocomplete/pelva_autocomplete_gates.h"
#include "chrome/browser/search_engines/template_url_fetcher_factory.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/browser/ui/search_engines/search_engine_tab_helper.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_fetcher.h"
#include "components/search_engines/template_url_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/mock_navigation_handle.h"
#include "content/public/test/web_contents_tester.h"
#include "gtest/gtest.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace {

// One navigation of a tab's history, loaded in table order. The transition is part of it because
// entries reached by a form are treated unlike those reached by a link.
struct Step {
  const char* url;
  ui::PageTransition transition;
};

constexpr ui::PageTransition kLink = ui::PAGE_TRANSITION_LINK;
constexpr ui::PageTransition kForm = ui::PAGE_TRANSITION_FORM_SUBMIT;

class PelvaSearchEngineGatesTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallPelvaAutocompleteGates();
    auto* prefs = profile_.GetTestingPrefService();
    // Registering the same pref twice is an error in PrefRegistry, so one that is already there is
    // left as it is.
    if (!prefs->FindPreference(kOtherSearchEnginesEnabled)) {
      prefs->registry()->RegisterBooleanPref(kOtherSearchEnginesEnabled, false);
    }
    contents_ = content::WebContentsTester::CreateTestWebContents(&profile_);
    SearchEngineTabHelper::CreateForWebContents(contents_.get());
  }
  void TearDown() override {
    // The tab and its helper go first, while the profile is alive. The gate is then cleared, as it
    // is static and would otherwise still be in force for later tests in the same process.
    contents_.reset();
    SearchEngineTabHelper::SetEmbedderOtherSearchEnginesGate(nullptr);
  }

  void SetOtherEnginesEnabled(bool enabled) {
    profile_.GetTestingPrefService()->SetBoolean(kOtherSearchEnginesEnabled,
                                                 enabled);
  }
  // The tests read the last committed entry straight after this call, without running a loop, so
  // they count on the load being committed when it returns.
  void Visit(const GURL& url, ui::PageTransition transition) {
    contents_->GetController().LoadURL(url, content::Referrer(), transition,
                                       std::string());
  }
  SearchEngineTabHelper* helper() {
    return SearchEngineTabHelper::FromWebContents(contents_.get());
  }
  TemplateURLFetcher* fetcher() {
    return TemplateURLFetcherFactory::GetForProfile(&profile_);
  }

  // The order of these members matters: they are destroyed in reverse, so the tab goes before the
  // profile it belongs to, and the task environment outlives both.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
};

// An empty expected keyword means that the helper made none. In the typed row the entry's own URL
// would give landing.example, but the typed URL wins and gives typed.example.
TEST_F(PelvaSearchEngineGatesTest, KeywordFromTheEntryTheSiteWasReachedBy) {
  static constexpr struct {
    const char* name;
    bool other_engines;
    const char* url;
    const char* typed;  // Empty: the navigation was not typed.
    ui::PageTransition transition;
    const char16_t* keyword;
  } kCases[] = {
      {"defaults: a site never makes a keyword", false,
       "https://www.site.example/", "", kLink, u""},
      {"on: the host without www", true, "https://www.site.example/", "", kLink,
       u"site.example"},
      {"on: a form submission makes none", true, "https://site.example/", "",
       kForm, u""},
      {"on: what was typed names the site", true, "https://landing.example/",
       "http://typed.example/", kLink, u"typed.example"},
      {"on: an invalid typed URL gives way to the entry's", true,
       "https://entry.example/", "not a url", kLink, u"entry.example"},
      {"on: a path is not the site", true, "https://site.example/search", "",
       kLink, u""},
      {"on: only http(s)", true, "ftp://site.example/", "", kLink, u""},
      {"on: an IDN host as read", true, "https://xn--mnchen-3ya.example/", "",
       kLink, u"münchen.example"},
  };
  for (const auto& c : kCases) {
    SetOtherEnginesEnabled(c.other_engines);
    // The entry is built by hand and never enters the tab's history, so a row's result depends
    // only on the pref and on the entry's URL, typed URL and transition.
    content::NavigationEntry entry(GURL(c.url), c.transition);
    entry.SetUserTypedURL(GURL(c.typed));
    EXPECT_EQ(helper()->GenerateKeywordFromNavigationEntry(entry), c.keyword)
        << c.name;
  }
}

// Each row replays a history in a new tab, then reports an OpenSearch document for the page now
// shown and looks at whether the profile's fetcher got a download, and with which values.
TEST_F(PelvaSearchEngineGatesTest, OpenSearchDocumentsFetchedOnlyWhenAllowed) {
  static const struct {
    const char* name;
    bool other_engines;
    std::vector<Step> history;
    const char* keyword;  // Null: nothing is fetched.
  } kCases[] = {
      {"defaults: nothing is fetched",
       false,
       {{"https://site.example/", kLink}},
       nullptr},
      {"defaults: not from a submitted form either",
       false,
       {{"https://site.example/", kLink},
        {"https://site.example/results?q=a", kForm}},
       nullptr},
      {"on: the page's own site",
       true,
       {{"https://site.example/", kLink}},
       "site.example"},
      {"on: form submissions are walked back over",
       true,
       {{"https://www.first.example/", kLink},
        {"https://site.example/results?q=a", kForm},
        {"https://site.example/results?q=b", kForm}},
       "first.example"},
      {"on: a remaining form submission stops the step",
       true,
       {{"https://site.example/results?q=a", kForm},
        {"https://site.example/results?q=b", kForm}},
       nullptr},
      {"on: a site's inner page gives no keyword",
       true,
       {{"https://site.example/about", kLink}},
       nullptr},
  };
  const GURL osdd("https://site.example/opensearch.xml");
  const GURL icon("https://site.example/favicon.ico");
  for (const auto& c : kCases) {
    SetOtherEnginesEnabled(c.other_engines);
    // A tab of its own for each row: the walk back over form submissions would otherwise run on
    // into entries of the row before.
    contents_ = content::WebContentsTester::CreateTestWebContents(&profile_);
    SearchEngineTabHelper::CreateForWebContents(contents_.get());
    for (const Step& visit : c.history) {
      Visit(GURL(visit.url), visit.transition);
      // Set on every entry as it is committed, so the expected icon is the same whichever entry of
      // the history it is read from.
      contents_->GetController().GetLastCommittedEntry()->GetFavicon().url =
          icon;
    }
    // The fetcher belongs to the profile, not the tab, and its list keeps the downloads of earlier
    // rows. A fetch therefore shows as growth by one, not as a size of one.
    const size_t before = fetcher()->downloads().size();
    helper()->PageHasOpenSearchDescriptionDocument(
        contents_->GetLastCommittedURL(), osdd);
    const std::vector<TemplateURLFetcher::Download>& downloads =
        fetcher()->downloads();
    if (!c.keyword) {
      EXPECT_EQ(downloads.size(), before) << c.name;
      continue;
    }
    // Fatal on purpose: without a new download, back() would give an earlier row's download, or be
    // undefined on an empty list.
    ASSERT_EQ(downloads.size(), before + 1) << c.name;
    const TemplateURLFetcher::Download& download = downloads.back();
    EXPECT_EQ(download.keyword, base::UTF8ToUTF16(c.keyword)) << c.name;
    EXPECT_EQ(download.osdd_url, osdd) << c.name;
    EXPECT_EQ(download.favicon_url, icon) << c.name;
    EXPECT_EQ(download.initiator,
              url::Origin::Create(contents_->GetLastCommittedURL()))
        << c.name;
    EXPECT_NE(download.url_loader_factory, nullptr) << c.name;
  }
}

// A search form submitted on a site's page makes that site's engine only
// with the switch on, and never in place of one the user keeps.
TEST_F(PelvaSearchEngineGatesTest,
       SubmittedSearchFormsAddEnginesOnlyWhenAllowed) {
  static constexpr struct {
    const char* name;
    bool other_engines;
    bool users_engine_has_keyword;
    bool added;
  } kCases[] = {
      {"defaults: no engine from a submitted form", false, false, false},
      {"on: the site's engine", true, false, true},
      {"on: the user's engine keeps its keyword", true, true, false},
  };
  const GURL search("https://site.example/search?q={searchTerms}");
  for (const auto& c : kCases) {
    // Each row has its own profile, since an engine added in one row would already hold the
    // keyword site.example in the next.
    TestingProfile profile;
    // The switch is given as the pref's registered default; no user value is written.
    profile.GetTestingPrefService()->registry()->RegisterBooleanPref(
        kOtherSearchEnginesEnabled, c.other_engines);
    TemplateURLService* service =
        TemplateURLServiceFactory::GetForProfile(&profile);
    service->set_loaded(true);
    if (c.users_engine_has_keyword) {
      // The user's engine takes the very keyword the form would get, but its URL is on another
      // host, so the two cannot be mistaken for each other.
      TemplateURLData mine;
      mine.SetShortName(u"Mine");
      mine.SetKeyword(u"site.example");
      mine.SetURL("https://mine.example/?q={searchTerms}");
      service->Add(std::make_unique<TemplateURL>(mine));
    }
    // Counted after the user's engine is in, so only an engine made from the form can change the
    // number.
    const size_t engines_before = service->GetTemplateURLs().size();
    auto contents = content::WebContentsTester::CreateTestWebContents(&profile);
    SearchEngineTabHelper::CreateForWebContents(contents.get());
    contents->GetController().LoadURL(GURL("https://www.site.example/"),
                                      content::Referrer(), kLink,
                                      std::string());
    contents->GetController().LoadURL(GURL("https://site.example/search?q=a"),
                                      content::Referrer(), kForm,
                                      std::string());
    // The results page's icon is the site's.
    contents->GetController().GetLastCommittedEntry()->GetFavicon().url =
        GURL("https://site.example/icon.png");
    // The form reaches the helper through this handle, as the LoadURL() calls above carry none;
    // DidFinishNavigation() is therefore called by hand.
    content::MockNavigationHandle handle(contents->GetLastCommittedURL(),
                                         contents.get());
    handle.set_searchable_form(search, "UTF-8");
    SearchEngineTabHelper::FromWebContents(contents.get())
        ->DidFinishNavigation(&handle);

    TemplateURL* engine = service->GetTemplateURLForKeyword(u"site.example");
    // In the user's-engine row the lookup finds an engine though none was added. The check is
    // fatal because the blocks below dereference the pointer, and they run only in rows where it
    // has to be non-null.
    ASSERT_EQ(engine != nullptr, c.added || c.users_engine_has_keyword)
        << c.name;
    EXPECT_EQ(service->GetTemplateURLs().size(),
              engines_before + (c.added ? 1 : 0))
        << c.name;
    if (c.users_engine_has_keyword) {
      // Both engines would answer to the same keyword, so the short name is what tells whose
      // engine was found.
      EXPECT_EQ(engine->short_name(), u"Mine") << c.name;
    }
    if (c.added) {
      EXPECT_EQ(engine->url(), search.spec()) << c.name;
      EXPECT_TRUE(engine->SupportsReplacement()) << c.name;
      EXPECT_TRUE(engine->safe_for_autoreplace()) << c.name;
      EXPECT_EQ(engine->data().favicon_url, "https://site.example/icon.png")
          << c.name;
      EXPECT_EQ(engine->data().input_encodings,
                std::vector<std::string>{"UTF-8"})
          << c.name;
    }
  }
}

// The platform's own checks come first, whatever the switch.
TEST_F(PelvaSearchEngineGatesTest, StaleOrNonWebDocumentsAreIgnored) {
  // With the switch on, a document that is not fetched cannot be put down to the gate.
  SetOtherEnginesEnabled(true);
  Visit(GURL("https://site.example/"), kLink);
  const GURL page = contents_->GetLastCommittedURL();
  // The page named here is not the one the tab shows, as when a report arrives after the user has
  // moved on.
  helper()->PageHasOpenSearchDescriptionDocument(
      GURL("https://other.example/"), GURL("https://site.example/os.xml"));
  // From here on the page is the current one, so only the document's URL, first a file and then an
  // invalid one, can be the cause.
  helper()->PageHasOpenSearchDescriptionDocument(page,
                                                 GURL("file:///tmp/os.xml"));
  helper()->PageHasOpenSearchDescriptionDocument(page, GURL("not a url"));
  EXPECT_TRUE(fetcher()->downloads().empty());
}

}  // namespace
