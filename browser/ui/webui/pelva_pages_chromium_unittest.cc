// The system's internal pages as a user's browser shows them: Debian's
// headless chromium loads each page from the page bridge, whose controllers
// come from the system's factory and whose messages reach the real
// handlers.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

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
#include "browser/ui/webui/pelva_page_controller_factory.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_ui_page_bridge.h"
#include "ui/base/resource/resource_bundle.h"

namespace {

using pelva::test::DevToolsPipeBrowser;
using pelva::test::JsonQuote;

// A promise of whether `condition` held within a minute of page time.
std::string WaitFor(std::string_view condition) {
  return "new Promise(resolve => {\n"
         "  const deadline = Date.now() + 60000;\n"
         "  (function check() {\n"
         "    let held = false;\n"
         "    try { held = !!(" +
         std::string(condition) +
         "); } catch (e) {}\n"
         "    if (held || Date.now() > deadline) resolve(held);\n"
         "    else setTimeout(check, 20);\n"
         "  })();\n"
         "})";
}

// Chromium on a fresh profile and the bridge over one tab's pages. The
// test's thread is the UI sequence: it runs the bridge's work from inside
// its waits on the browser.
class PelvaPagesChromiumTest : public testing::Test {
 protected:
  PelvaPagesChromiumTest() {
    browser_process_.testing_local_state()->registry()->RegisterBooleanPref(
        kWidevineOptedIn, false);
  }

  void SetUp() override {
    const std::optional<std::string> chromium =
        pelva::test::FindExecutableOnPath("chromium");
    if (!chromium) {
      GTEST_SKIP() << "chromium is not installed: the internal pages are "
                      "not shown in a real browser";
    }
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        base::FilePath(TESSAL_FRAMEWORK_DIR)
            .Append("Resources")
            .Append("pelva_resources.pak"),
        ui::kScaleFactorNone);
    ASSERT_FALSE(ui::ResourceBundle::GetSharedInstance().loaded_packs().empty())
        << TESSAL_FRAMEWORK_DIR;
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    bridge_ = std::make_unique<content::WebUIPageBridge>(
        contents_.get(), PelvaPageControllerFactory::GetInstance(),
        base::BindRepeating(&DevToolsPipeBrowser::Wake,
                            base::Unretained(&browser_)));
    ASSERT_TRUE(bridge_->Start());
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    ASSERT_TRUE(
        browser_.Start(*chromium, temp_dir_.GetPath(), {"--no-proxy-server"}));
    session_ = browser_.AttachToPage();
    ASSERT_FALSE(session_.empty()) << browser_.Log();
    browser_.SetWakeHandler([this] { RunUISequence(); });
    ASSERT_TRUE(Call("Runtime.enable"));
  }

  void TearDown() override {
    browser_.Stop();
    if (bridge_) {
      bridge_->Stop();
      RunUISequence();
    }
    bridge_.reset();
    contents_.reset();
    if (ui::ResourceBundle::HasSharedInstance()) {
      ui::ResourceBundle::CleanupSharedInstance();
    }
  }

  void RunUISequence() {
    task_environment_.RunUntilIdle();
    bridge_->FlushOutbox();
  }

  std::optional<rapidjson::Document> Call(std::string_view method,
                                          std::string_view params = "{}") {
    std::string error;
    std::optional<rapidjson::Document> result =
        browser_.Call(method, params, session_, &error);
    EXPECT_TRUE(result) << method << ": " << error;
    return result;
  }

  // The page at chrome://`host`/, through the bridge, once its scripts ran.
  void Open(std::string_view host) {
    ASSERT_TRUE(Call("Page.navigate",
                     "{\"url\":" + JsonQuote(bridge_->GetURL(host).spec()) +
                         "}"));
    ASSERT_EQ("true", Evaluate(WaitFor("document.readyState === 'complete'")))
        << browser_.Log();
  }

  // The value of `expression` in the page as JSON; promises are awaited.
  std::string Evaluate(const std::string& expression) {
    std::optional<rapidjson::Document> result = Call(
        "Runtime.evaluate", "{\"expression\":" + JsonQuote(expression) +
                                ",\"returnByValue\":true,\"awaitPromise\":true}");
    if (!result || !result->HasMember("result")) {
      return "<no result>";
    }
    if (result->HasMember("exceptionDetails")) {
      return "<exception>";
    }
    const rapidjson::Value& value = (*result)["result"];
    if (!value.HasMember("value")) {
      return "undefined";
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value["value"].Accept(writer);
    return buffer.GetString();
  }

  base::test::TaskEnvironment task_environment_;
  TestingBrowserProcess browser_process_;
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
  DevToolsPipeBrowser browser_;
  std::unique_ptr<content::WebUIPageBridge> bridge_;
  base::ScopedTempDir temp_dir_;
  std::string session_;
};

TEST_F(PelvaPagesChromiumTest, TheSettingsShellListsTheSectionsScriptsAdd) {
  Open("settings");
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
  EXPECT_EQ("true",
            Evaluate(WaitFor("!document.getElementById('section-sync').hidden")));
  EXPECT_EQ("\"Filter lists::true,Sync:page:false\"", Evaluate(kMenu));
  EXPECT_EQ("\"Syncbuilt\"",
            Evaluate("document.getElementById('section-sync').textContent"));
}

}  // namespace
