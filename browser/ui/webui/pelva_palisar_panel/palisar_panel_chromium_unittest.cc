// The Palisar panel page in Debian's headless chromium over the page
// bridge: the page's typed interface calls reach the real handlers of its
// controller, bound to a window's tab.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "browser/ui/webui/pelva_palisar_panel/test/palisar_panel_page_binder.h"
#include "browser/ui/webui/test/chromium_page_fixture.h"
#include "browser/ui/webui/test/page_in_chromium.h"
#include "chrome/browser/ui/webui/chrome_web_ui_controller_factory.h"
#include "chrome/browser/ui/webui/webui_embedding_context.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui_config_map.h"
#include "content/public/browser/web_ui_controller_factory.h"
#include "content/public/test/web_ui_page_bridge_script.h"

namespace {

using pelva::test::ChromiumPageFixture;
using pelva_palisar::PalisarTabDataController;

// SetUp leaves the panel tab ready but not loaded, so each test starts the page itself with
// `page_->Open()`.
class PalisarPanelChromiumTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    pages_.SetUp("the Palisar panel page is not shown in a real browser",
                 ChromiumPageFixture::Factories::kNone);
    // A plain return ends only this function, so a skip or fatal failure inside `pages_.SetUp()`
    // has to be checked before going on.
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    content::WebUIConfigMap::GetInstance().AddWebUIConfig(
        std::make_unique<PalisarPanelUIConfig>());
    // The config map and the factory list are process-wide, so TearDown takes both entries out
    // again; otherwise they would leak into later tests.
    content::WebUIControllerFactory::RegisterFactory(
        ChromeWebUIControllerFactory::GetInstance());
    Browser* browser = AddWindow();
    tab_ = AddTab(browser, "https://a.test/page");
    PalisarTabDataController* data =
        PalisarTabDataController::FromWebContents(tab_);
    // These become the panel's count: three blocked ads and nothing in the other lists give the
    // "3" that the test waits for.
    for (const char* ad :
         {"https://x.test/1", "https://x.test/2", "https://x.test/3"}) {
      data->HandleItemBlocked("palisarAds", ad);
    }
    // The panel's contents are tied to the window here, because the panel's handlers look their
    // browser up from the contents.
    ChromiumPageFixture::Tab* panel = pages_.OpenTab(
        profile_.get(), [browser](content::WebContents* panel_contents) {
          webui::SetBrowserWindowInterface(panel_contents, browser);
        });
    // On failure this leaves `page_` null, but GoogleTest doesn't run the test body after a fatal
    // failure in SetUp.
    ASSERT_TRUE(panel);
    page_ = &panel->page;
    // The binder and the script below must be in place before `Open()`, as the page makes its
    // interface calls while it loads.
    page_->bridge().SetInterfaceBinderFactory(
        kPalisarPanelHost, base::BindRepeating(&MakePalisarPanelPageBinder));
    // The page's remotes in place of the platform's generated bindings.
    page_->AddScriptOnNewDocument(std::string(content::kPagePlumbingScript) +
                                  kPalisarPanelPageBinding);
  }

  // The base goes last because the panel was opened on its `profile_`.
  void TearDown() override {
    pages_.TearDown();
    content::WebUIControllerFactory::UnregisterFactoryForTesting(
        ChromeWebUIControllerFactory::GetInstance());
    content::WebUIConfigMap::GetInstance().ClearForTesting();
    BrowserWindowTestBase::TearDown();
  }

  content::WebContents* tab_ = nullptr;
  // Takes the address of a base class member, which is constructed before this one and destroyed
  // after it.
  ChromiumPageFixture pages_{&task_environment_};
  pelva::test::PageInChromium* page_ = nullptr;
};

TEST_F(PalisarPanelChromiumTest, ShowsTheSiteAndItsToggleTurnsPalisarOff) {
  ASSERT_TRUE(page_->Open(kPalisarPanelHost)) << page_->Log();
  // The box, and the controls that only a site with Palisar on shows.
  constexpr char kShown[] =
      "document.getElementById('host').textContent + ' ' +"
      " document.getElementById('count').textContent + ' ' +"
      " document.getElementById('palisar-enabled').checked + ' ' +"
      " !document.getElementById('controls').hidden";
  // `+` binds tighter than `===`, so the whole joined string is compared. The state reaches the
  // page asynchronously, hence a wait and not a single evaluation; on a timeout the message shows
  // what the page held instead.
  EXPECT_TRUE(
      page_->WaitForPage(std::string(kShown) + " === 'a.test 3 true true'"))
      << page_->Evaluate(kShown);
  // Establishes the starting state in the browser, so that the false at the end can only come from
  // the click.
  ASSERT_TRUE(
      PalisarTabDataController::FromWebContents(tab_)->GetPalisarEnabled());

  // The click travels through SetPelvaPalisarEnabled to the tab's controller, and the change comes
  // back as a new SiteBlockInfo. The count stays 3, since switching off doesn't clear what was
  // already blocked.
  page_->Evaluate("document.getElementById('palisar-enabled').click()");
  // The browser's push of the site's new state hides the controls.
  EXPECT_TRUE(
      page_->WaitForPage(std::string(kShown) + " === 'a.test 3 false false'"))
      << page_->Evaluate(kShown);
  EXPECT_FALSE(
      PalisarTabDataController::FromWebContents(tab_)->GetPalisarEnabled());
}

}  // namespace
