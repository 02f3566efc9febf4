// The security origin of a frame's document, as the embedder reads it.
//
//   url::Origin origin(frame->GetSecurityOrigin());
//   frame->GetSecurityOrigin().CanAccess(frame->Top()->GetSecurityOrigin());
//
// Threading: any; a value.

#ifndef THIRD_PARTY_BLINK_PUBLIC_PLATFORM_WEB_SECURITY_ORIGIN_H_
#define THIRD_PARTY_BLINK_PUBLIC_PLATFORM_WEB_SECURITY_ORIGIN_H_

#include <utility>

#include "url/origin.h"

namespace blink {

class WebSecurityOrigin {
 public:
  WebSecurityOrigin() = default;
  explicit WebSecurityOrigin(url::Origin origin) : origin_(std::move(origin)) {}

  bool IsOpaque() const { return origin_.opaque(); }
  // Scripts of one may reach the other: the same origin (no document here
  // relaxes its domain).
  bool CanAccess(const WebSecurityOrigin& other) const {
    return origin_ == other.origin_;
  }

  operator url::Origin() const { return origin_; }

 private:
  url::Origin origin_;
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_PLATFORM_WEB_SECURITY_ORIGIN_H_
