// The private windows' new tab page as a user's browser shows it: Debian's
// headless chromium loads the page from the page bridge over a private
// tab, whose controller comes from the system's factory and whose typed
// interface reaches the real handler.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "browser/ui/webui/new_tab_page/test/private_new_tab_page_binder.h"
#include "browser/ui/webui/test/chromium_page_fixture.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/open_url_recorder.h"

namespace {

using pelva::test::ChromiumPageFixture;

class PelvaPrivateNewTabPageChromiumTest : public testing::Test {
 protected:
  // A private window's tab showing the page in its own chromium.
  using Window = ChromiumPageFixture::Tab;

  void SetUp() override {
    pages_.SetUp("the private new tab page is not shown in a real browser");
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    otr_ = profile_.GetPrimaryOTRProfile(/*create_if_needed=*/true);
    TemplateURLService* service = TemplateURLServiceFactory::GetForProfile(otr_);
    service->set_loaded(true);
    TemplateURLData data;
    data.SetShortName(u"Private");
    data.SetKeyword(u":p");
    data.SetURL("https://private.test/?q={searchTerms}");
    data.sync_guid = "private";
    service->SetUserSelectedDefaultSearchProvider(
        service->Add(std::make_unique<TemplateURL>(data)));
  }

  void TearDown() override { pages_.TearDown(); }

  // Null, with a failure, when its chromium did not start.
  Window* OpenWindow() {
    Window* window =
        pages_.OpenTab(otr_, [this](content::WebContents* contents) {
          contents->SetDelegate(&delegate_);
        });
    if (!window) {
      return nullptr;
    }
    window->page.bridge().SetInterfaceBinderFactory(
        "newtab", base::BindRepeating(&MakePrivateNewTabPageBinder));
    // The page's remote in place of the platform's generated bindings; the
    // page loads the plumbing itself.
    window->page.AddScriptOnNewDocument(kPrivateNewTabPageBinding);
    return window;
  }
  // Opens (or reloads) the page; true once it knows the notice's state.
  bool ShowPage(Window* window) {
    return window->page.Open("newtab") &&
           window->page.WaitForPage("document.body.dataset.ready === 'true'");
  }

  base::test::TaskEnvironment task_environment_;
  TestingBrowserProcess browser_process_;
  TestingProfile profile_;
  Profile* otr_ = nullptr;
  content::OpenURLRecorder delegate_;
  ChromiumPageFixture pages_{&task_environment_};
};

TEST_F(PelvaPrivateNewTabPageChromiumTest, TheNoticeStaysDismissed) {
  Window* first = OpenWindow();
  ASSERT_TRUE(first);
  ASSERT_TRUE(ShowPage(first)) << first->page.Log();
  constexpr char kNoticeShown[] = "!document.getElementById('disclaimer').hidden";
  EXPECT_EQ("true", first->page.Evaluate(kNoticeShown));
  // Its texts are the page's strings, set as text.
  EXPECT_EQ("\"Got it\"",
            first->page.Evaluate(
                "document.getElementById('dismiss').textContent"));
  first->page.Evaluate("document.getElementById('dismiss').click()");
  ASSERT_TRUE(first->page.WaitUntilBrowser([&] {
    return profile_.GetPrefs()->GetBoolean(
        kPelvaPrivateWindowDisclaimerDismissed);
  }));

  ASSERT_TRUE(ShowPage(first)) << first->page.Log();
  EXPECT_EQ("false", first->page.Evaluate(kNoticeShown));
  Window* second = OpenWindow();
  ASSERT_TRUE(second);
  ASSERT_TRUE(ShowPage(second)) << second->page.Log();
  EXPECT_EQ("false", second->page.Evaluate(kNoticeShown));
}

TEST_F(PelvaPrivateNewTabPageChromiumTest, TheSearchBoxSearchesHereOrBehind) {
  Window* window = OpenWindow();
  ASSERT_TRUE(window);
  ASSERT_TRUE(ShowPage(window)) << window->page.Log();
  window->page.Evaluate(
      "(() => { const input = document.getElementById('search-input');"
      " input.value = 'a b';"
      " input.dispatchEvent(new KeyboardEvent('keydown',"
      "     {key: 'Enter', metaKey: true, bubbles: true}));"
      " document.getElementById('search-form').requestSubmit(); })()");
  ASSERT_TRUE(window->page.WaitUntilBrowser(
      [&] { return delegate_.opened.size() == 2; }));
  EXPECT_EQ(GURL("https://private.test/?q=a+b"), delegate_.opened[0].url);
  EXPECT_EQ(WindowOpenDisposition::NEW_BACKGROUND_TAB,
            delegate_.opened[0].disposition);
  EXPECT_EQ(WindowOpenDisposition::CURRENT_TAB,
            delegate_.opened[1].disposition);
  EXPECT_EQ(ui::PAGE_TRANSITION_FORM_SUBMIT, delegate_.opened[1].transition);
}

}  // namespace
