#include "components/pelva_search/renderer/pelva_search_default_js_handler.h"

#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "components/pelva_search/renderer/internal/pelva_js_object.h"
#include "content/public/renderer/render_frame.h"
#include "third_party/blink/public/mojom/devtools/console_message.mojom.h"
#include "third_party/blink/public/web/web_local_frame.h"

namespace pelva_search {

namespace {

constexpr char kGestureWarning[] =
    "setIsDefaultSearchProvider: API can only be initiated by a user gesture.";

}  // namespace

PelvaSearchDefaultJSHandler::PelvaSearchDefaultJSHandler(
    content::RenderFrame* render_frame)
    : render_frame_(render_frame) {}

PelvaSearchDefaultJSHandler::~PelvaSearchDefaultJSHandler() = default;

bool PelvaSearchDefaultJSHandler::EnsureConnected() {
  if (!remote_.is_bound()) {
    render_frame_->GetBrowserInterfaceBroker().GetInterface(
        remote_.BindNewPipeAndPassReceiver());
  }
  return remote_.is_bound();
}

void PelvaSearchDefaultJSHandler::ResetRemote(
    content::RenderFrame* render_frame) {
  render_frame_ = render_frame;
  // The old host answered for the page before; this one takes the new
  // page's host when it is bound.
  remote_.reset();
  EnsureConnected();
}

void PelvaSearchDefaultJSHandler::AddJavaScriptObjectToFrame(
    v8::Local<v8::Context> context) {
  if (context.IsEmpty()) {
    return;
  }
  // The functions may outlive the handler (the context keeps them): bound
  // weakly, they do nothing then.
  const base::WeakPtr<PelvaSearchDefaultJSHandler> handler =
      weak_factory_.GetWeakPtr();
  internal::SetPelvaFunction(
      context, "getCanSetDefaultSearchProvider",
      base::BindRepeating(
          [](base::WeakPtr<PelvaSearchDefaultJSHandler> handler,
             const std::vector<v8::Value>& /*arguments*/) {
            return handler ? handler->GetCanSetDefaultSearchProvider()
                           : v8::Value::Undefined();
          },
          handler));
  internal::SetPelvaFunction(
      context, "setIsDefaultSearchProvider",
      base::BindRepeating(
          [](base::WeakPtr<PelvaSearchDefaultJSHandler> handler,
             const std::vector<v8::Value>& /*arguments*/) {
            if (handler) {
              handler->SetIsDefaultSearchProvider();
            }
            return v8::Value::Undefined();
          },
          handler));
}

v8::Value PelvaSearchDefaultJSHandler::GetCanSetDefaultSearchProvider() {
  if (!EnsureConnected()) {
    return v8::Value::Undefined();
  }
  // The page's script runs in its main world.
  scoped_refptr<v8::Promise::Resolver> resolver = v8::Promise::Resolver::New(
      render_frame_->GetWebFrame()->MainWorldScriptContext());
  if (!resolver) {
    return v8::Value::Undefined();
  }
  v8::Value promise = resolver->GetPromise();
  // The resolver keeps its promise until the reply; the stand-in engine
  // settles it without entering a context, so no context is kept.
  remote_->GetCanSetDefaultSearchProvider(base::BindOnce(
      &PelvaSearchDefaultJSHandler::OnCanSetDefaultSearchProvider,
      weak_factory_.GetWeakPtr(), std::move(resolver)));
  return promise;
}

void PelvaSearchDefaultJSHandler::OnCanSetDefaultSearchProvider(
    scoped_refptr<v8::Promise::Resolver> resolver,
    bool can_set) {
  resolver->Resolve(v8::Local<v8::Context>(), v8::Value::Boolean(can_set));
}

void PelvaSearchDefaultJSHandler::SetIsDefaultSearchProvider() {
  if (!EnsureConnected()) {
    return;
  }
  // Looking does not consume the activation.
  if (render_frame_->GetWebFrame()->HasTransientUserActivation()) {
    remote_->SetIsDefaultSearchProvider();
    return;
  }
  render_frame_->AddMessageToConsole(
      blink::mojom::ConsoleMessageLevel::kWarning, kGestureWarning);
}

}  // namespace pelva_search
