// What every test of the internal pages in Debian's headless chromium sets
// up: chromium found on the PATH (without it the test skips), the texts and
// resources as the browser ships them, the controller factories start-up
// installs, and tabs whose pages each show in a chromium of their own. A
// member of the test's fixture, declared after the profiles its tabs use
// and the task environment, so that it goes before them.
//
//   ChromiumPageFixture pages_{&task_environment_};
//   void SetUp() override {
//     pages_.SetUp("the filter-list pages are not shown in a real browser");
//     if (IsSkipped() || HasFatalFailure()) return;
//     ChromiumPageFixture::Tab* tab = pages_.OpenTab(&profile_);
//     ASSERT_TRUE(tab);
//     ASSERT_TRUE(tab->page.Open("adblock")) << tab->page.Log();
//   }
//   void TearDown() override { pages_.TearDown(); }
//
// The shipped texts stay until the object goes, so that what the test tears
// down after TearDown() still finds them. Threading: the test's thread,
// which is the UI sequence.

#ifndef BROWSER_UI_WEBUI_TEST_CHROMIUM_PAGE_FIXTURE_H_
#define BROWSER_UI_WEBUI_TEST_CHROMIUM_PAGE_FIXTURE_H_

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/scoped_temp_dir.h"
#include "base/test/task_environment.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "browser/ui/webui/test/page_in_chromium.h"
#include "browser/ui/webui/test/scoped_page_controller_factories.h"

namespace content {
class BrowserContext;
class WebContents;
}  // namespace content

namespace pelva::test {

class ChromiumPageFixture {
 public:
  // Whether the start-up factories make the pages' controllers; a test that
  // registers its page's own config installs none.
  enum class Factories { kStartUp, kNone };

  // One tab and the chromium that shows its pages.
  struct Tab {
    explicit Tab(base::test::TaskEnvironment* task_environment);

    std::unique_ptr<content::WebContents> contents;
    PageInChromium page;
    base::ScopedTempDir temp_dir;
  };

  // `task_environment` outlives this object; its RunUntilIdle() runs the UI
  // sequence for the pages.
  explicit ChromiumPageFixture(base::test::TaskEnvironment* task_environment);
  ChromiumPageFixture(const ChromiumPageFixture&) = delete;
  ChromiumPageFixture& operator=(const ChromiumPageFixture&) = delete;
  ~ChromiumPageFixture();

  // Skips the test, saying "chromium is not installed: " and `not_shown`,
  // when there is no chromium; else loads the shipped texts (a fatal failure
  // when the pack is missing) and installs `factories`.
  void SetUp(std::string_view not_shown,
             Factories factories = Factories::kStartUp);

  // REQUIRES: SetUp() found chromium. A tab of `context`, given to `prepare`
  // before its chromium starts; null, with a failure naming what chromium
  // logged, when that chromium did not start. The tab lives until
  // TearDown().
  Tab* OpenTab(content::BrowserContext* context,
               const std::function<void(content::WebContents*)>& prepare = {});

  // Stops each tab's chromium and closes the tab, the last opened first,
  // then takes the factories out.
  void TearDown();

 private:
  base::test::TaskEnvironment* const task_environment_;
  std::optional<std::string> chromium_;
  std::optional<ScopedShippedStrings> strings_;
  std::optional<ScopedPageControllerFactories> factories_;
  std::vector<std::unique_ptr<Tab>> tabs_;
};

}  // namespace pelva::test

#endif  // BROWSER_UI_WEBUI_TEST_CHROMIUM_PAGE_FIXTURE_H_
