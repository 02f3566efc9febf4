/*
 * Tests the panel's controller and both handlers over real mojo pipes, with the test playing the
 * page's part. OpenPanel() builds a page for a window or for none, ConnectPage() makes the page's
 * opening calls, and ClosePanel() takes everything down again. Calls and replies are queued, so
 * results can be checked only after the run loop has been drained. Preferences and features have
 * to be set before OpenPanel(), because the controller reads them while it is built. Pushes to the
 * page collect in `ui_handler_`, across reconnects too.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/memory/weak_ptr.h"
#include "base/run_loop.h"
#include "base/test/scoped_feature_list.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "browser/ui/pelva_pages.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_data_handler.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_resources.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "browser/ui/webui/pelva_web_ui_configs.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/webui/favicon_source.h"
#include "chrome/browser/ui/webui/webui_embedding_context.h"
#include "components/constants/pref_names.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_config_map.h"
#include "content/public/browser/web_ui_data_source.h"
#include "content/public/test/open_url_recorder.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace {

namespace mojom = pelva_palisar::mojom;
using pelva_palisar::PalisarTabDataController;

// Spells out the host in kPalisarPanelHost; the config lookup at the end of the file depends on
// the two agreeing.
const GURL kPanelURL("chrome://pelva-palisar.top-chrome/");

// Keeps pushes in the order they arrive, so back() is the page's latest state. Nothing clears the
// list but the tests themselves.
class RecordingUIHandler : public mojom::UIHandler {
 public:
  void OnSiteBlockInfoUpdated(mojom::SiteBlockInfoPtr info) override {
    infos.push_back(std::move(*info));
  }
  std::vector<mojom::SiteBlockInfo> infos;
};

class FakeEmbedder : public TopChromeWebUIController::Embedder {
 public:
  void ShowUI() override { ++shown; }
  void CloseUI() override { ++closed; }
  int shown = 0;
  int closed = 0;
  // Declared last and so destroyed first: weak pointers are already invalid when the rest of the
  // object goes.
  base::WeakPtrFactory<FakeEmbedder> weak_factory{this};
};

// A panel page of `browser_` (or of no window), bound as the page binds it.
class PalisarPanelTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    browser_ = AddWindow();
  }
  void TearDown() override {
    // The panel's contents were created for the base fixture's profile, so they have to go before
    // the base tears down.
    ClosePanel();
    BrowserWindowTestBase::TearDown();
  }

  void OpenPanel(Browser* hosting_browser) {
    panel_contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(profile_.get()));
    // Set before the page connects, since CreatePanelHandler() looks the window up from the
    // contents. Null means that no window hosts the page.
    webui::SetBrowserWindowInterface(panel_contents_.get(), hosting_browser);
    web_ui_ = std::make_unique<content::WebUI>(panel_contents_.get());
    PalisarPanelUIConfig config;
    // Runs the PalisarPanelUI constructor and with it the registration of a new data source. The
    // config itself is not needed afterwards.
    web_ui_->SetController(config.CreateWebUIController(web_ui_.get(),
                                                        kPanelURL));
    ui()->BindInterface(factory_.BindNewPipeAndPassReceiver());
  }
  // Closes the page's pipe ends first, then the controller with its handlers, then the contents
  // they refer to. The loop run at the end delivers pending disconnects. Calling it again on a
  // closed panel does no harm.
  void ClosePanel() {
    panel_.reset();
    data_.reset();
    ui_receiver_.reset();
    factory_.reset();
    web_ui_.reset();
    panel_contents_.reset();
    base::RunLoop().RunUntilIdle();
  }
  // CreatePanelHandler, then SetUIHandler, as the page calls them.
  void ConnectPage() {
    // A bound remote or receiver cannot be bound again, so the old ends are dropped first. After a
    // test has moved the remotes away, these resets find them empty.
    panel_.reset();
    data_.reset();
    ui_receiver_.reset();
    factory_->CreatePanelHandler(panel_.BindNewPipeAndPassReceiver(),
                                 data_.BindNewPipeAndPassReceiver());
    // Can be sent before the data handler exists: messages wait in the pipe until
    // CreatePanelHandler() has run and bound the other end.
    data_->SetUIHandler(ui_receiver_.BindNewPipeAndPassRemote());
    base::RunLoop().RunUntilIdle();
  }

  PalisarPanelUI* ui() {
    // GetAs compares type keys and gives null for a controller of another type.
    return web_ui_->GetController()->GetAs<PalisarPanelUI>();
  }
  // Looked up on every call, since each OpenPanel() registers a new source and an older pointer
  // may be stale.
  content::WebUIDataSource* source() {
    return static_cast<content::WebUIDataSource*>(
        content::URLDataSource::Find(profile_.get(), kPalisarPanelHost));
  }
  PalisarTabDataController* DataOf(content::WebContents* tab) {
    return PalisarTabDataController::FromWebContents(tab);
  }
  // Turns the asynchronous reply into a return value. The callback writes through a pointer to the
  // local, so the loop has to be drained before the function returns.
  mojom::SiteSettings Settings() {
    mojom::SiteSettings settings;
    data_->GetSiteSettings(base::BindOnce(
        [](mojom::SiteSettings* out, mojom::SiteSettingsPtr in) {
          *out = *in;
        },
        &settings));
    base::RunLoop().RunUntilIdle();
    return settings;
  }
  // Works as Settings() does. Draining the loop also delivers calls and pushes that were still
  // queued.
  mojom::SiteBlockInfo Info() {
    mojom::SiteBlockInfo info;
    data_->GetSiteBlockInfo(base::BindOnce(
        [](mojom::SiteBlockInfo* out, mojom::SiteBlockInfoPtr in) {
          *out = *in;
        },
        &info));
    base::RunLoop().RunUntilIdle();
    return info;
  }

  Browser* browser_ = nullptr;
  std::unique_ptr<content::WebContents> panel_contents_;
  std::unique_ptr<content::WebUI> web_ui_;
  mojo::Remote<mojom::PanelHandlerFactory> factory_;
  mojo::Remote<mojom::PanelHandler> panel_;
  mojo::Remote<mojom::DataHandler> data_;
  // Declared before `ui_receiver_`, which points to it, so that the receiver is destroyed first.
  RecordingUIHandler ui_handler_;
  mojo::Receiver<mojom::UIHandler> ui_receiver_{&ui_handler_};
};

TEST_F(PalisarPanelTest, DataSourceHoldsTheStringsFlagsAndResources) {
  // Has to come before OpenPanel(): the controller copies the preference into the load-time data
  // as it is built.
  profile_->GetPrefs()->SetBoolean(kPalisarAdvancedViewEnabled, true);
  OpenPanel(browser_);
  const std::vector<std::string>& keys = source()->load_time_keys();
  // 42 strings at indexes 0 to 41, then four flags at 42 to 45, in the order in which the
  // constructor adds them.
  ASSERT_EQ(42u + 4u, keys.size());
  EXPECT_EQ("pelvaPalisar", keys[0]);
  EXPECT_EQ("pelvaPalisarBlockScriptsAll", keys[41]);
  EXPECT_EQ((std::vector<std::string>{"isAdvancedViewEnabled",
                                      "isHttpsByDefaultEnabled",
                                      "showStrictFingerprintingMode",
                                      "isForgetFirstPartyStorageEnabled"}),
            std::vector<std::string>(keys.begin() + 42, keys.end()));
  // The first flag is true through the preference set above, the other three through their
  // features' default state.
  for (size_t i = 42; i < keys.size(); ++i) {
    EXPECT_EQ(base::Value(true), *source()->GetLoadTimeData().Find(keys[i]))
        << keys[i];
  }
  EXPECT_EQ(IDR_PELVA_PALISAR_PANEL_BUNDLE_JS,
            source()->GetResourceIdForPath("pelva_palisar_panel.bundle.js"));
  // A path that is not listed falls back to the HTML page.
  EXPECT_EQ(IDR_PELVA_PALISAR_PANEL_HTML,
            source()->GetResourceIdForPath("anything/else"));
  auto* favicons = static_cast<FaviconSource*>(
      content::URLDataSource::Find(profile_.get(), "favicon2"));
  ASSERT_TRUE(favicons);
  EXPECT_FALSE(favicons->serve_untrusted());
}

TEST_F(PalisarPanelTest, ForgetFirstPartyStorageOffReachesThePage) {
  // Must be in force before the panel opens; the override ends with the scope.
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(net::features::kPelvaForgetFirstPartyStorage);
  OpenPanel(browser_);
  EXPECT_EQ(base::Value(false), *source()->GetLoadTimeData().Find(
                                    "isForgetFirstPartyStorageEnabled"));
}

TEST_F(PalisarPanelTest, AdvancedViewIsKeptForTheNextPanel) {
  OpenPanel(browser_);
  ConnectPage();
  panel_->SetAdvancedViewEnabled(true);
  bool enabled = false;
  // Sent on the same pipe as the setter, and a pipe keeps its order, so the answer reflects the
  // new value.
  panel_->GetAdvancedViewEnabled(
      base::BindOnce([](bool* out, bool in) { *out = in; }, &enabled));
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(enabled);
  // A new controller has nothing left of the old one, so the value read next must have come
  // through the profile's preferences.
  ClosePanel();
  OpenPanel(browser_);
  EXPECT_EQ(base::Value(true),
            *source()->GetLoadTimeData().Find("isAdvancedViewEnabled"));
}

TEST_F(PalisarPanelTest, ASecondBindingOrPairReplacesTheFirst) {
  OpenPanel(browser_);
  ConnectPage();
  // Moving the remotes out keeps them open through the resets in ConnectPage(). If they
  // disconnect, it is because the controller replaced its handlers.
  mojo::Remote<mojom::PanelHandler> old_panel = std::move(panel_);
  mojo::Remote<mojom::DataHandler> old_data = std::move(data_);
  ConnectPage();
  EXPECT_FALSE(old_panel.is_connected());
  EXPECT_FALSE(old_data.is_connected());
  EXPECT_TRUE(panel_.is_connected());
  mojo::Remote<mojom::PanelHandlerFactory> old_factory = std::move(factory_);
  ui()->BindInterface(factory_.BindNewPipeAndPassReceiver());
  // A remote learns that its pipe has closed only when the loop runs.
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(old_factory.is_connected());
  EXPECT_TRUE(factory_.is_connected());
}

TEST_F(PalisarPanelTest, ShowAndCloseReachTheEmbedderWhileItLives) {
  OpenPanel(browser_);
  ConnectPage();
  auto embedder = std::make_unique<FakeEmbedder>();
  // The controller gets a weak pointer, so the embedder may go away while the panel is still open.
  ui()->set_embedder(embedder->weak_factory.GetWeakPtr());
  panel_->ShowUI();
  panel_->CloseUI();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(1, embedder->shown);
  EXPECT_EQ(1, embedder->closed);
  // With the embedder gone there is no counter left to check. The test asks instead that the call
  // does nothing harmful and leaves the pipe connected.
  embedder.reset();
  panel_->ShowUI();
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(panel_.is_connected());
}

TEST_F(PalisarPanelTest, PanelOriginIsTheBubbleCornerOrZero) {
  WindowOf(browser_)->set_palisar_bubble_bounds(gfx::Rect(10, 20, 300, 400));
  struct Case {
    // A hosted panel reports the corner of the bounds set above, (10, 20), and leaves out their
    // size; without a window the answer is (0, 0).
    bool hosted;
    mojom::PanelOrigin expected;
  } const kCases[] = {{true, {10, 20}}, {false, {0, 0}}};
  for (const Case& c : kCases) {
    OpenPanel(c.hosted ? browser_ : nullptr);
    ConnectPage();
    // Starts at -1 so that a reply that never came cannot pass for the (0, 0) case.
    mojom::PanelOrigin origin{-1, -1};
    panel_->GetPanelOrigin(base::BindOnce(
        [](mojom::PanelOrigin* out, mojom::PanelOriginPtr in) { *out = *in; },
        &origin));
    base::RunLoop().RunUntilIdle();
    EXPECT_EQ(c.expected, origin) << c.hosted;
    ClosePanel();
  }
}

TEST_F(PalisarPanelTest, RecordCountsBlockedButNotAllowedOnce) {
  content::WebContents* tab = AddTab(browser_, "https://a.test/page");
  PalisarTabDataController* data = DataOf(tab);
  for (const char* ad : {"https://x.test/1", "https://x.test/2",
                         "https://x.test/3"}) {
    data->HandleItemBlocked("palisarAds", ad);
  }
  // The total is 3 ads + 1 upgraded request = 4. The two scripts allowed once appear in their own
  // list but do not add to it.
  data->HandleItemBlocked("httpUpgradableResources", "https://u.test/");
  data->HandleItemAllowedOnce("javascript", "https://s.test/1.js");
  data->HandleItemAllowedOnce("javascript", "https://s.test/2.js");
  OpenPanel(browser_);
  ConnectPage();
  // Everything was recorded before the panel opened, so this push comes from connecting and not
  // from a change.
  ASSERT_FALSE(ui_handler_.infos.empty());
  const mojom::SiteBlockInfo& pushed = ui_handler_.infos.back();
  EXPECT_EQ("a.test", pushed.host);
  EXPECT_EQ(4, pushed.total_blocked_count);
  EXPECT_EQ(3u, pushed.blocked_ads.size());
  EXPECT_EQ(2u, pushed.scripts_allowed_once.size());
  EXPECT_TRUE(pushed.palisar_enabled);
  EXPECT_FALSE(pushed.favicon_url.is_empty());
  // Asking for the info must give the same record as the push, field by field.
  EXPECT_EQ(pushed, Info());
}

TEST_F(PalisarPanelTest, ScriptRequestsReachTheTabAndReloadIt) {
  content::WebContents* tab = AddTab(browser_, "https://a.test/page");
  auto* host_observer =
      pelva_palisar::PelvaPalisarWebContentsObserver::FromWebContents(tab);
  ASSERT_TRUE(host_observer);
  OpenPanel(browser_);
  ConnectPage();
  // Taken as a baseline, so the checks do not depend on reloads made while the tab was set up.
  const int reloads = tab->GetController().reload_count();
  data_->AllowScriptsOnce({"https://s.test", "https://t.test"});
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(host_observer->allowed_script_origins(),
            (std::vector<std::string>{"https://s.test", "https://t.test"}));
  // One reload for the whole request, although it named two origins.
  EXPECT_EQ(tab->GetController().reload_count(), reloads + 1);

  // Takes back one of the two origins; the other must stay allowed.
  data_->BlockScriptsAllowedOnce({"https://s.test"});
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(host_observer->allowed_script_origins(),
            std::vector<std::string>{"https://t.test"});
  EXPECT_EQ(tab->GetController().reload_count(), reloads + 2);
  EXPECT_TRUE(tab->GetController().last_reload_checked_for_repost());
}

TEST_F(PalisarPanelTest, EveryControllerChangeIsPushed) {
  content::WebContents* tab = AddTab(browser_, "https://a.test/");
  OpenPanel(browser_);
  ConnectPage();
  // Connecting has already pushed, so what the changes add is counted from here.
  const size_t before = ui_handler_.infos.size();
  DataOf(tab)->HandleItemBlocked("palisarAds", "https://x.test/1");
  data_->SetPelvaPalisarEnabled(false);
  base::RunLoop().RunUntilIdle();
  // At least two, since one change may push more than once.
  ASSERT_GE(ui_handler_.infos.size(), before + 2);
  // The first new push belongs to the blocked item, as the later request to switch Palisar off had
  // not been handled yet.
  EXPECT_EQ(1, ui_handler_.infos[before].total_blocked_count);
  EXPECT_FALSE(ui_handler_.infos.back().palisar_enabled);
}

TEST_F(PalisarPanelTest, SwitchingTabsFollowsTheNewTabAndItsFavicon) {
  AddTab(browser_, "https://a.test/");
  content::WebContents* b = AddTab(browser_, "https://b.test/dir/");
  // Puts a.test in front, so that b.test is in the background when the panel opens.
  browser_->tab_strip_model()->ActivateTabAt(0);
  OpenPanel(browser_);
  ConnectPage();
  const GURL a_favicon = ui_handler_.infos.back().favicon_url;
  // A change in a background tab. The loop has not run when the list is cleared, so a push caused
  // by it would still arrive and break the count of one below.
  DataOf(b)->HandleItemBlocked("palisarAds", "https://x.test/1");
  ui_handler_.infos.clear();
  browser_->tab_strip_model()->ActivateTabAt(1);
  base::RunLoop().RunUntilIdle();
  ASSERT_EQ(1u, ui_handler_.infos.size());
  EXPECT_EQ("b.test", ui_handler_.infos[0].host);
  // The item was recorded while b.test was in the background, and shows once that tab is followed.
  EXPECT_EQ(1, ui_handler_.infos[0].total_blocked_count);
  EXPECT_EQ(DataOf(b)->GetFaviconURL(false), ui_handler_.infos[0].favicon_url);
  EXPECT_NE(a_favicon, ui_handler_.infos[0].favicon_url);
  // Moving the active tab keeps it active: nothing to push.
  browser_->tab_strip_model()->MoveWebContentsAt(1, 0, false);
  base::RunLoop().RunUntilIdle();
  // Still the single push from the switch, although the tab's index went from 1 to 0.
  EXPECT_EQ(1u, ui_handler_.infos.size());
}

TEST_F(PalisarPanelTest, SettingsAreTheTabsAndChangesReachIt) {
  AddTab(browser_, "https://a.test/");
  OpenPanel(browser_);
  ConnectPage();
  data_->SetAdBlockMode(mojom::AdBlockMode::ALLOW);
  data_->SetCookieBlockMode(mojom::CookieBlockMode::BLOCKED);
  base::RunLoop().RunUntilIdle();
  // Read back through the data handler after both writes, so the values have made the way to the
  // tab's settings and back.
  const mojom::SiteSettings settings = Settings();
  EXPECT_EQ(mojom::AdBlockMode::ALLOW, settings.ad_block_mode);
  EXPECT_EQ(mojom::CookieBlockMode::BLOCKED, settings.cookie_block_mode);
}

TEST_F(PalisarPanelTest, WithoutATabReadsAnswerAndWritesDoNothing) {
  // Covers a window without tabs and a page without a window. The cast is needed because a braced
  // list has to deduce a single type.
  for (Browser* hosting : {browser_, static_cast<Browser*>(nullptr)}) {
    OpenPanel(hosting);
    ConnectPage();
    // The three calls have no reply. Info() drains the loop, so they have been handled by the time
    // the checks below look at their effects.
    data_->SetAdBlockMode(mojom::AdBlockMode::ALLOW);
    data_->RefreshFavicon();
    data_->OpenReportSitePage();
    // Without a tab the reads still answer, with default-constructed records, and do not leave the
    // page waiting.
    EXPECT_EQ(mojom::SiteBlockInfo(), Info()) << !!hosting;
    EXPECT_EQ(mojom::SiteSettings(), Settings()) << !!hosting;
    EXPECT_TRUE(ui_handler_.infos.empty()) << !!hosting;
    EXPECT_TRUE(data_.is_connected()) << !!hosting;
    ClosePanel();
  }
}

TEST_F(PalisarPanelTest, ReportSitePageOpensTheHelpPageFromTheTab) {
  content::WebContents* tab = AddTab(browser_, "https://a.test/");
  OpenPanel(browser_);
  ConnectPage();
  content::OpenURLRecorder recorder;
  // Kept so that it can be put back: the recorder is a local, and the tab outlives it.
  content::WebContentsDelegate* window = tab->GetDelegate();
  // Catches the request to open a page, so nothing is really loaded.
  tab->SetDelegate(&recorder);
  data_->OpenReportSitePage();
  base::RunLoop().RunUntilIdle();
  tab->SetDelegate(window);
  ASSERT_EQ(1u, recorder.opened.size());
  const content::OpenURLParams& params = recorder.opened[0];
  // Checked against the spelled-out address as well as the helper, so a change in the helper alone
  // is noticed.
  EXPECT_EQ(GURL(TESSAL_HELP_SITE_URL "/ayuda/#informar"), params.url);
  EXPECT_EQ(pelva::GetReportProblemHelpURL(), params.url);
  EXPECT_EQ(WindowOpenDisposition::NEW_FOREGROUND_TAB, params.disposition);
  EXPECT_TRUE(ui::PageTransitionCoreTypeIs(params.transition,
                                           ui::PAGE_TRANSITION_LINK));
  EXPECT_FALSE(params.is_renderer_initiated);
  // The new page is not told which site it was opened from.
  EXPECT_TRUE(params.referrer.url.is_empty());
}

TEST_F(PalisarPanelTest, ConfigsReplaceThePlatformsAndRegisterOnce) {
  content::WebUIConfigMap& map = content::WebUIConfigMap::GetInstance();
  // The map is one per process, so it is emptied before and after to keep this test and others
  // apart.
  map.ClearForTesting();
  // A minimal config for the platform's pages. It may return no controller, because the test looks
  // at the registered origins alone.
  class PlatformPage : public content::WebUIConfig {
   public:
    explicit PlatformPage(const char* host) : WebUIConfig("chrome", host) {}
    std::unique_ptr<content::WebUIController> CreateWebUIController(
        content::WebUI*, const GURL&) override {
      return nullptr;
    }
  };
  map.AddWebUIConfig(std::make_unique<PlatformPage>("settings"));
  map.AddWebUIConfig(std::make_unique<PlatformPage>("newtab"));
  map.AddWebUIConfig(std::make_unique<PlatformPage>("history"));
  pelva::RegisterPelvaWebUIConfigs();
  // The second call must change nothing: no duplicate origins and no failure.
  pelva::RegisterPelvaWebUIConfigs();
  // "history" comes first although it was added last: it stays, while "settings" and "newtab" each
  // appear once, behind it, as replaced entries.
  EXPECT_EQ((std::vector<std::string>{"chrome://history", "chrome://settings",
                                      "chrome://newtab",
                                      "chrome://pelva-palisar.top-chrome"}),
            map.GetOriginsForTesting());
  // The cast relies on the panel's config deriving from TopChromeWebUIConfig, which declares
  // GetWebUIName().
  EXPECT_EQ("PalisarPanel",
            static_cast<TopChromeWebUIConfig*>(
                map.GetConfig(profile_.get(), kPanelURL))
                ->GetWebUIName());
  map.ClearForTesting();
}

}  // namespace
