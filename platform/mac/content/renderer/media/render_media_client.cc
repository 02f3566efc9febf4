/*
 * Counts each query before deciding, so withheld codecs count too, and leaves other codecs to the
 * default check.
 */
#include "platform/mac/content/renderer/media/render_media_client.h"

#include "platform/mac/media/base/supported_types.h"

namespace content {

bool RenderMediaClient::IsDecoderSupportedVideoType(
    const media::VideoType& type) {
  ++queries_;
  if (media::IsCodecWithheldFromPages(type.codec)) {
    return false;
  }
  return media::IsDefaultDecoderSupportedVideoType(type);
}

}  // namespace content
