/*
 * Tests the private page's handler over real message pipes, with a recording delegate in place of
 * actual navigation. Open() builds a tab, a handler and a connected remote; a test then calls the
 * remote and runs the task loop so that the call arrives. The fixture's regular profile is the
 * shared state that shows whether a dismissal survives its windows. The last test goes through the
 * controller instead, to see one binding displace another.
 */
#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_page_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_ui.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_service.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/test/open_url_recorder.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "ui/base/test/scoped_test_strings.h"

namespace {

namespace mojom = pelva_private_new_tab::mojom;

class PelvaPrivateNewTabPageHandlerTest : public testing::Test {
 protected:
  // A private window's tab of `profile` and its page's handler.
  struct Window {
    // The handler keeps a raw pointer to the tab. When a Window goes out of scope its members are
    // destroyed from last to first, so the handler goes before the tab.
    std::unique_ptr<content::WebContents> contents;
    std::unique_ptr<PelvaPrivateNewTabPageHandler> handler;
    mojo::Remote<mojom::PageHandler> remote;
  };
  Window Open(Profile* profile) {
    Window window;
    window.contents = content::WebContents::Create(
        content::WebContents::CreateParams(profile));
    // One recorder serves every window of a test, so its list holds the URLs opened by all of
    // them.
    window.contents->SetDelegate(&delegate_);
    window.handler = std::make_unique<PelvaPrivateNewTabPageHandler>(
        profile, window.contents.get(),
        window.remote.BindNewPipeAndPassReceiver());
    return window;
  }

  // Waits for a reply that arrives as a later task: the callback stores the answer and quits the
  // loop. Both live on this stack frame, which is still there because Run() returns only after the
  // quit. The optional keeps "no answer" distinct from an answer of false.
  std::optional<bool> GetDismissed(Window& window) {
    std::optional<bool> answer;
    base::RunLoop run_loop;
    window.remote->GetDisclaimerDismissed(base::BindOnce(
        [](std::optional<bool>* out, base::OnceClosure quit, bool dismissed) {
          *out = dismissed;
          std::move(quit).Run();
        },
        &answer, run_loop.QuitClosure()));
    run_loop.Run();
    return answer;
  }

  // Makes `url` the private profile's own default engine.
  void SetDefaultEngine(Profile* profile, const std::string& url) {
    TemplateURLService* service =
        TemplateURLServiceFactory::GetForProfile(profile);
    // Until it is marked as loaded, the service answers its initial default, as
    // BeforeTheLoadTheInitialDefault checks.
    service->set_loaded(true);
    TemplateURLData data;
    data.SetShortName(u"P");
    data.SetKeyword(u":p");
    data.SetURL(url);
    // Deriving the identifier from the URL keeps engines with different URLs from sharing one.
    data.sync_guid = "private-" + url;
    TemplateURL* engine = service->Add(std::make_unique<TemplateURL>(data));
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(engine);
    service->SetUserSelectedDefaultSearchProvider(engine);
    ASSERT_EQ(engine, service->GetDefaultSearchProvider());
  }

  // The windows are locals of the tests, so they are gone before the delegate, the profile and the
  // task environment are destroyed, in that order.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  content::OpenURLRecorder delegate_;
};

// The dismissal lives in the regular profile: another private window sees
// it, and it outlives both.
TEST_F(PelvaPrivateNewTabPageHandlerTest, ADismissalHoldsAcrossPrivateWindows) {
  Profile* otr = profile_.GetPrimaryOTRProfile(/*create_if_needed=*/true);
  Window first = Open(otr);
  // Nothing has stored the flag yet, so this reads the preference's default.
  EXPECT_EQ(false, GetDismissed(first));
  first.remote->SetDisclaimerDismissed(true);
  // The setter sends no reply to wait for, so draining the queue is what lets the call reach the
  // handler before the preference is read.
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(
      profile_.GetPrefs()->GetBoolean(kPelvaPrivateWindowDisclaimerDismissed));

  Window second = Open(otr);
  EXPECT_EQ(true, GetDismissed(second));
  // Assigning empty windows releases their tabs and handlers, which hold pointers to the private
  // profile and so must be gone before it is destroyed.
  first = Window();
  second = Window();
  profile_.DestroyOffTheRecordProfile(otr);
  EXPECT_TRUE(
      profile_.GetPrefs()->GetBoolean(kPelvaPrivateWindowDisclaimerDismissed));
  // The earlier private profile no longer exists, so this call creates a new one; only the regular
  // profile can have carried the flag over.
  Window later = Open(profile_.GetPrimaryOTRProfile(true));
  EXPECT_EQ(true, GetDismissed(later));
}

TEST_F(PelvaPrivateNewTabPageHandlerTest, TheTabPageEndIsKept) {
  Window window = Open(profile_.GetPrimaryOTRProfile(true));
  mojo::PendingRemote<mojom::PrivateTabPage> page;
  // Keeping the receiving end in a local holds the pipe open. No implementation is attached to it,
  // since only the handler's side is checked.
  auto page_receiver = page.InitWithNewPipeAndPassReceiver();
  window.remote->SetPrivateTabPage(std::move(page));
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(window.handler->is_page_bound());
}

// One search request with the engine's URL pattern and the URL that should open.
struct SearchCase {
  const char* name;
  std::string template_url;
  std::string query;
  bool open_in_new_tab;
  // Empty: nothing opens.
  std::string expected_url;
};

class PelvaPrivateNewTabPageHandlerSearchTest
    : public PelvaPrivateNewTabPageHandlerTest,
      public testing::WithParamInterface<SearchCase> {};

TEST_P(PelvaPrivateNewTabPageHandlerSearchTest, SearchesWithTheOwnDefault) {
  const SearchCase& c = GetParam();
  Profile* otr = profile_.GetPrimaryOTRProfile(true);
  SetDefaultEngine(otr, c.template_url);
  Window window = Open(otr);
  window.remote->SearchWithDefaultEngine(c.query, c.open_in_new_tab);
  base::RunLoop().RunUntilIdle();
  // When the engine takes no terms the handler returns before OpenURL(), so the recorder must stay
  // empty.
  if (c.expected_url.empty()) {
    EXPECT_TRUE(delegate_.opened.empty());
    return;
  }
  ASSERT_EQ(1u, delegate_.opened.size());
  const content::OpenURLParams& params = delegate_.opened[0];
  EXPECT_EQ(GURL(c.expected_url), params.url);
  // The numbers are the enum values: 4 is NEW_BACKGROUND_TAB and 1 is CURRENT_TAB. The 7 in the
  // next check is PAGE_TRANSITION_FORM_SUBMIT.
  EXPECT_EQ(c.open_in_new_tab ? 4 : 1, static_cast<int>(params.disposition));
  EXPECT_EQ(7u, static_cast<uint32_t>(params.transition));
  EXPECT_TRUE(params.referrer.url.is_empty());
}

// The cases cover both dispositions, the space in "a b" turning into "+", an empty query that
// still opens "?q=" with nothing after it, and a pattern without {searchTerms}, which opens
// nothing.
INSTANTIATE_TEST_SUITE_P(
    All,
    PelvaPrivateNewTabPageHandlerSearchTest,
    testing::Values(
        SearchCase{"CurrentTab", "https://p.test/?q={searchTerms}", "a b",
                   false, "https://p.test/?q=a+b"},
        SearchCase{"BackgroundTab", "https://p.test/?q={searchTerms}", "x",
                   true, "https://p.test/?q=x"},
        SearchCase{"EmptyQuery", "https://p.test/?q={searchTerms}", "", false,
                   "https://p.test/?q="},
        SearchCase{"NoPlaceForTerms", "https://p.test/search", "x", false,
                   ""}),
    [](const testing::TestParamInfo<SearchCase>& info) {
      // The name becomes part of the test's name, so it must be unique and made of letters, digits
      // or underscores.
      return std::string(info.param.name);
    });

// Before its engines load, the private profile's service answers its
// initial default.
TEST_F(PelvaPrivateNewTabPageHandlerTest, BeforeTheLoadTheInitialDefault) {
  Profile* otr = profile_.GetPrimaryOTRProfile(true);
  TemplateURLService* service = TemplateURLServiceFactory::GetForProfile(otr);
  ASSERT_TRUE(service);
  // Guards the premise: SetDefaultEngine() is not used here, because it would mark the service as
  // loaded.
  ASSERT_FALSE(service->loaded());
  const TemplateURL* initial = service->GetDefaultSearchProvider();
  ASSERT_TRUE(initial);
  Window window = Open(otr);
  // Calling the handler directly bypasses the pipe, so the URL is already recorded when the call
  // returns and no loop has to run.
  window.handler->SearchWithDefaultEngine("q", false);
  ASSERT_EQ(1u, delegate_.opened.size());
  EXPECT_EQ(initial->GenerateSearchURL(u"q"), delegate_.opened[0].url);
}

// The private page's controller makes a handler per binding request.
TEST_F(PelvaPrivateNewTabPageHandlerTest, EachBindingReplacesTheHandler) {
  // The controller's constructor looks up localized strings, so this has to be in place before the
  // controller is made.
  ui::ScopedTestStrings strings{{}};
  Profile* otr = profile_.GetPrimaryOTRProfile(true);
  auto contents =
      content::WebContents::Create(content::WebContents::CreateParams(otr));
  content::WebUI web_ui(contents.get());
  PelvaPrivateNewTabUI controller(&web_ui);
  mojo::Remote<mojom::PageHandler> first;
  controller.BindInterface(first.BindNewPipeAndPassReceiver());
  // Usable only until the next BindInterface(), which destroys this handler.
  PelvaPrivateNewTabPageHandler* first_handler = controller.page_handler();
  ASSERT_TRUE(first_handler);
  EXPECT_EQ(otr, first_handler->profile());
  mojo::Remote<mojom::PageHandler> second;
  controller.BindInterface(second.BindNewPipeAndPassReceiver());
  // The closed pipe is reported to `first` through a task, so the queue has to run before
  // is_connected() can show it.
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(first.is_connected());
  EXPECT_TRUE(second.is_connected());
}

}  // namespace
