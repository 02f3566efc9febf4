#include "app/pelva_content_browser_client.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "chrome/test/base/testing_profile.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_registry.h"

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
