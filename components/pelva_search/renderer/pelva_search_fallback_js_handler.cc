/*
 * Gives a worker's script a function that converts six arguments, sends them to the browser and
 * returns a promise of the reply. The installed function reaches the handler through a weak
 * pointer; the handler opens its pipe on the first call whose arguments convert and keeps it for
 * later ones. The promise's resolver travels with the reply callback, which settles it in the
 * context given at construction.
 */
#include "components/pelva_search/renderer/pelva_search_fallback_js_handler.h"

#include <stdint.h>

#include <utility>

#include "base/functional/bind.h"
#include "components/pelva_search/renderer/internal/pelva_js_object.h"
#include "gin/arguments.h"
#include "third_party/blink/public/common/thread_safe_browser_interface_broker_proxy.h"
#include "v8/include/v8-isolate.h"

namespace pelva_search {

// Takes the calling thread's isolate, so it must be made on the worker's thread.
PelvaSearchFallbackJSHandler::PelvaSearchFallbackJSHandler(
    v8::Local<v8::Context> context,
    blink::ThreadSafeBrowserInterfaceBrokerProxy* broker)
    : broker_(broker), context_(context), isolate_(v8::Isolate::GetCurrent()) {}

PelvaSearchFallbackJSHandler::~PelvaSearchFallbackJSHandler() = default;

void PelvaSearchFallbackJSHandler::AddJavaScriptObject(
    v8::Local<v8::Context> context) {
  if (context.IsEmpty()) {
    return;
  }
  // The script may keep the function longer than the handler lives; the weak pointer then turns
  // its calls into undefined.
  internal::SetPelvaFunction(
      context, "fetchBackupResults",
      base::BindRepeating(
          [](base::WeakPtr<PelvaSearchFallbackJSHandler> handler,
             const std::vector<v8::Value>& arguments) {
            return handler ? handler->FetchBackupResults(arguments)
                           : v8::Value::Undefined();
          },
          weak_factory_.GetWeakPtr()));
}

bool PelvaSearchFallbackJSHandler::EnsureConnected() {
  // A null broker leaves the remote unbound, which callers see as false.
  if (!remote_.is_bound() && broker_) {
    broker_->GetInterface(remote_.BindNewPipeAndPassReceiver());
  }
  return remote_.is_bound();
}

v8::Value PelvaSearchFallbackJSHandler::FetchBackupResults(
    const std::vector<v8::Value>& arguments) {
  // Every argument converts before anything is sent; the first failure is
  // the page's TypeError.
  gin::Arguments args(isolate_, arguments);
  std::string query;
  std::string language;
  std::string country;
  std::string geo;
  bool safe_search = false;
  int32_t page_index = 0;
  // The chain stops at the first failure, so ThrowError reports that argument: 1.5 as the page
  // index fails at index 5.
  if (!args.GetNext(&query) || !args.GetNext(&language) ||
      !args.GetNext(&country) || !args.GetNext(&geo) ||
      !args.GetNext(&safe_search) || !args.GetNext(&page_index)) {
    args.ThrowError();
    return v8::Value::Undefined();
  }
  if (!EnsureConnected()) {
    return v8::Value::Undefined();
  }
  scoped_refptr<v8::Promise::Resolver> resolver =
      v8::Promise::Resolver::New(context_);
  // Checked before the send, so no fetch starts without a promise to carry its result.
  if (!resolver) {
    return v8::Value::Undefined();
  }
  // Taken now because the resolver is moved into the callback below.
  v8::Value promise = resolver->GetPromise();
  // If the handler goes before the reply, the weak pointer drops it and the promise stays pending.
  remote_->FetchBackupResults(
      query, language, country, geo, safe_search, page_index,
      base::BindOnce(&PelvaSearchFallbackJSHandler::OnFetchBackupResults,
                     weak_factory_.GetWeakPtr(), std::move(resolver)));
  return promise;
}

void PelvaSearchFallbackJSHandler::OnFetchBackupResults(
    scoped_refptr<v8::Promise::Resolver> resolver,
    const std::string& response) {
  resolver->Resolve(context_, v8::Value::String(response));
}

}  // namespace pelva_search
