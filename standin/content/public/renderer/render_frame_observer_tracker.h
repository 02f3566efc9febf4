// Maps each frame to its observer of type T, for the renderer process.
//
//   class MyObserver : public content::RenderFrameObserver,
//                      public content::RenderFrameObserverTracker<MyObserver>
//   ...
//   MyObserver::Get(render_frame);  // null when the frame has none
//
// Threading: the renderer's main thread.

#ifndef STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_FRAME_OBSERVER_TRACKER_H_
#define STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_FRAME_OBSERVER_TRACKER_H_

#include <map>

#include "base/no_destructor.h"

namespace content {

class RenderFrame;

template <class T>
class RenderFrameObserverTracker {
 public:
  static T* Get(const RenderFrame* render_frame) {
    auto it = Map().find(render_frame);
    return it == Map().end() ? nullptr : static_cast<T*>(it->second);
  }

  explicit RenderFrameObserverTracker(const RenderFrame* render_frame)
      : render_frame_(render_frame) {
    // Cast only when asked for: T is not made yet here.
    Map()[render_frame] = this;
  }
  RenderFrameObserverTracker(const RenderFrameObserverTracker&) = delete;
  RenderFrameObserverTracker& operator=(const RenderFrameObserverTracker&) =
      delete;
  ~RenderFrameObserverTracker() { Map().erase(render_frame_); }

 private:
  using TrackerMap =
      std::map<const RenderFrame*, RenderFrameObserverTracker<T>*>;
  static TrackerMap& Map() {
    static base::NoDestructor<TrackerMap> map;
    return *map;
  }

  const RenderFrame* const render_frame_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_FRAME_OBSERVER_TRACKER_H_
