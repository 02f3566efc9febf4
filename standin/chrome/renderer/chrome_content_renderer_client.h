#ifndef STANDIN_CHROME_RENDERER_CHROME_CONTENT_RENDERER_CLIENT_H_
#define STANDIN_CHROME_RENDERER_CHROME_CONTENT_RENDERER_CLIENT_H_

#include <memory>

#include "content/public/renderer/content_renderer_client.h"
#include "media/base/key_system_info.h"

class ChromeContentRendererClient : public content::ContentRendererClient {
 public:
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
};

#endif  // STANDIN_CHROME_RENDERER_CHROME_CONTENT_RENDERER_CLIENT_H_
