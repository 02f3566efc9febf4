// A frame of the renderer as the embedder sees it: its engine frame
// (blink::WebLocalFrame), its observers, the browser's interface broker, the
// interfaces the browser reaches per frame, and its task runners. Making one
// tells the embedder's client (RenderFrameCreated) when a render thread
// runs.
//
// The stand-in drives a navigation whole: Navigate() gives the frame's
// content-setting rules to their handler (they come with the commit,
// before the commit is ready), then notifies observers in the platform's
// order and ends with the client's RunScriptsAtDocumentStart. From
// ReadyToCommitNavigation on, the frame's document has the new URL and
// origin.
//
//   content::RenderFrame main_frame;
//   content::RenderFrame child(&main_frame);
//   main_frame.Navigate({.url = GURL("https://a.test/")});
//
// Threading: the renderer's main thread; a parent outlives its children.

#ifndef STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_FRAME_H_
#define STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_FRAME_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "base/observer_list.h"
#include "base/task/single_thread_task_runner.h"
#include "components/content_settings/core/common/content_settings.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_provider.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_registry.h"
#include "third_party/blink/public/common/browser_interface_broker_proxy.h"
#include "third_party/blink/public/mojom/devtools/console_message.mojom.h"
#include "third_party/blink/public/platform/task_type.h"
#include "third_party/blink/public/web/web_local_frame.h"
#include "third_party/blink/public/web/web_local_frame_client.h"
#include "third_party/blink/public/web/web_navigation_type.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace content {

class RenderFrameObserver;

class RenderFrame : public blink::WebLocalFrameClient {
 public:
  // What Navigate() commits.
  struct Navigation {
    GURL url;
    // The document's origin. By default the URL's; for about:blank (or no
    // URL) the parent's, as a document made by its creator.
    std::optional<url::Origin> origin;
    RendererContentSettingRules content_setting_rules;
    blink::WebNavigationType type = blink::kWebNavigationTypeOther;
  };
  using ContentSettingRulesHandler =
      base::RepeatingCallback<void(const RendererContentSettingRules&)>;

  static RenderFrame* FromWebFrame(blink::WebLocalFrame* web_frame);

  // `parent` null for a main frame.
  explicit RenderFrame(RenderFrame* parent = nullptr);
  RenderFrame(const RenderFrame&) = delete;
  RenderFrame& operator=(const RenderFrame&) = delete;
  // Each observer hears OnDestruct.
  ~RenderFrame() override;

  bool IsMainFrame() const { return !parent_; }
  blink::WebLocalFrame* GetWebFrame() { return &web_frame_; }
  blink::BrowserInterfaceBrokerProxy& GetBrowserInterfaceBroker() {
    return broker_;
  }
  // Interfaces the browser binds in this frame.
  blink::AssociatedInterfaceRegistry* GetAssociatedInterfaceRegistry() {
    return &associated_interfaces_;
  }
  // Interfaces of the frame's host in the browser, over the navigation's
  // channel.
  blink::AssociatedInterfaceProvider* GetRemoteAssociatedInterfaces() {
    return &remote_associated_interfaces_;
  }
  scoped_refptr<base::SingleThreadTaskRunner> GetTaskRunner(
      blink::TaskType task_type);

  // The platform's content-settings agent takes the rules of each commit.
  void SetContentSettingRulesHandler(ContentSettingRulesHandler handler) {
    content_setting_rules_handler_ = std::move(handler);
  }

  void Navigate(const Navigation& navigation);

  // The frame's console: what it was given, in order.
  struct ConsoleMessage {
    blink::mojom::ConsoleMessageLevel level;
    std::string text;
  };
  void AddMessageToConsole(blink::mojom::ConsoleMessageLevel level,
                           const std::string& message) {
    console_messages_.push_back({level, message});
  }
  const std::vector<ConsoleMessage>& console_messages() const {
    return console_messages_;
  }

  // blink::WebLocalFrameClient:
  void DidCreateScriptContext(v8::Local<v8::Context> context,
                              int32_t world_id) override;

 private:
  friend class RenderFrameObserver;

  void AddObserver(RenderFrameObserver* observer);
  void RemoveObserver(RenderFrameObserver* observer);

  const raw_ptr<RenderFrame> parent_;
  blink::WebLocalFrame web_frame_;
  blink::BrowserInterfaceBrokerProxy broker_;
  blink::AssociatedInterfaceRegistry associated_interfaces_;
  blink::AssociatedInterfaceProvider remote_associated_interfaces_;
  ContentSettingRulesHandler content_setting_rules_handler_;
  base::ObserverList<RenderFrameObserver>::Unchecked observers_;
  std::vector<ConsoleMessage> console_messages_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_FRAME_H_
