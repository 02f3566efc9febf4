// The renderer process's main thread: its observers and the interfaces the
// browser reaches over the process's channel (associated interfaces, bound
// by name). One exists while a renderer runs; making it starts the
// embedder's client (runtime features first, then RenderThreadStarted).
//
//   content::RenderThread thread(&client);
//   content::RenderThread::Get()->AddObserver(observer);
//   thread.GetAssociatedInterfaceRegistry()->TryBindInterface(name, &end);
//
// Threading: the thread it is made on; observers outlive their membership.

#ifndef STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_THREAD_H_
#define STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_THREAD_H_

#include "base/memory/raw_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "base/observer_list.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_registry.h"
#include "third_party/blink/public/common/thread_safe_browser_interface_broker_proxy.h"

namespace content {

class ContentRendererClient;
class RenderThreadObserver;

class RenderThread {
 public:
  // Null when no renderer runs.
  static RenderThread* Get();

  // REQUIRES: no other render thread; `client` outlives the thread.
  explicit RenderThread(ContentRendererClient* client);
  RenderThread(const RenderThread&) = delete;
  RenderThread& operator=(const RenderThread&) = delete;
  ~RenderThread();

  ContentRendererClient* client() const { return client_; }

  // Registers the observer's interfaces too.
  void AddObserver(RenderThreadObserver* observer);
  void RemoveObserver(RenderThreadObserver* observer);

  blink::AssociatedInterfaceRegistry* GetAssociatedInterfaceRegistry() {
    return &associated_interfaces_;
  }

  // The process's broker of browser interfaces, for any of its threads;
  // there before the client hears RenderThreadStarted.
  const scoped_refptr<blink::ThreadSafeBrowserInterfaceBrokerProxy>&
  GetBrowserInterfaceBroker() const {
    return browser_interface_broker_;
  }

 private:
  const raw_ptr<ContentRendererClient> client_;
  base::ObserverList<RenderThreadObserver>::Unchecked observers_;
  blink::AssociatedInterfaceRegistry associated_interfaces_;
  const scoped_refptr<blink::ThreadSafeBrowserInterfaceBrokerProxy>
      browser_interface_broker_ =
          base::MakeRefCounted<blink::ThreadSafeBrowserInterfaceBrokerProxy>();
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_THREAD_H_
