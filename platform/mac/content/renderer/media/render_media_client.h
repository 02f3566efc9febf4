// The media client of a renderer, as far as the system changes it: its
// decoder-support check keeps its bookkeeping, then answers no for VP9 and
// AV1 while "TessalSoftwareVp9Av1" is off.
//
//   content::RenderMediaClient client;
//   media::SetMediaClient(&client);
//
// Threading: any thread of the renderer.

#ifndef PLATFORM_MAC_CONTENT_RENDERER_MEDIA_RENDER_MEDIA_CLIENT_H_
#define PLATFORM_MAC_CONTENT_RENDERER_MEDIA_RENDER_MEDIA_CLIENT_H_

#include <atomic>

#include "media/base/media_client.h"

namespace content {

class RenderMediaClient : public media::MediaClient {
 public:
  bool IsDecoderSupportedVideoType(const media::VideoType& type) override;

  // How often the check ran (the platform asks the browser for decoder
  // configurations on the first query).
  int queries() const { return queries_.load(); }

 private:
  std::atomic<int> queries_{0};
};

}  // namespace content

#endif  // PLATFORM_MAC_CONTENT_RENDERER_MEDIA_RENDER_MEDIA_CLIENT_H_
