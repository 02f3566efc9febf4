/*
 * Finds chromium, loads the texts and factories, and opens tabs that each run a chromium of their
 * own. SetUp() comes first, because OpenTab() needs the path it found. The fixture owns the tabs;
 * OpenTab() hands out plain pointers that TearDown() makes invalid.
 */
#include "browser/ui/webui/test/chromium_page_fixture.h"

#include <gtest/gtest.h>

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "browser/test/devtools_pipe_browser.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/resource/resource_bundle.h"

namespace pelva::test {

ChromiumPageFixture::Tab::Tab(base::test::TaskEnvironment* task_environment)
    : page(base::BindRepeating(&base::test::TaskEnvironment::RunUntilIdle,
                               base::Unretained(task_environment))) {}

ChromiumPageFixture::ChromiumPageFixture(
    base::test::TaskEnvironment* task_environment)
    : task_environment_(task_environment) {}

ChromiumPageFixture::~ChromiumPageFixture() {
  TearDown();
}

void ChromiumPageFixture::SetUp(std::string_view not_shown,
                                Factories factories) {
  chromium_ = FindExecutableOnPath("chromium");
  if (!chromium_) {
    GTEST_SKIP() << "chromium is not installed: " << not_shown;
  }
  strings_.emplace();
  // A failed ASSERT leaves only this function, before the factories are installed, so the caller
  // has to check HasFatalFailure() itself.
  ASSERT_FALSE(ui::ResourceBundle::GetSharedInstance().loaded_packs().empty())
      << TESSAL_FRAMEWORK_DIR;
  if (factories == Factories::kStartUp) {
    factories_.emplace();
  }
}

ChromiumPageFixture::Tab* ChromiumPageFixture::OpenTab(
    content::BrowserContext* context,
    const std::function<void(content::WebContents*)>& prepare) {
  CHECK(chromium_) << "no chromium to show the tab's pages";
  // The tab is stored before its chromium starts, so TearDown() also cleans up after a failed
  // start.
  tabs_.push_back(std::make_unique<Tab>(task_environment_));
  Tab* tab = tabs_.back().get();
  tab->contents =
      content::WebContents::Create(content::WebContents::CreateParams(context));
  if (prepare) {
    prepare(tab->contents.get());
  }
  if (!tab->temp_dir.CreateUniqueTempDir() ||
      !tab->page.Start(*chromium_, tab->contents.get(),
                       tab->temp_dir.GetPath())) {
    ADD_FAILURE() << "chromium did not start on the tab's pages\n"
                  << tab->page.Log();
    return nullptr;
  }
  return tab;
}

void ChromiumPageFixture::TearDown() {
  // Each page stops before its contents go, because its bridge was started on them.
  for (auto it = tabs_.rbegin(); it != tabs_.rend(); ++it) {
    (*it)->page.Stop();
    (*it)->contents.reset();
  }
  // A second call, such as the destructor's, finds nothing left to do.
  tabs_.clear();
  factories_.reset();
}

}  // namespace pelva::test
