// `navigator.mediaDevices`: the enumeration result as the page receives it.
// The platform's combined device list arrives from the test; the embedder
// may reorder it.
//
//   blink::MediaDevices devices(&window);
//   std::vector<blink::MediaDeviceInfo> listed = devices.DevicesEnumerated(
//       platform_list);
//
// Threading: the window's main thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_MEDIASTREAM_MEDIA_DEVICES_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_MEDIASTREAM_MEDIA_DEVICES_H_

#include <string>
#include <vector>

#include "base/memory/raw_ptr.h"

namespace blink {

class ExecutionContext;

struct MediaDeviceInfo {
  std::string device_id;
  std::string kind;  // "audioinput", "videoinput" or "audiooutput"
  std::string label;
  bool operator==(const MediaDeviceInfo&) const = default;
};

class MediaDevices {
 public:
  // `context` may be null; it outlives the object otherwise.
  explicit MediaDevices(ExecutionContext* context) : context_(context) {}

  // The list the `enumerateDevices()` promise resolves with, from the one
  // the platform built.
  std::vector<MediaDeviceInfo> DevicesEnumerated(
      std::vector<MediaDeviceInfo> devices) const;

 private:
  raw_ptr<ExecutionContext> context_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_MEDIASTREAM_MEDIA_DEVICES_H_
