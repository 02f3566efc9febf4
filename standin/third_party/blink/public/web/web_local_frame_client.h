// The embedder's side of a frame: told what the engine does to it.
#ifndef THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_LOCAL_FRAME_CLIENT_H_
#define THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_LOCAL_FRAME_CLIENT_H_

#include <stdint.h>

#include "v8/include/v8.h"

namespace blink {

class WebLocalFrameClient {
 public:
  virtual ~WebLocalFrameClient() = default;

  // A script context of the current document was made in `world_id`; the
  // main world's at commit, an isolated world's before its first script.
  virtual void DidCreateScriptContext(v8::Local<v8::Context> context,
                                      int32_t world_id) {}
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_LOCAL_FRAME_CLIENT_H_
