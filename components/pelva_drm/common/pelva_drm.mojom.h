// The interface "pelva_drm.mojom.PelvaDRM", an associated interface of a
// render frame over which the renderer tells the browser that a page asked
// for the Widevine key system, as the interface compiler would emit it. One
// method, NotifyWidevineRequest (no parameters, no reply), whose message is:
//
//   name    0x420B9F65
//   offset  0  parameters: header {size 8, version 0}
//
// The receiving side accepts only that name and a block that validates;
// anything else closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PELVA_DRM_COMMON_PELVA_DRM_MOJOM_H_
#define COMPONENTS_PELVA_DRM_COMMON_PELVA_DRM_MOJOM_H_

#include <stdint.h>

#include "mojo/public/cpp/bindings/message.h"

namespace pelva_drm::mojom {

class PelvaDRM {
 public:
  static constexpr char Name_[] = "pelva_drm.mojom.PelvaDRM";
  // The renderer's fixed name of the message, not a declaration index.
  static constexpr uint32_t kNotifyWidevineRequestName = 0x420B9F65;
  class Proxy_;
  class Stub_;

  virtual ~PelvaDRM() = default;
  virtual void NotifyWidevineRequest() = 0;
};

class PelvaDRM::Proxy_ : public PelvaDRM {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void NotifyWidevineRequest() override;

 private:
  mojo::MessageReceiver* const sender_;
};

class PelvaDRM::Stub_ {
 public:
  // False for a message of another name or a malformed block.
  static bool Accept(PelvaDRM* impl, mojo::Message* message);
};

// The message NotifyWidevineRequest sends.
mojo::Message SerializeNotifyWidevineRequest();
// Whether the receiving side takes `message`.
bool ValidateNotifyWidevineRequest(const mojo::Message& message);

}  // namespace pelva_drm::mojom

#endif  // COMPONENTS_PELVA_DRM_COMMON_PELVA_DRM_MOJOM_H_
