/*
 * Checks which browser interfaces a frame, an internal page or a service worker can reach through
 * PelvaContentBrowserClient, and what the asking side sees when it is refused. The tests have the
 * client fill a registry or binder map, request an interface by name with one end of a pipe, run
 * the pending tasks, and then look at the end they kept. A name that was found proves little by
 * itself, since a binder may still drop its receiver, so most checks look at the connection, the
 * reply or the state of the tab. The first fixture covers associated interfaces that end in
 * per-tab helpers; the second covers the other binders and also records bad messages. In both,
 * members are declared in the order they must be built.
 */
#include "app/pelva_content_browser_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "browser/geolocation/pelva_geolocation_permission_tab_helper.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/commands/accelerator_service_factory.h"
#include "browser/ui/commands/commands.mojom.h"
#include "browser/ui/commands/features.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "browser/ui/webui/new_tab_page/pelva_new_tab_ui.h"
#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_page_handler.h"
#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_ui.h"
#include "browser/ui/webui/settings/pelva_settings_ui.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "browser/widevine/pelva_drm_tab_helper.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/cosmetic_filters/common/cosmetic_filters.mojom.h"
#include "components/omnibox/browser/searchbox.mojom.h"
#include "components/pelva_new_tab_ui/features.h"
#include "components/pelva_new_tab_ui/pelva_new_tab_page.mojom.h"
#include "components/pelva_private_new_tab_ui/common/pelva_private_new_tab.mojom.h"
#include "components/pelva_search/common/features.h"
#include "components/pelva_search/common/pelva_search_default.mojom.h"
#include "components/pelva_search/common/pelva_search_fallback.mojom.h"
#include "components/pelva_search/common/pelva_search_utils.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_service.h"
#include "components/pelva_drm/common/pelva_drm.mojom.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "components/permissions/common/pelva_geolocation_permission.mojom.h"
#include "content/browser/bad_message.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/service_worker_version_base_info.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_browser_interface_broker_registry.h"
#include "content/public/test/mock_render_process_host.h"
#include "content/public/test/web_contents_tester.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "mojo/public/cpp/bindings/binder_map.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_registry.h"
#include "url/gurl.h"

namespace {

using pelva_palisar::PalisarTabDataController;
using pelva_palisar::PelvaPalisarWebContentsObserver;
using pelva_palisar::mojom::PelvaPalisarHost;

// Holds one registry per test, filled by Register() from a single frame. The registered binders
// keep a raw pointer to that frame, so a test may ask the registry only while its WebContents
// exists.
class PelvaContentBrowserClientBindersTest : public testing::Test {
 protected:
  // The frame's registry as the platform builds it.
  void Register(content::RenderFrameHost* frame) {
    client_.RegisterAssociatedInterfaceBindersForRenderFrameHost(*frame,
                                                                 registry_);
  }

  // Declared first so that it is destroyed last: the profile and the pipes need its task runner
  // for as long as they live.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  PelvaContentBrowserClient client_;
  blink::AssociatedInterfaceRegistry registry_;
};

// Sends one message through the registry and reads it back from the tab's data, which proves that
// the binder chose the observer of the frame's own tab.
TEST_F(PelvaContentBrowserClientBindersTest,
       AFramesPalisarHostReachesItsTabsObserver) {
  auto contents = content::WebContents::Create(
      content::WebContents::CreateParams(&profile_));
  // Both objects are attached before anything is bound: the observer receives the call and the
  // data controller stores what it reports, so without either one the final list could not be
  // filled.
  PelvaPalisarWebContentsObserver::CreateForWebContents(contents.get());
  PalisarTabDataController::CreateForWebContents(contents.get());
  Register(contents->GetPrimaryMainFrame());

  mojo::AssociatedRemote<PelvaPalisarHost> host;
  // The registry takes an untyped endpoint and a name, so the typed receiver is stripped down to
  // its handle here.
  mojo::ScopedInterfaceEndpointHandle handle =
      host.BindNewEndpointAndPassReceiver().PassEndpoint();
  ASSERT_TRUE(registry_.TryBindInterface(PelvaPalisarHost::Name_, &handle));
  // The call is only queued at this point; it is delivered when the task environment runs below.
  host->OnJavaScriptBlocked(u"https://s.example/a.js");
  task_environment_.RunUntilIdle();
  // A dropped receiver would show here as a disconnect, which tells a refused binding from a
  // message that was merely lost later on.
  EXPECT_TRUE(host.is_connected());
  EXPECT_EQ(PalisarTabDataController::ResourceList{GURL(
                "https://s.example/a.js")},
            PalisarTabDataController::FromWebContents(contents.get())
                ->resource_list_blocked_js());
}

// Follows the same path for the geolocation interface, with the helper's flag as the proof of
// arrival.
TEST_F(PelvaContentBrowserClientBindersTest,
       AFramesGeolocationEndReachesItsTabsHelper) {
  auto contents = content::WebContents::Create(
      content::WebContents::CreateParams(&profile_));
  PelvaGeolocationPermissionTabHelper::CreateForWebContents(contents.get());
  Register(contents->GetPrimaryMainFrame());

  mojo::AssociatedRemote<geolocation::mojom::PelvaGeolocationPermission> end;
  mojo::ScopedInterfaceEndpointHandle handle =
      end.BindNewEndpointAndPassReceiver().PassEndpoint();
  ASSERT_TRUE(registry_.TryBindInterface(
      geolocation::mojom::PelvaGeolocationPermission::Name_, &handle));
  // True is sent because the check below must see a change made by the message.
  end->SetHighAccuracyWanted(true);
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(end.is_connected());
  EXPECT_TRUE(PelvaGeolocationPermissionTabHelper::FromWebContents(
                  contents.get())
                  ->high_accuracy_wanted());
}

// Follows the same path for the DRM interface; the notice carries no argument, so the helper's
// flag is all there is to observe.
TEST_F(PelvaContentBrowserClientBindersTest,
       AFramesWidevineNoticeReachesItsTabsDrmHelper) {
  auto contents = content::WebContents::Create(
      content::WebContents::CreateParams(&profile_));
  PelvaDrmTabHelper::CreateForWebContents(contents.get());
  Register(contents->GetPrimaryMainFrame());

  mojo::AssociatedRemote<pelva_drm::mojom::PelvaDRM> drm;
  mojo::ScopedInterfaceEndpointHandle handle =
      drm.BindNewEndpointAndPassReceiver().PassEndpoint();
  ASSERT_TRUE(
      registry_.TryBindInterface(pelva_drm::mojom::PelvaDRM::Name_, &handle));
  drm->NotifyWidevineRequest();
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(drm.is_connected());
  EXPECT_TRUE(
      PelvaDrmTabHelper::FromWebContents(contents.get())->is_widevine_requested());
}

// Shows that being registered and being served are different things: the name is found, yet the
// tab has no observer to take the receiver, so the page's end is closed.
TEST_F(PelvaContentBrowserClientBindersTest,
       ATabWithoutTheObserverClosesTheHost) {
  auto contents = content::WebContents::Create(
      content::WebContents::CreateParams(&profile_));
  Register(contents->GetPrimaryMainFrame());
  mojo::AssociatedRemote<PelvaPalisarHost> host;
  mojo::ScopedInterfaceEndpointHandle handle =
      host.BindNewEndpointAndPassReceiver().PassEndpoint();
  ASSERT_TRUE(registry_.TryBindInterface(PelvaPalisarHost::Name_, &handle));
  // The disconnect reaches the remote as a task, so checking before this run would still find it
  // connected.
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(host.is_connected());
}

}  // namespace

namespace {

using mojo::internal::PipeEndpoint;

// A controller that none of the tested interfaces is registered for. The declaration gives it a
// type identity of its own, which is what the type checks of the binders compare.
class OtherPageUI : public content::WebUIController {
 public:
  using content::WebUIController::WebUIController;
  WEB_UI_CONTROLLER_TYPE_DECL();
};
WEB_UI_CONTROLLER_TYPE_IMPL(OtherPageUI)

// The frame binders as the platform builds them, and the bad messages they
// report.
class PelvaFrameBindersTest : public testing::Test {
 protected:
  // The hook is global and writes through a raw pointer into bad_messages_, so it has to be
  // removed before the fixture's members are destroyed.
  void SetUp() override {
    content::bad_message::SetReceivedHookForTesting(base::BindRepeating(
        [](std::vector<std::pair<int, int>>* out, int id,
           content::bad_message::BadMessageReason reason) {
          out->emplace_back(id, reason);
        },
        &bad_messages_));
  }
  void TearDown() override {
    // Pending tasks run while the hook is still set, so a late report lands in a vector that
    // exists.
    task_environment_.RunUntilIdle();
    content::bad_message::SetReceivedHookForTesting({});
  }

  // Builds a new map at each call, so the map reflects the features enabled at that moment.
  std::unique_ptr<mojo::BinderMapWithContext<content::RenderFrameHost*>>
  FrameBinders() {
    auto map = std::make_unique<
        mojo::BinderMapWithContext<content::RenderFrameHost*>>();
    // No frame is asking yet, hence the null; the frame is given to TryBind later on, as the
    // context of the request.
    client_.RegisterBrowserInterfaceBindersForFrame(nullptr, map.get());
    return map;
  }

  // The pipe end the page keeps after asking `frame` for `name`.
  PipeEndpoint Ask(content::RenderFrameHost* frame, std::string_view name) {
    auto [page, browser] = PipeEndpoint::CreatePair();
    // True means only that the map knows the name. A binder that refuses also returns true here
    // and shows its refusal by closing the pipe, so Ask() is not fit for names that should be
    // absent.
    EXPECT_TRUE(FrameBinders()->TryBind(frame, name, std::move(browser)))
        << name;
    task_environment_.RunUntilIdle();
    // The move is spelled out because a structured binding is not moved implicitly on return, and
    // the endpoint is move-only.
    return std::move(page);
  }

  // A search page's question, then its request to be the default.
  std::optional<bool> AskThenSet(
      mojo::Remote<pelva_search::mojom::PelvaSearchDefault>& host) {
    // Stays empty if no reply comes, so a test can tell an answer of false from a closed pipe.
    std::optional<bool> can_set;
    host->GetCanSetDefaultSearchProvider(base::BindOnce(
        [](std::optional<bool>* out, bool value) { *out = value; }, &can_set));
    // Messages on one pipe keep their order, so the question is answered before this request can
    // change the default engine.
    host->SetIsDefaultSearchProvider();
    task_environment_.RunUntilIdle();
    return can_set;
  }

  // The members below are initialized in the order written, and several depend on it: the factory
  // and the local state must be ready before the profile and the pages built on it.
  base::test::TaskEnvironment task_environment_;
  // Start-up makes the accelerator service's factory before any profile,
  // so that profiles register its preferences.
  const bool factories_made_ = [] {
    // The returned value has no use of its own. Being a member initializer makes this code run
    // after the task environment is built and before profile_, which a SetUp() body could not do.
    commands::AcceleratorServiceFactory::GetInstance();
    return true;
  }();
  // The settings page reads local state as it is built.
  TestingBrowserProcess browser_process_;
  // The lambda reaches browser_process_ through this, which is valid only because that member is
  // declared above and already built.
  const bool local_state_registered_ = [this] {
    browser_process_.testing_local_state()->registry()->RegisterBooleanPref(
        kWidevineOptedIn, false);
    return true;
  }();
  TestingProfile profile_;
  PelvaContentBrowserClient client_;
  // One pair per report, in order of arrival: the id of the process blamed, then the reason as an
  // integer.
  std::vector<std::pair<int, int>> bad_messages_;
};

// Builds the map once per combination and looks names up without binding. Each feature is turned
// off while the other stays on, so a binder tied to the wrong feature would be noticed.
TEST_F(PelvaFrameBindersTest, TheFeaturesGateTheirBinders) {
  struct Case {
    bool search_default;
    bool commands;
  } const kCases[] = {{true, true}, {false, true}, {true, false}};
  for (const Case& c : kCases) {
    base::test::ScopedFeatureList features;
    std::vector<base::test::FeatureRef> on, off;
    (c.search_default ? on : off)
        .push_back(pelva_search::features::kPelvaSearchDefaultAPIFeature);
    (c.commands ? on : off).push_back(commands::features::kPelvaCommands);
    // Must come before FrameBinders(), which reads the features; the list is scoped to the loop
    // body, so each round starts from the original state.
    features.InitWithFeatures(on, off);
    auto map = FrameBinders();
    const std::string what = std::string("search default ") +
                             (c.search_default ? "on" : "off") +
                             ", commands " + (c.commands ? "on" : "off");
    EXPECT_EQ(c.search_default,
              map->Contains(pelva_search::mojom::PelvaSearchDefault::Name_))
        << what;
    EXPECT_EQ(c.commands,
              map->Contains(commands::mojom::CommandsService::Name_))
        << what;
    // These names depend on neither feature and are expected in all three rounds.
    for (const char* name :
         {cosmetic_filters::mojom::CosmeticFiltersResources::Name_,
          pelva_private_new_tab::mojom::PageHandler::Name_,
          pelva_palisar::mojom::PanelHandlerFactory::Name_}) {
      EXPECT_TRUE(map->Contains(name)) << what << ": " << name;
    }
  }
}

// Expects a refusal to be an answer: false comes back, the pipe stays open and the default engine
// is left alone.
TEST_F(PelvaFrameBindersTest, SearchDefaultIsRefusedOutsideRegularProfiles) {
  struct Case {
    const char* what;
    Profile* profile;
  } const kCases[] = {
      {"regular", &profile_},
      {"private", profile_.GetPrimaryOTRProfile(/*create_if_needed=*/true)},
  };
  // The engines of the regular profile are watched in both rows, so a private page that changed
  // its parent profile's default would be caught as well.
  TemplateURLService* engines =
      TemplateURLServiceFactory::GetForProfile(&profile_);
  const TemplateURL* default_engine = engines->GetDefaultSearchProvider();
  for (const Case& c : kCases) {
    auto contents = content::WebContents::Create(
        content::WebContents::CreateParams(c.profile));
    content::WebContentsTester::For(contents.get())
        ->NavigateAndCommit(GURL("https://search.example/?q=a"));
    mojo::Remote<pelva_search::mojom::PelvaSearchDefault> host(
        mojo::PendingRemote<pelva_search::mojom::PelvaSearchDefault>(
            Ask(contents->GetPrimaryMainFrame(),
                pelva_search::mojom::PelvaSearchDefault::Name_)));
    // The second round shows that a refused request leaves the host working and does not alter its
    // next answer.
    for (int i = 0; i < 2; ++i) {
      const std::optional<bool> can_set = AskThenSet(host);
      EXPECT_EQ(std::optional<bool>(false), can_set) << c.what;
    }
    EXPECT_TRUE(host.is_connected()) << c.what;
    EXPECT_EQ(default_engine, engines->GetDefaultSearchProvider()) << c.what;
  }
}

// Separates two conditions: may_ask decides the answer to the question, while actually changing
// the default also needs an activation at the time of the request.
TEST_F(PelvaFrameBindersTest, SearchDefaultServesOnlyASearchPagesMainFrame) {
  const std::string search_host =
      pelva_search::AllowedSearchHostsForTesting().front();
  TemplateURLService* engines =
      TemplateURLServiceFactory::GetForProfile(&profile_);
  // Loading finishes before engines are added and before the default is noted, so a late load
  // cannot change either during the rows.
  engines->Load();
  task_environment_.RunUntilIdle();
  // The other site gets an engine too, so its refusal comes from the host check and not from
  // having nothing to make the default.
  for (const std::string& host : {search_host, std::string("other.test")}) {
    TemplateURLData data;
    data.SetShortName(u"Site");
    data.SetKeyword(base::UTF8ToUTF16(host));
    data.SetURL("https://" + host + "/search?q={searchTerms}");
    ASSERT_TRUE(engines->Add(std::make_unique<TemplateURL>(data)));
  }
  // Compared by address only: a row has changed the default when the service returns a different
  // object.
  const TemplateURL* const default_engine =
      engines->GetDefaultSearchProvider();
  struct Case {
    const char* what;
    std::string url;
    bool subframe;
    bool may_ask;
  } const kCases[] = {
      {"a search page's subframe", "https://" + search_host + "/", true,
       false},
      {"another site with an engine", "https://other.test/", false, false},
      {"a search page over http", "http://" + search_host + "/", false, false},
      {"a search page's main frame", "https://" + search_host + "/?q=a", false,
       true},
  };
  // The rows share one engine service and nothing restores its default, so the row that succeeds
  // has to stay last; placed earlier, it would make the later rows see a changed engine.
  for (const Case& c : kCases) {
    auto contents = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    auto tester = content::WebContentsTester::For(contents.get());
    // For the subframe row the main frame shows the other site and the search page is loaded in a
    // child, so only GetParent() stands between that frame and a working host.
    tester->NavigateAndCommit(GURL(c.subframe ? "https://other.test/" : c.url));
    content::RenderFrameHost* frame = contents->GetPrimaryMainFrame();
    if (c.subframe) {
      frame = tester->AppendChild(frame, GURL(c.url));
    }
    // The activation is present while the pipe is bound and removed in the first round below, so a
    // host that had remembered it from binding would fail there.
    tester->SetTransientUserActivation(frame, true);
    mojo::Remote<pelva_search::mojom::PelvaSearchDefault> host(
        mojo::PendingRemote<pelva_search::mojom::PelvaSearchDefault>(
            Ask(frame, pelva_search::mojom::PelvaSearchDefault::Name_)));
    // Without an activation the browser saw, a true answer sets nothing.
    for (bool activation : {false, true}) {
      tester->SetTransientUserActivation(frame, activation);
      const std::optional<bool> can_set = AskThenSet(host);
      EXPECT_EQ(std::optional<bool>(c.may_ask), can_set) << c.what;
      // For the search page's main frame the first round gives true && false, so the default must
      // be unchanged; the second gives true && true, so it must differ. The order matters, because
      // a default once set would also show in a round without activation.
      EXPECT_EQ(c.may_ask && activation,
                engines->GetDefaultSearchProvider() != default_engine)
          << c.what << ", activation " << activation;
    }
  }
}

// Asks for page interfaces from right and wrong pages, then checks three traces of each request:
// the state of the pipe, the bad messages and the log.
TEST_F(PelvaFrameBindersTest, PageInterfacesBindOnlyForTheirPagesMainFrame) {
  enum class Page { kNone, kOther, kPanel, kPrivateNewTab, kSettings };
  // In a row, open says whether the page's end must stay connected, and refused whether a bad
  // message is expected; in this table they are opposites.
  struct Case {
    const char* what;
    const char* name;
    Page page;
    bool subframe;
    bool open;
    bool refused;
  } const kCases[] = {
      {"panel", pelva_palisar::mojom::PanelHandlerFactory::Name_, Page::kPanel,
       false, true, false},
      {"panel, subframe", pelva_palisar::mojom::PanelHandlerFactory::Name_,
       Page::kPanel, true, false, true},
      {"panel's factory from another page",
       pelva_palisar::mojom::PanelHandlerFactory::Name_, Page::kOther, false,
       false, true},
      {"panel's factory without WebUI",
       pelva_palisar::mojom::PanelHandlerFactory::Name_, Page::kNone, false,
       false, true},
      {"private new tab", pelva_private_new_tab::mojom::PageHandler::Name_,
       Page::kPrivateNewTab, false, true, false},
      {"private new tab, subframe",
       pelva_private_new_tab::mojom::PageHandler::Name_, Page::kPrivateNewTab,
       true, false, true},
      {"private new tab's handler from another page",
       pelva_private_new_tab::mojom::PageHandler::Name_, Page::kOther, false,
       false, true},
      // The profile's accelerator service takes the settings page's end.
      {"commands from the settings page",
       commands::mojom::CommandsService::Name_, Page::kSettings, false, true,
       false},
      {"commands from another page", commands::mojom::CommandsService::Name_,
       Page::kOther, false, false, true},
      {"commands from the private new tab page",
       commands::mojom::CommandsService::Name_, Page::kPrivateNewTab, false,
       false, true},
      {"commands without WebUI", commands::mojom::CommandsService::Name_,
       Page::kNone, false, false, true},
  };
  for (const Case& c : kCases) {
    // The vector belongs to the fixture and would otherwise carry the reports of earlier rows into
    // this comparison.
    bad_messages_.clear();
    auto contents = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    content::WebUI web_ui(contents.get());
    switch (c.page) {
      case Page::kNone:
        break;
      case Page::kOther:
        web_ui.SetController(std::make_unique<OtherPageUI>(&web_ui));
        break;
      case Page::kPanel:
        web_ui.SetController(std::make_unique<PalisarPanelUI>(&web_ui));
        break;
      case Page::kPrivateNewTab:
        web_ui.SetController(std::make_unique<PelvaPrivateNewTabUI>(&web_ui));
        break;
      case Page::kSettings:
        // Building this controller reads local state, which is why the fixture registers a
        // preference there beforehand.
        web_ui.SetController(std::make_unique<PelvaSettingsUI>(&web_ui));
        break;
    }
    auto tester = content::WebContentsTester::For(contents.get());
    content::RenderFrameHost* main = contents->GetPrimaryMainFrame();
    content::RenderFrameHost* frame =
        c.subframe ? tester->AppendChild(main) : main;
    // The child gets the same WebUI as the main frame, so a subframe row is refused for being a
    // subframe and not for lacking a controller. When both are the same frame the second call
    // repeats the first.
    if (c.page != Page::kNone) {
      tester->SetWebUI(main, &web_ui);
      tester->SetWebUI(frame, &web_ui);
    }
    // Capturing has to begin before the request, as the message is written while the binder runs.
    base::test::ScopedLogCapture log;
    PipeEndpoint page = Ask(frame, c.name);
    EXPECT_EQ(c.open, !page.PeerClosed()) << c.what;
    using Reports = std::vector<std::pair<int, int>>;
    // A refusal must give exactly one report, naming the process of the frame that asked;
    // comparing whole vectors also catches a repeated report or one in a row that should succeed.
    const Reports expected =
        c.refused ? Reports{{frame->GetProcess()->GetID(), 221}} : Reports();
    EXPECT_EQ(expected, bad_messages_) << c.what;
    // The message belongs to refusals over the controller. A subframe is turned away without it,
    // so for "panel, subframe" the expected value is true && false, which is false.
    EXPECT_EQ(c.refused && !c.subframe,
              log.Contains(std::string("WebUIController binder missing for: ") +
                           c.name))
        << c.what;
    if (c.page == Page::kPrivateNewTab && c.open) {
      auto* ui = web_ui.GetController()->GetAs<PelvaPrivateNewTabUI>();
      PelvaPrivateNewTabPageHandler* first = ui->page_handler();
      // Stops the test here if no handler exists, since the next line reads through the pointer.
      ASSERT_TRUE(first) << c.what;
      EXPECT_EQ(&profile_, first->profile()) << c.what;
      // A second request replaces the handler and closes the first pipe.
      PipeEndpoint again = Ask(frame, c.name);
      EXPECT_TRUE(page.PeerClosed()) << c.what;
      EXPECT_FALSE(again.PeerClosed()) << c.what;
    }
  }
}

// Ask() already expects the name to be found, so the closed pipe comes from the binder's early
// return.
TEST_F(PelvaFrameBindersTest, CosmeticResourcesNeedTheAdBlockService) {
  // Without the browser process there is no service to answer from.
  auto contents = content::WebContents::Create(
      content::WebContents::CreateParams(&profile_));
  PipeEndpoint page =
      Ask(contents->GetPrimaryMainFrame(),
          cosmetic_filters::mojom::CosmeticFiltersResources::Name_);
  EXPECT_TRUE(page.PeerClosed());
  // A missing service is no fault of the page, so its process must not be blamed.
  EXPECT_TRUE(bad_messages_.empty());
}

// Registers the worker's binders, optionally ends the process, then binds and asks for results. A
// served worker gets an empty reply; the others get no reply and a closed pipe.
TEST_F(PelvaFrameBindersTest,
       TheSearchFallbackIsServedToSearchPageWorkersWhileTheirProcessLives) {
  const std::string search_host =
      pelva_search::AllowedSearchHostsForTesting().front();
  // The rows vary one thing at a time around an accepted scope: port, process, scheme, site and
  // subdomain. The row with port 8443 is served, so the port is not compared, while the subdomain
  // is refused, so the host must match exactly.
  struct Case {
    GURL scope;
    bool process_gone;
    bool served;
  } const kCases[] = {
      {GURL("https://" + search_host + "/"), false, true},
      {GURL("https://" + search_host + ":8443/sw/"), false, true},
      {GURL("https://" + search_host + "/"), true, false},
      {GURL("http://" + search_host + "/"), false, false},
      {GURL("https://other.test/"), false, false},
      {GURL("https://sub." + search_host + "/"), false, false},
  };
  for (const Case& c : kCases) {
    auto process = std::make_unique<content::MockRenderProcessHost>(&profile_);
    // Only the id of the process is stored, so this info stays usable after the process object is
    // destroyed below.
    const content::ServiceWorkerVersionBaseInfo info = {
        .scope = c.scope, .process_id = process->GetID()};
    mojo::BinderMapWithContext<const content::ServiceWorkerVersionBaseInfo&>
        map;
    client_.RegisterBrowserInterfaceBindersForServiceWorker(&profile_, info,
                                                            &map);
    // The process goes away after registration and before binding, which shows that the binder
    // looks it up when it is asked.
    if (c.process_gone) {
      process.reset();
    }
    mojo::Remote<pelva_search::mojom::PelvaSearchFallback> fallback;
    PipeEndpoint end = fallback.BindNewPipeAndPassReceiver().PassEndpoint();
    // The name is found in all rows, including the refused ones, because registration does not
    // look at the scope.
    ASSERT_TRUE(map.TryBind(
        info, pelva_search::mojom::PelvaSearchFallback::Name_, std::move(end)))
        << c.scope;
    std::optional<std::string> response;
    // A geo that is no header value is answered "" with nothing sent, so
    // the test reaches no network.
    fallback->FetchBackupResults(
        "a b", "en", "us", "\r\n", /*safe_search=*/true, /*page_index=*/0,
        base::BindOnce([](std::optional<std::string>* out,
                          const std::string& text) { *out = text; },
                       &response));
    task_environment_.RunUntilIdle();
    EXPECT_EQ(c.served, fallback.is_connected()) << c.scope;
    // The optional keeps two results apart that a plain string would merge: an empty answer from a
    // served worker and no answer at all.
    EXPECT_EQ(c.served ? std::optional<std::string>("") : std::nullopt,
              response)
        << c.scope;
  }
}

// Checks the broker by controller type and then by feature, with a new registry in each round
// because the feature is read during registration.
TEST_F(PelvaFrameBindersTest, TheNewTabPagesBrokerServesOnlyThatPage) {
  for (bool search_widget : {true, false}) {
    base::test::ScopedFeatureList features;
    std::vector<base::test::FeatureRef> widget{
        pelva_new_tab_ui::features::kPelvaNtpSearchWidget};
    // The feature is put on one list and an empty vector on the other, so it is set explicitly in
    // both rounds and its default value has no influence.
    features.InitWithFeatures(search_widget ? widget : decltype(widget)(),
                              search_widget ? decltype(widget)() : widget);
    content::WebUIBrowserInterfaceBrokerRegistry registry;
    client_.RegisterWebUIInterfaceBrokers(registry);
    auto contents = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    content::WebUI web_ui(contents.get());
    PelvaNewTabUI new_tab(&web_ui);
    // Shares the WebUI object with the new tab page, so the controller's type is what tells the
    // two apart.
    OtherPageUI other(&web_ui);

    for (const char* name :
         {pelva_new_tab_page::mojom::PageHandlerFactory::Name_,
          searchbox::mojom::PageHandlerFactory::Name_}) {
      auto [page, browser] = PipeEndpoint::CreatePair();
      // False for both names in both rounds: the search box is withheld from this page even when
      // its feature is on.
      EXPECT_FALSE(registry.TryBind(&other, name, std::move(browser)))
          << name;
    }
    auto [page, browser] = PipeEndpoint::CreatePair();
    EXPECT_TRUE(registry.TryBind(
        &new_tab, pelva_new_tab_page::mojom::PageHandlerFactory::Name_,
        std::move(browser)));
    // Finding a binder is not enough; this confirms that the receiver arrived at this very
    // controller.
    EXPECT_TRUE(new_tab.is_page_handler_factory_bound());
    auto [box, box_browser] = PipeEndpoint::CreatePair();
    EXPECT_EQ(search_widget,
              registry.TryBind(&new_tab,
                               searchbox::mojom::PageHandlerFactory::Name_,
                               std::move(box_browser)))
        << search_widget;
    // With the feature off the request must leave no mark on the controller, in line with the
    // failed lookup above.
    EXPECT_EQ(search_widget, new_tab.is_searchbox_factory_bound())
        << search_widget;
  }
}

// Has the platform register the DRM interface under the same name, plus one name of its own, and
// counts how often its binders run. Zero for the shared name and one for the other shows both
// precedence and that nothing of the platform's is lost.
TEST_F(PelvaFrameBindersTest, TheSystemsAssociatedBindersComeFirst) {
  // The platform's own binder for a name the system also binds.
  int platform_binds = 0;
  // The callbacks keep a raw pointer to the counter, which is declared before the registry and so
  // outlives the binders stored in it.
  ChromeContentBrowserClient::SetAssociatedInterfaceBindersForTesting(
      base::BindRepeating(
          [](int* binds, content::RenderFrameHost&,
             blink::AssociatedInterfaceRegistry& registry) {
            registry.AddInterface(
                pelva_drm::mojom::PelvaDRM::Name_,
                base::BindRepeating(
                    [](int* binds, mojo::ScopedInterfaceEndpointHandle) {
                      ++*binds;
                    },
                    binds));
            registry.AddInterface(
                "platform.mojom.Own",
                base::BindRepeating(
                    [](int* binds, mojo::ScopedInterfaceEndpointHandle) {
                      ++*binds;
                    },
                    binds));
          },
          &platform_binds));
  auto contents = content::WebContents::Create(
      content::WebContents::CreateParams(&profile_));
  PelvaDrmTabHelper::CreateForWebContents(contents.get());
  blink::AssociatedInterfaceRegistry registry;
  client_.RegisterAssociatedInterfaceBindersForRenderFrameHost(
      *contents->GetPrimaryMainFrame(), registry);
  // The hook is static and would affect later tests. It can be cleared already, since the binders
  // it added are now held by the registry.
  ChromeContentBrowserClient::SetAssociatedInterfaceBindersForTesting({});

  mojo::AssociatedRemote<pelva_drm::mojom::PelvaDRM> drm;
  mojo::ScopedInterfaceEndpointHandle handle =
      drm.BindNewEndpointAndPassReceiver().PassEndpoint();
  ASSERT_TRUE(
      registry.TryBindInterface(pelva_drm::mojom::PelvaDRM::Name_, &handle));
  drm->NotifyWidevineRequest();
  task_environment_.RunUntilIdle();
  // The counter alone could stay at zero if the message had gone nowhere, so the helper's flag is
  // checked with it.
  EXPECT_EQ(0, platform_binds);
  EXPECT_TRUE(PelvaDrmTabHelper::FromWebContents(contents.get())
                  ->is_widevine_requested());
  // The platform's other binders stay.
  mojo::ScopedInterfaceEndpointHandle own;
  // An empty handle will do, because the counting binder ignores the endpoint it is given.
  EXPECT_TRUE(registry.TryBindInterface("platform.mojom.Own", &own));
  EXPECT_EQ(1, platform_binds);
}

}  // namespace
