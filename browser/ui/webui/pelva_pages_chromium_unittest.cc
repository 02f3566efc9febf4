// The system's internal pages as a user's browser shows them: Debian's
// headless chromium loads each page from the page bridge, whose controllers
// come from the system's factory and whose messages reach the real
// handlers.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "browser/test/devtools_pipe_browser.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "browser/ui/webui/test/page_in_chromium.h"
#include "browser/ui/webui/test/scoped_page_controller_factories.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/resource/resource_bundle.h"

namespace {

using pelva::test::PageInChromium;

// Chromium on a fresh profile and the bridge over one tab's pages, whose
// controllers come from the factories the system installs.
class PelvaPagesChromiumTest : public testing::Test {
 protected:
  PelvaPagesChromiumTest() {
    browser_process_.testing_local_state()->registry()->RegisterBooleanPref(
        kWidevineOptedIn, false);
    // The settings page reads the push-messaging choice at start.
    if (!profile_.GetPrefs()->FindPreference(kPelvaGCMChannelStatus)) {
      profile_.GetTestingPrefService()->registry()->RegisterBooleanPref(
          kPelvaGCMChannelStatus, false);
    }
  }

  void SetUp() override {
    const std::optional<std::string> chromium =
        pelva::test::FindExecutableOnPath("chromium");
    if (!chromium) {
      GTEST_SKIP() << "chromium is not installed: the internal pages are "
                      "not shown in a real browser";
    }
    strings_.emplace();
    ASSERT_FALSE(ui::ResourceBundle::GetSharedInstance().loaded_packs().empty())
        << TESSAL_FRAMEWORK_DIR;
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    factories_.emplace();
    ASSERT_TRUE(page_.Start(*chromium, contents_.get(), temp_dir_.GetPath()))
        << page_.Log();
  }

  void TearDown() override {
    page_.Stop();
    contents_.reset();
    factories_.reset();
    strings_.reset();
  }

  std::string Evaluate(const std::string& expression) {
    return page_.Evaluate(expression);
  }

  base::test::TaskEnvironment task_environment_;
  TestingBrowserProcess browser_process_;
  TestingProfile profile_;
  std::optional<ScopedPageControllerFactories> factories_;
  std::unique_ptr<content::WebContents> contents_;
  PageInChromium page_{
      base::BindRepeating(&base::test::TaskEnvironment::RunUntilIdle,
                          base::Unretained(&task_environment_))};
  base::ScopedTempDir temp_dir_;
  std::optional<ScopedShippedStrings> strings_;
};

TEST_F(PelvaPagesChromiumTest, TheSettingsShellListsTheSectionsScriptsAdd) {
  ASSERT_TRUE(page_.Open("settings")) << page_.Log();
  // The plumbing came from the resources origin, the strings from the page's
  // own, and the page's policy holds: no markup from text.
  EXPECT_EQ("true", Evaluate("typeof cr.sendWithPromise === 'function' &&"
                             " typeof loadTimeData.data === 'object' &&"
                             " loadTimeData.data !== null"));
  EXPECT_EQ("\"TypeError\"",
            Evaluate("(() => { try { document.body.innerHTML = '<b></b>';"
                     " return 'allowed'; } catch (e) { return e.name; } })()"));
  ASSERT_EQ("[]", Evaluate("settingsShell.sectionIds()"));
  Evaluate(
      "settingsShell.addSection({id: 'lists', title: 'Filter lists'});"
      "settingsShell.addSection({id: 'sync', title: 'Sync', build(section) {"
      "  const note = document.createElement('p');"
      "  note.textContent = 'built';"
      "  section.appendChild(note);"
      "}});");
  constexpr char kMenu[] =
      "[...document.querySelectorAll('#menu a')].map((link) =>"
      " link.textContent + ':' + (link.getAttribute('aria-current') || '') +"
      " ':' + document.getElementById('section-' +"
      " link.hash.slice(1)).hidden).join()";
  EXPECT_EQ("\"Filter lists:page:false,Sync::true\"", Evaluate(kMenu));
  Evaluate("location.hash = '#sync'");
  EXPECT_TRUE(
      page_.WaitForPage("!document.getElementById('section-sync').hidden"));
  EXPECT_EQ("\"Filter lists::true,Sync:page:false\"", Evaluate(kMenu));
  EXPECT_EQ("\"Syncbuilt\"",
            Evaluate("document.getElementById('section-sync').textContent"));
}

}  // namespace
