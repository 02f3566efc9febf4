// The default-provider functions of a search page's main world:
// "getCanSetDefaultSearchProvider" (a promise of whether the page may make
// its engine the default) and "setIsDefaultSearchProvider" (asks for it,
// only under a user gesture), on the global `pelva`, over the browser's
// PelvaSearchDefault host of the frame.
//
//   handler.AddJavaScriptObjectToFrame(context);  // as the context is made
//   handler.ResetRemote(frame);  // a new document: a new browser host
//
// Lifetimes: the frame outlives the handler; the installed functions do
// nothing once the handler is gone. Threading: the renderer's main thread.

#ifndef COMPONENTS_PELVA_SEARCH_RENDERER_PELVA_SEARCH_DEFAULT_JS_HANDLER_H_
#define COMPONENTS_PELVA_SEARCH_RENDERER_PELVA_SEARCH_DEFAULT_JS_HANDLER_H_

#include "base/memory/raw_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "components/pelva_search/common/pelva_search_default.mojom.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "v8/include/v8-promise.h"
#include "v8/include/v8.h"

namespace content {
class RenderFrame;
}

namespace pelva_search {

class PelvaSearchDefaultJSHandler {
 public:
  // Connects at the first use.
  explicit PelvaSearchDefaultJSHandler(content::RenderFrame* render_frame);
  PelvaSearchDefaultJSHandler(const PelvaSearchDefaultJSHandler&) = delete;
  PelvaSearchDefaultJSHandler& operator=(const PelvaSearchDefaultJSHandler&) =
      delete;
  ~PelvaSearchDefaultJSHandler();

  // Whether the connection is there, making it through the frame's broker
  // when it is not.
  bool EnsureConnected();
  // Drops the connection (ending its browser host) and connects anew for
  // `render_frame`.
  void ResetRemote(content::RenderFrame* render_frame);
  // Installs both functions in `context`; nothing for an empty one.
  void AddJavaScriptObjectToFrame(v8::Local<v8::Context> context);

 private:
  v8::Value GetCanSetDefaultSearchProvider();
  void SetIsDefaultSearchProvider();
  void OnCanSetDefaultSearchProvider(
      scoped_refptr<v8::Promise::Resolver> resolver,
      bool can_set);

  raw_ptr<content::RenderFrame> render_frame_;
  mojo::Remote<mojom::PelvaSearchDefault> remote_;
  base::WeakPtrFactory<PelvaSearchDefaultJSHandler> weak_factory_{this};
};

}  // namespace pelva_search

#endif  // COMPONENTS_PELVA_SEARCH_RENDERER_PELVA_SEARCH_DEFAULT_JS_HANDLER_H_
