// The renderer's service-worker half of the search page API: a worker whose
// scope is on the search service's hosts gets "fetchBackupResults"
// (PelvaSearchFallbackJSHandler) in its script context. The renderer client
// calls AddForContext and RemoveForContext from its service-worker hooks on
// the worker's thread; each worker thread keeps its own list of handlers,
// which goes when the thread stops.
//
//   handlers.SetBrowserInterfaceBroker(broker);  // as the render thread starts
//   handlers.AddForContext(context, scope);      // on the worker's thread
//
// Lifetimes: the broker outlives the holder. Threading: the broker is set on
// the main thread before any worker starts; the rest runs on worker threads,
// each touching only its own list, so no list needs a lock.

#ifndef COMPONENTS_PELVA_SEARCH_RENDERER_PELVA_SEARCH_FALLBACK_JS_HANDLERS_H_
#define COMPONENTS_PELVA_SEARCH_RENDERER_PELVA_SEARCH_FALLBACK_JS_HANDLERS_H_

#include <atomic>

#include "v8/include/v8.h"

class GURL;

namespace blink {
class ThreadSafeBrowserInterfaceBrokerProxy;
}

namespace pelva_search {

class PelvaSearchFallbackJSHandlers {
 public:
  PelvaSearchFallbackJSHandlers();
  PelvaSearchFallbackJSHandlers(const PelvaSearchFallbackJSHandlers&) = delete;
  PelvaSearchFallbackJSHandlers& operator=(
      const PelvaSearchFallbackJSHandlers&) = delete;
  ~PelvaSearchFallbackJSHandlers();

  void SetBrowserInterfaceBroker(
      blink::ThreadSafeBrowserInterfaceBrokerProxy* broker);

  // A service worker's script is about to run in `context`: for a scope on
  // the search service's hosts, installs the function and keeps its handler
  // in the thread's list. REQUIRES: on a worker thread.
  void AddForContext(v8::Local<v8::Context> context,
                     const GURL& service_worker_scope);
  // `context` is about to go: drops its handlers, keeping the others in
  // order. REQUIRES: on a worker thread.
  void RemoveForContext(v8::Local<v8::Context> context,
                        const GURL& service_worker_scope);

 private:
  std::atomic<blink::ThreadSafeBrowserInterfaceBrokerProxy*> broker_{nullptr};
};

}  // namespace pelva_search

#endif  // COMPONENTS_PELVA_SEARCH_RENDERER_PELVA_SEARCH_FALLBACK_JS_HANDLERS_H_
