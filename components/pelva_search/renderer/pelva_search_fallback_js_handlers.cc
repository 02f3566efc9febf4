/*
 * Keeps a handler for each service worker context whose scope is on the search hosts, in a list
 * private to the worker's thread. The first context added on a thread creates the list, which
 * watches for the thread's stop and then deletes itself with its handlers. The holder itself
 * stores only the broker, which worker threads read as they add contexts.
 */
#include "components/pelva_search/renderer/pelva_search_fallback_js_handlers.h"

#include <memory>
#include <utility>
#include <vector>

#include "components/pelva_search/common/pelva_search_utils.h"
#include "components/pelva_search/renderer/pelva_search_fallback_js_handler.h"
#include "content/public/renderer/worker_thread.h"
#include "url/gurl.h"

namespace pelva_search {

namespace {

// The handlers of one worker thread, in order of creation; from the first
// one added until the thread stops.
class HandlerList : public content::WorkerThread::Observer {
 public:
  HandlerList() { content::WorkerThread::AddObserver(this); }
  HandlerList(const HandlerList&) = delete;
  HandlerList& operator=(const HandlerList&) = delete;
  ~HandlerList() override = default;

  std::vector<std::unique_ptr<PelvaSearchFallbackJSHandler>>& handlers() {
    return handlers_;
  }

  // content::WorkerThread::Observer:
  void WillStopCurrentWorkerThread() override;

 private:
  std::vector<std::unique_ptr<PelvaSearchFallbackJSHandler>> handlers_;
};

// Owned by the list itself, which clears this pointer before it goes; null until a context is
// added on the thread.
thread_local HandlerList* g_handler_list = nullptr;

void HandlerList::WillStopCurrentWorkerThread() {
  // The contexts go with the thread: let go of them before the handlers.
  for (auto& handler : handlers_) {
    handler->ResetContext();
  }
  content::WorkerThread::RemoveObserver(this);
  // Cleared before the delete, so that RemoveForContext on this thread finds no list instead of a
  // dead one.
  g_handler_list = nullptr;
  // Destroys the handlers on their own thread, closing their connections; no member may be used
  // after it.
  delete this;
}

}  // namespace

PelvaSearchFallbackJSHandlers::PelvaSearchFallbackJSHandlers() = default;
PelvaSearchFallbackJSHandlers::~PelvaSearchFallbackJSHandlers() = default;

void PelvaSearchFallbackJSHandlers::SetBrowserInterfaceBroker(
    blink::ThreadSafeBrowserInterfaceBrokerProxy* broker) {
  broker_ = broker;
}

void PelvaSearchFallbackJSHandlers::AddForContext(
    v8::Local<v8::Context> context,
    const GURL& service_worker_scope) {
  // RemoveForContext makes the same test, so both need the same scope for a context.
  if (!IsAllowedSearchHost(service_worker_scope)) {
    return;
  }
  // The broker is read once here; a handler made before it is set keeps null.
  auto handler =
      std::make_unique<PelvaSearchFallbackJSHandler>(context, broker_.load());
  handler->AddJavaScriptObject(context);
  if (!g_handler_list) {
    g_handler_list = new HandlerList();
  }
  g_handler_list->handlers().push_back(std::move(handler));
}

void PelvaSearchFallbackJSHandlers::RemoveForContext(
    v8::Local<v8::Context> context,
    const GURL& service_worker_scope) {
  if (!IsAllowedSearchHost(service_worker_scope) || !g_handler_list) {
    return;
  }
  // Destroying a handler closes its connection and makes its installed function give undefined,
  // even if the context lives on.
  std::erase_if(
      g_handler_list->handlers(),
      [context](const std::unique_ptr<PelvaSearchFallbackJSHandler>& handler) {
        return handler->context() == context;
      });
}

}  // namespace pelva_search
