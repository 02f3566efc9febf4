/*
 * Receives settings messages in the renderer and keeps the latest values for the whole process.
 * RegisterMojoInterfaces adds a binder to the channel, each request through it creates a receiver
 * that calls ApplySettings, and that overwrites the one static record which GetDynamicParams
 * reads.
 */
#include "components/pelva_renderer_configuration/renderer/pelva_render_thread_observer.h"

#include <utility>

#include "base/functional/bind.h"
#include "ipc/ipc_channel_proxy.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"

namespace {

// A function-local static, made on first use and shared by all observers, so the settings can be
// read without an observer and outlast any of them.
pelva::mojom::RendererSettings& DynamicParams() {
  static pelva::mojom::RendererSettings params{.de_amp = true,
                                               .widevine = false};
  return params;
}

}  // namespace

PelvaRenderThreadObserver::PelvaRenderThreadObserver() = default;

PelvaRenderThreadObserver::~PelvaRenderThreadObserver() = default;

// static
const pelva::mojom::RendererSettings&
PelvaRenderThreadObserver::GetDynamicParams() {
  return DynamicParams();
}

// static
void PelvaRenderThreadObserver::ResetDynamicParamsForTesting() {
  DynamicParams() = {.de_amp = true, .widevine = false};
}

void PelvaRenderThreadObserver::RegisterMojoInterfaces(
    IPC::ChannelProxy* channel) {
  channel->AddAssociatedInterfaceBinder(
      pelva::mojom::PelvaRendererConfiguration::Name_,
      base::BindRepeating(
          [](PelvaRenderThreadObserver* self,
             mojo::internal::PipeEndpoint endpoint) {
            // Each request adds a receiver instead of replacing the last, so earlier connections
            // stay bound. They live as long as the observer they call.
            self->receivers_.push_back(
                std::make_unique<mojo::AssociatedReceiver<
                    pelva::mojom::PelvaRendererConfiguration>>(
                    self, mojo::PendingAssociatedReceiver<
                              pelva::mojom::PelvaRendererConfiguration>(
                              std::move(endpoint))));
          },
          base::Unretained(this)));
}

void PelvaRenderThreadObserver::ApplySettings(
    pelva::mojom::RendererSettingsPtr settings) {
  if (settings) {
    // Copies both fields, so a reference obtained earlier from GetDynamicParams shows the new
    // values.
    DynamicParams() = *settings;
  }
}
