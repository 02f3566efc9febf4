// The new tab page in headless chromium loads the user's images only from
// the browser's own image source, whatever address reaches it.

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "browser/ntp_background_images/view_counter_service_factory.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "browser/ui/webui/new_tab_page/test/new_tab_page_binder.h"
#include "browser/ui/webui/test/page_in_chromium.h"
#include "browser/ui/webui/test/scoped_page_controller_factories.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/web_contents.h"

namespace {

using pelva::test::PageInChromium;

// Runs the page on a single PageInChromium that it starts and stops itself. SetUp creates the
// strings, the tab's contents, a temporary directory and the controller factories before it starts
// chromium on them, and TearDown stops chromium before it takes them away.
class PelvaNewTabImageAddressTest : public testing::Test {
 protected:
  PelvaNewTabImageAddressTest() {
    // Keyed service factories take part only in profiles made after them, so this one is created
    // first.
    ntp_background_images::ViewCounterServiceFactory::GetInstance();
    profile_ = std::make_unique<TestingProfile>();
  }

  void SetUp() override {
    const std::optional<std::string> chromium =
        pelva::test::FindExecutableOnPath("chromium");
    // The skip returns before the optional members are filled. TearDown still runs then, and
    // resetting an empty member does nothing.
    if (!chromium) {
      GTEST_SKIP() << "chromium is not installed: the new tab page is not "
                      "shown in a real browser";
    }
    strings_.emplace();
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(profile_.get()));
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    // In place before the page starts, so that a controller can be found for the address it opens.
    factories_.emplace();
    ASSERT_TRUE(page_.Start(*chromium, contents_.get(), temp_dir_.GetPath()))
        << page_.Log();
  }

  void TearDown() override {
    // The page was started with a plain pointer to the contents, so it has to stop before they are
    // destroyed.
    page_.Stop();
    contents_.reset();
    factories_.reset();
    strings_.reset();
  }

  std::string Evaluate(const std::string& expression) {
    return page_.Evaluate(expression);
  }

  // Calls the page's own receiver of the browser's calls, the first one it
  // handed over, as a browser sending `args` would.
  void CallPage(const std::string& method, const std::string& args) {
    Evaluate("cr.interfaceCall(0, '" + method + "', " + args + ")");
  }

  base::test::TaskEnvironment task_environment_;
  TestingBrowserProcess browser_process_;
  std::unique_ptr<TestingProfile> profile_;
  std::optional<ScopedPageControllerFactories> factories_;
  std::unique_ptr<content::WebContents> contents_;
  // The callback lets the browser's pending tasks run while the page is waited for. Unretained
  // holds because task_environment_ is declared earlier and so outlives page_.
  PageInChromium page_{
      base::BindRepeating(&base::test::TaskEnvironment::RunUntilIdle,
                          base::Unretained(&task_environment_))};
  base::ScopedTempDir temp_dir_;
  std::optional<ScopedShippedStrings> strings_;
};

TEST_F(PelvaNewTabImageAddressTest, OnlyTheBrowsersOwnImageAddressesLoad) {
  // The binder and the script come before Open, since the script is run only in documents created
  // after it was added.
  page_.bridge().SetInterfaceBinderFactory(
      "newtab", base::BindRepeating(&MakeNewTabPageBinder));
  page_.AddScriptOnNewDocument(kNewTabPageBinding);
  ASSERT_TRUE(page_.Open("newtab")) << page_.Log();
  ASSERT_TRUE(page_.WaitForPage("document.body.dataset.bound === 'true'"))
      << page_.Log();

  // A list item from elsewhere is left out; the browser's own stays.
  CallPage("onCustomImageBackgroundsChanged",
           "[[{imageUrl: 'https://tracker.test/a.png', color: '',"
           "   random: false},"
           "  {imageUrl: 'javascript:alert(1)', color: '', random: false},"
           "  {imageUrl: 'chrome://custom-wallpaper/b.png', color: '',"
           "   random: false}]]");
  // Of the three addresses sent, the https and javascript ones are dropped; a survivor would
  // appear in the joined text.
  EXPECT_EQ(
      "\"chrome://custom-wallpaper/b.png\"",
      Evaluate("[...document.querySelectorAll('#custom-images .custom-image')]"
               ".map((item) => item.querySelector('img').getAttribute('src'))"
               ".join(' ')"));

  // A chosen image of the browser's shows at once; one from elsewhere
  // never shows, the page's default wallpaper replaces it.
  CallPage("onBackgroundChanged",
           "[{imageUrl: 'chrome://custom-wallpaper/b.png', color: '',"
           "  random: false}]");
  EXPECT_EQ("\"url(\\\"chrome://custom-wallpaper/b.png\\\")\"",
            Evaluate("document.body.style.backgroundImage"));
  CallPage("onBackgroundChanged",
           "[{imageUrl: 'https://tracker.test/a.png', color: '',"
           "  random: false}]");
  // Only once b.png has been replaced does the absence of the foreign address say something about
  // the new wallpaper.
  ASSERT_TRUE(page_.WaitForPage(
      "!document.body.style.backgroundImage.includes('b.png')"))
      << Evaluate("document.body.style.backgroundImage");
  EXPECT_EQ("false", Evaluate("document.body.style.backgroundImage"
                              ".includes('tracker')"));
}

}  // namespace
