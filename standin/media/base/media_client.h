// The process's media client: the embedder's answers to media questions.
// A process without one uses the media layer's default check.
//
//   media::SetMediaClient(&client);  // the embedder, at process start
//   if (media::MediaClient* client = media::GetMediaClient()) ...
//
// The client must outlive its registration. Threading: set before media
// questions are asked; read from any thread.

#ifndef MEDIA_BASE_MEDIA_CLIENT_H_
#define MEDIA_BASE_MEDIA_CLIENT_H_

#include "media/base/video_codecs.h"

namespace media {

class MediaClient {
 public:
  virtual ~MediaClient() = default;
  virtual bool IsDecoderSupportedVideoType(const VideoType& type) = 0;
};

// Null clears it.
void SetMediaClient(MediaClient* client);
MediaClient* GetMediaClient();

}  // namespace media

#endif  // MEDIA_BASE_MEDIA_CLIENT_H_
