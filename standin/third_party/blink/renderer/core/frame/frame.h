// A frame of a page as the loader sees it: its parent (none for the main
// frame) and the security origin of its current document. A navigation
// gives the frame a new origin object.
//
//   blink::Frame top(nullptr, blink::SecurityOrigin::Create(top_origin));
//   blink::Frame child(&top, blink::SecurityOrigin::Create(child_origin));
//   child.Top();  // &top
//
// Threading: the frame's document thread. A parent outlives its children.
#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_FRAME_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_FRAME_H_

#include <utility>

#include "base/memory/ref_counted.h"
#include "url/origin.h"

namespace blink {

// A document's origin, shared by reference: two reads of one document give
// the same object.
class SecurityOrigin : public base::RefCountedThreadSafe<SecurityOrigin> {
 public:
  static scoped_refptr<const SecurityOrigin> Create(const url::Origin& origin) {
    return base::WrapRefCounted(new SecurityOrigin(origin));
  }
  SecurityOrigin(const SecurityOrigin&) = delete;
  SecurityOrigin& operator=(const SecurityOrigin&) = delete;

  const url::Origin& ToUrlOrigin() const { return origin_; }

 private:
  friend class base::RefCountedThreadSafe<SecurityOrigin>;
  explicit SecurityOrigin(const url::Origin& origin) : origin_(origin) {}
  ~SecurityOrigin() = default;

  const url::Origin origin_;
};

class Frame {
 public:
  // `parent` (null for the main frame) must outlive the frame.
  Frame(Frame* parent, scoped_refptr<const SecurityOrigin> origin)
      : parent_(parent), origin_(std::move(origin)) {}
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  Frame* Parent() const { return parent_; }
  Frame* Top() {
    Frame* frame = this;
    while (frame->parent_) {
      frame = frame->parent_;
    }
    return frame;
  }
  bool IsMainFrame() const { return !parent_; }
  const SecurityOrigin* GetSecurityOrigin() const { return origin_.get(); }
  void SetSecurityOrigin(scoped_refptr<const SecurityOrigin> origin) {
    origin_ = std::move(origin);
  }

 private:
  Frame* const parent_;
  scoped_refptr<const SecurityOrigin> origin_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_FRAME_H_
