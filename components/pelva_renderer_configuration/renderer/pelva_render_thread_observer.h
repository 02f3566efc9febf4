// The renderer's receiver of "pelva.mojom.PelvaRendererConfiguration": it
// keeps the process-wide settings that each message overwrites. Before the
// first message de-AMP reads on and Widevine off; an absent record changes
// nothing.
//
//   PelvaRenderThreadObserver observer;
//   observer.RegisterMojoInterfaces(channel);
//   PelvaRenderThreadObserver::GetDynamicParams().de_amp;
//
// Threading: the renderer's main thread.

#ifndef COMPONENTS_PELVA_RENDERER_CONFIGURATION_RENDERER_PELVA_RENDER_THREAD_OBSERVER_H_
#define COMPONENTS_PELVA_RENDERER_CONFIGURATION_RENDERER_PELVA_RENDER_THREAD_OBSERVER_H_

#include <memory>
#include <vector>

#include "components/pelva_renderer_configuration/common/pelva_renderer_configuration.mojom.h"
#include "mojo/public/cpp/bindings/associated_receiver.h"

namespace IPC {
class ChannelProxy;
}

class PelvaRenderThreadObserver
    : public pelva::mojom::PelvaRendererConfiguration {
 public:
  PelvaRenderThreadObserver();
  PelvaRenderThreadObserver(const PelvaRenderThreadObserver&) = delete;
  PelvaRenderThreadObserver& operator=(const PelvaRenderThreadObserver&) =
      delete;
  ~PelvaRenderThreadObserver() override;

  // The settings of the process.
  static const pelva::mojom::RendererSettings& GetDynamicParams();
  static void ResetDynamicParamsForTesting();

  // Takes the channel's requests for the interface. REQUIRES: `channel`
  // lives while this does.
  void RegisterMojoInterfaces(IPC::ChannelProxy* channel);

  // pelva::mojom::PelvaRendererConfiguration:
  void ApplySettings(pelva::mojom::RendererSettingsPtr settings) override;

 private:
  std::vector<std::unique_ptr<
      mojo::AssociatedReceiver<pelva::mojom::PelvaRendererConfiguration>>>
      receivers_;
};

#endif  // COMPONENTS_PELVA_RENDERER_CONFIGURATION_RENDERER_PELVA_RENDER_THREAD_OBSERVER_H_
