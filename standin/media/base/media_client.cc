/*
 * Holds the registered client as a bare atomic pointer: storing a new one replaces the old without
 * deleting it.
 */
#include "media/base/media_client.h"

#include <atomic>

namespace media {
namespace {
std::atomic<MediaClient*> g_media_client{nullptr};
}  // namespace

void SetMediaClient(MediaClient* client) {
  g_media_client.store(client);
}

MediaClient* GetMediaClient() {
  return g_media_client.load();
}

}  // namespace media
