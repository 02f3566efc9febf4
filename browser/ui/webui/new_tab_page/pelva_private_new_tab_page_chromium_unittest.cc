// The private windows' new tab page as a user's browser shows it: Debian's
// headless chromium loads the page from the page bridge over a private
// tab, whose controller comes from the system's factory and whose typed
// interface reaches the real handler.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "browser/test/devtools_pipe_browser.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "browser/ui/webui/new_tab_page/test/private_new_tab_page_binder.h"
#include "browser/ui/webui/test/page_in_chromium.h"
#include "browser/ui/webui/test/scoped_page_controller_factories.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_service.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_contents_delegate.h"

namespace {

using pelva::test::PageInChromium;

class RecordingDelegate : public content::WebContentsDelegate {
 public:
  content::WebContents* OpenURLFromTab(
      content::WebContents* source,
      const content::OpenURLParams& params) override {
    opened.push_back(params);
    return nullptr;
  }
  std::vector<content::OpenURLParams> opened;
};

class PelvaPrivateNewTabPageChromiumTest : public testing::Test {
 protected:
  void SetUp() override {
    chromium_ = pelva::test::FindExecutableOnPath("chromium");
    if (!chromium_) {
      GTEST_SKIP() << "chromium is not installed: the private new tab page "
                      "is not shown in a real browser";
    }
    strings_.emplace();
    factories_.emplace();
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

  void TearDown() override {
    for (auto& window : windows_) {
      window->page.Stop();
    }
    windows_.clear();
    factories_.reset();
    strings_.reset();
  }

  // A private window's tab showing the page in its own chromium.
  struct Window {
    explicit Window(base::test::TaskEnvironment* tasks)
        : page(base::BindRepeating(&base::test::TaskEnvironment::RunUntilIdle,
                                   base::Unretained(tasks))) {}
    std::unique_ptr<content::WebContents> contents;
    PageInChromium page;
    base::ScopedTempDir temp_dir;
  };
  Window* OpenWindow() {
    auto window = std::make_unique<Window>(&task_environment_);
    window->contents = content::WebContents::Create(
        content::WebContents::CreateParams(otr_));
    window->contents->SetDelegate(&delegate_);
    EXPECT_TRUE(window->temp_dir.CreateUniqueTempDir());
    EXPECT_TRUE(window->page.Start(*chromium_, window->contents.get(),
                                   window->temp_dir.GetPath()))
        << window->page.Log();
    window->page.bridge().SetInterfaceBinderFactory(
        "newtab", base::BindRepeating(&MakePrivateNewTabPageBinder));
    // The page's remote in place of the platform's generated bindings; the
    // page loads the plumbing itself.
    window->page.AddScriptOnNewDocument(kPrivateNewTabPageBinding);
    windows_.push_back(std::move(window));
    return windows_.back().get();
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
  std::optional<std::string> chromium_;
  std::optional<ScopedShippedStrings> strings_;
  std::optional<ScopedPageControllerFactories> factories_;
  RecordingDelegate delegate_;
  std::vector<std::unique_ptr<Window>> windows_;
};

TEST_F(PelvaPrivateNewTabPageChromiumTest, TheNoticeStaysDismissed) {
  Window* first = OpenWindow();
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
  ASSERT_TRUE(ShowPage(second)) << second->page.Log();
  EXPECT_EQ("false", second->page.Evaluate(kNoticeShown));
}

TEST_F(PelvaPrivateNewTabPageChromiumTest, TheSearchBoxSearchesHereOrBehind) {
  Window* window = OpenWindow();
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
