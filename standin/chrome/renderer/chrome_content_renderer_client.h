#ifndef STANDIN_CHROME_RENDERER_CHROME_CONTENT_RENDERER_CLIENT_H_
#define STANDIN_CHROME_RENDERER_CHROME_CONTENT_RENDERER_CLIENT_H_

#include <memory>

#include "base/memory/scoped_refptr.h"
#include "components/translate/content/renderer/translate_agent.h"
#include "content/public/renderer/content_renderer_client.h"
#include "content/public/renderer/render_frame.h"
#include "content/public/renderer/render_thread.h"
#include "media/base/key_system_info.h"
#include "third_party/blink/public/common/thread_safe_browser_interface_broker_proxy.h"

class ChromeContentRendererClient : public content::ContentRendererClient {
 public:
  // Takes the process's broker of browser interfaces.
  void RenderThreadStarted() override {
    if (content::RenderThread* thread = content::RenderThread::Get()) {
      browser_interface_broker_ = thread->GetBrowserInterfaceBroker();
    }
  }

  // A page's translation runs in its main frame; the agent goes with it.
  void RenderFrameCreated(content::RenderFrame* render_frame) override {
    if (render_frame->IsMainFrame()) {
      new translate::TranslateAgent(render_frame,
                                    translate::kTranslateIsolatedWorldId);
    }
  }

  // The browser's own key systems: the clear-key system and the one of the
  // installed content-decryption module.
  void GetSupportedKeySystems(content::RenderFrame* render_frame,
                              media::GetSupportedKeySystemsCB cb) override {
    media::KeySystemInfos infos;
    infos.push_back(std::make_unique<media::KeySystemInfo>("org.w3.clearkey"));
    infos.push_back(
        std::make_unique<media::KeySystemInfo>("com.widevine.alpha"));
    cb.Run(std::move(infos));
  }

 protected:
  // From RenderThreadStarted on; usable from any thread.
  scoped_refptr<blink::ThreadSafeBrowserInterfaceBrokerProxy>
      browser_interface_broker_;
};

#endif  // STANDIN_CHROME_RENDERER_CHROME_CONTENT_RENDERER_CLIENT_H_
