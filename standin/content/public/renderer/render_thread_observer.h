// Told of the render thread's life; registers the process-wide interfaces
// it serves when added to the thread.
#ifndef STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_THREAD_OBSERVER_H_
#define STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_THREAD_OBSERVER_H_

namespace blink {
class AssociatedInterfaceRegistry;
}

namespace content {

class RenderThreadObserver {
 public:
  virtual ~RenderThreadObserver() = default;

  // Called by RenderThread::AddObserver and RemoveObserver.
  virtual void RegisterMojoInterfaces(
      blink::AssociatedInterfaceRegistry* associated_interfaces) {}
  virtual void UnregisterMojoInterfaces(
      blink::AssociatedInterfaceRegistry* associated_interfaces) {}
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_THREAD_OBSERVER_H_
