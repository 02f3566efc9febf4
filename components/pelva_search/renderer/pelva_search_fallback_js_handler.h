// "fetchBackupResults" of a search page's service worker: on the global
// `pelva` of the worker's script context, it has the browser fetch a
// result page of the fallback search service (PelvaSearchFallback) and
// gives a promise of its text.
//
//   auto handler = std::make_unique<PelvaSearchFallbackJSHandler>(
//       context, broker);
//   handler->AddJavaScriptObject(context);
//
// Lifetimes: the context and the broker outlive the handler, or the handler
// lets go of the context first (ResetContext); the installed function does
// nothing once the handler is gone. Threading: the worker's thread, where
// the connection is opened and its replies arrive.

#ifndef COMPONENTS_PELVA_SEARCH_RENDERER_PELVA_SEARCH_FALLBACK_JS_HANDLER_H_
#define COMPONENTS_PELVA_SEARCH_RENDERER_PELVA_SEARCH_FALLBACK_JS_HANDLER_H_

#include <string>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "components/pelva_search/common/pelva_search_fallback.mojom.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "v8/include/v8-promise.h"
#include "v8/include/v8.h"

namespace blink {
class ThreadSafeBrowserInterfaceBrokerProxy;
}

namespace v8 {
class Isolate;
}

namespace pelva_search {

class PelvaSearchFallbackJSHandler {
 public:
  // `broker` may be null: the function then gives undefined.
  PelvaSearchFallbackJSHandler(
      v8::Local<v8::Context> context,
      blink::ThreadSafeBrowserInterfaceBrokerProxy* broker);
  PelvaSearchFallbackJSHandler(const PelvaSearchFallbackJSHandler&) = delete;
  PelvaSearchFallbackJSHandler& operator=(const PelvaSearchFallbackJSHandler&) =
      delete;
  ~PelvaSearchFallbackJSHandler();

  v8::Local<v8::Context> context() const { return context_; }
  // Lets go of the context, which is about to go with its thread.
  void ResetContext() { context_ = v8::Local<v8::Context>(); }

  // Installs "fetchBackupResults" in `context`; nothing for an empty one.
  void AddJavaScriptObject(v8::Local<v8::Context> context);

 private:
  // query, language, country, geo (strings), safe search (truthiness),
  // page index (32-bit integer).
  v8::Value FetchBackupResults(const std::vector<v8::Value>& arguments);
  bool EnsureConnected();
  void OnFetchBackupResults(scoped_refptr<v8::Promise::Resolver> resolver,
                            const std::string& response);

  const raw_ptr<blink::ThreadSafeBrowserInterfaceBrokerProxy> broker_;
  mojo::Remote<mojom::PelvaSearchFallback> remote_;
  v8::Local<v8::Context> context_;
  const raw_ptr<v8::Isolate> isolate_;
  base::WeakPtrFactory<PelvaSearchFallbackJSHandler> weak_factory_{this};
};

}  // namespace pelva_search

#endif  // COMPONENTS_PELVA_SEARCH_RENDERER_PELVA_SEARCH_FALLBACK_JS_HANDLER_H_
