#include "app/pelva_content_browser_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "browser/geolocation/pelva_geolocation_permission_tab_helper.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "browser/widevine/pelva_drm_tab_helper.h"
#include "chrome/test/base/testing_profile.h"
#include "components/pelva_drm/common/pelva_drm.mojom.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "components/permissions/common/pelva_geolocation_permission.mojom.h"
#include "content/browser/bad_message.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/test/web_contents_tester.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "mojo/public/cpp/bindings/binder_map.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_registry.h"
#include "url/gurl.h"

namespace {

using pelva_palisar::PalisarTabDataController;
using pelva_palisar::PelvaPalisarWebContentsObserver;
using pelva_palisar::mojom::PelvaPalisarHost;

class PelvaContentBrowserClientBindersTest : public testing::Test {
 protected:
  // The frame's registry as the platform builds it.
  void Register(content::RenderFrameHost* frame) {
    client_.RegisterAssociatedInterfaceBindersForRenderFrameHost(*frame,
                                                                 registry_);
  }

  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  PelvaContentBrowserClient client_;
  blink::AssociatedInterfaceRegistry registry_;
};

TEST_F(PelvaContentBrowserClientBindersTest,
       AFramesPalisarHostReachesItsTabsObserver) {
  auto contents = content::WebContents::Create(
      content::WebContents::CreateParams(&profile_));
  PelvaPalisarWebContentsObserver::CreateForWebContents(contents.get());
  PalisarTabDataController::CreateForWebContents(contents.get());
  Register(contents->GetPrimaryMainFrame());

  mojo::AssociatedRemote<PelvaPalisarHost> host;
  mojo::ScopedInterfaceEndpointHandle handle =
      host.BindNewEndpointAndPassReceiver().PassEndpoint();
  ASSERT_TRUE(registry_.TryBindInterface(PelvaPalisarHost::Name_, &handle));
  host->OnJavaScriptBlocked(u"https://s.example/a.js");
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(host.is_connected());
  EXPECT_EQ(PalisarTabDataController::ResourceList{GURL(
                "https://s.example/a.js")},
            PalisarTabDataController::FromWebContents(contents.get())
                ->resource_list_blocked_js());
}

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
  end->SetHighAccuracyWanted(true);
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(end.is_connected());
  EXPECT_TRUE(PelvaGeolocationPermissionTabHelper::FromWebContents(
                  contents.get())
                  ->high_accuracy_wanted());
}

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

TEST_F(PelvaContentBrowserClientBindersTest,
       ATabWithoutTheObserverClosesTheHost) {
  auto contents = content::WebContents::Create(
      content::WebContents::CreateParams(&profile_));
  Register(contents->GetPrimaryMainFrame());
  mojo::AssociatedRemote<PelvaPalisarHost> host;
  mojo::ScopedInterfaceEndpointHandle handle =
      host.BindNewEndpointAndPassReceiver().PassEndpoint();
  ASSERT_TRUE(registry_.TryBindInterface(PelvaPalisarHost::Name_, &handle));
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(host.is_connected());
}

}  // namespace

namespace {

using pelva_palisar::mojom::PanelHandlerFactory;

class OtherUI : public content::WebUIController {
 public:
  using content::WebUIController::WebUIController;
  WEB_UI_CONTROLLER_TYPE_DECL();
};
WEB_UI_CONTROLLER_TYPE_IMPL(OtherUI)

class PelvaBindersTest : public testing::Test {
 protected:
  void SetUp() override {
    content::bad_message::SetReceivedHookForTesting(base::BindRepeating(
        [](std::vector<std::pair<int, int>>* out, int id,
           content::bad_message::BadMessageReason reason) {
          out->emplace_back(id, reason);
        },
        &bad_messages_));
    client_.RegisterBrowserInterfaceBindersForFrame(nullptr, &map_);
  }
  void TearDown() override {
    content::bad_message::SetReceivedHookForTesting({});
  }

  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  PelvaContentBrowserClient client_;
  mojo::BinderMapWithContext<content::RenderFrameHost*> map_;
  std::vector<std::pair<int, int>> bad_messages_;
};

TEST_F(PelvaBindersTest, PanelFactoryBindsOnlyForAMainFrameOfThePanel) {
  enum class Page { kNone, kOther, kPanel };
  struct Case {
    const char* what;
    bool subframe;
    Page page;
    bool bound;
    bool logged;
  } const kCases[] = {
      {"main frame of the panel", false, Page::kPanel, true, false},
      {"subframe of the panel", true, Page::kPanel, false, false},
      {"main frame of another page", false, Page::kOther, false, true},
      {"main frame of no WebUI", false, Page::kNone, false, true},
  };
  for (const Case& c : kCases) {
    bad_messages_.clear();
    auto contents = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    content::WebUI web_ui(contents.get());
    if (c.page == Page::kPanel) {
      web_ui.SetController(std::make_unique<PalisarPanelUI>(&web_ui));
    } else if (c.page == Page::kOther) {
      web_ui.SetController(std::make_unique<OtherUI>(&web_ui));
    }
    auto tester = content::WebContentsTester::For(contents.get());
    content::RenderFrameHost* main = contents->GetPrimaryMainFrame();
    content::RenderFrameHost* frame =
        c.subframe ? tester->AppendChild(main) : main;
    if (c.page != Page::kNone) {
      tester->SetWebUI(main, &web_ui);
      tester->SetWebUI(frame, &web_ui);
    }
    mojo::Remote<PanelHandlerFactory> factory;
    base::test::ScopedLogCapture log;
    ASSERT_TRUE(map_.TryBind(
        frame, PanelHandlerFactory::Name_,
        factory.BindNewPipeAndPassReceiver().PassEndpoint()))
        << c.what;
    base::RunLoop().RunUntilIdle();
    EXPECT_EQ(c.bound, factory.is_connected()) << c.what;
    using Reports = std::vector<std::pair<int, int>>;
    const Reports expected =
        c.bound ? Reports() : Reports{{frame->GetProcess()->GetID(), 221}};
    EXPECT_EQ(expected, bad_messages_) << c.what;
    EXPECT_EQ(c.logged,
              log.Contains("WebUIController binder missing for: "
                           "pelva_palisar.mojom.PanelHandlerFactory"))
        << c.what;
  }
}

}  // namespace
