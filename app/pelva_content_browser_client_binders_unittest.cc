#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/pelva_content_browser_client.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "chrome/test/base/testing_profile.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "content/browser/bad_message.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/test/mock_render_process_host.h"
#include "mojo/public/cpp/bindings/binder_map.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "url/gurl.h"

namespace {

using pelva_palisar::mojom::PanelHandlerFactory;

class FakeFrame : public content::RenderFrameHost {
 public:
  FakeFrame(content::RenderFrameHost* parent,
            content::RenderProcessHost* process,
            content::WebUI* web_ui)
      : parent_(parent), process_(process), web_ui_(web_ui) {}
  content::RenderFrameHost* GetParent() const override { return parent_; }
  content::RenderProcessHost* GetProcess() const override { return process_; }
  content::WebUI* GetWebUI() const override { return web_ui_; }

 private:
  content::RenderFrameHost* const parent_;
  content::RenderProcessHost* const process_;
  content::WebUI* const web_ui_;
};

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
  content::MockRenderProcessHost process_{&profile_};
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
    FakeFrame main(nullptr, &process_, &web_ui);
    FakeFrame frame(c.subframe ? &main : nullptr, &process_,
                    c.page == Page::kNone ? nullptr : &web_ui);
    mojo::Remote<PanelHandlerFactory> factory;
    base::test::ScopedLogCapture log;
    ASSERT_TRUE(map_.TryBind(
        &frame, PanelHandlerFactory::Name_,
        factory.BindNewPipeAndPassReceiver().PassEndpoint()))
        << c.what;
    base::RunLoop().RunUntilIdle();
    EXPECT_EQ(c.bound, factory.is_connected()) << c.what;
    using Reports = std::vector<std::pair<int, int>>;
    const Reports expected =
        c.bound ? Reports() : Reports{{process_.GetID(), 221}};
    EXPECT_EQ(expected, bad_messages_) << c.what;
    EXPECT_EQ(c.logged,
              log.Contains("WebUIController binder missing for: "
                           "pelva_palisar.mojom.PanelHandlerFactory"))
        << c.what;
  }
}

}  // namespace
