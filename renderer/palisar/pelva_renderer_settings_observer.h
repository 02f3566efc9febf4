// The renderer's half of "pelva.mojom.PelvaRendererConfiguration": the
// process-wide RendererSettings that the browser overwrites with each
// message, and the render-thread observer that receives those messages.
// Until the first message de-AMP reads on and Widevine off.
//
//   PelvaRendererSettingsObserver observer;
//   observer.RegisterMojoInterfaces(&registry);
//   PelvaRendererConfiguration::GetSettings().de_amp_enabled;
//
// Threading: the renderer's main thread; the record's creation is a
// thread-safe one-time initialisation, its reads and writes are not locked.

#ifndef RENDERER_PALISAR_PELVA_RENDERER_SETTINGS_OBSERVER_H_
#define RENDERER_PALISAR_PELVA_RENDERER_SETTINGS_OBSERVER_H_

#include <memory>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "components/pelva_renderer_configuration/common/pelva_renderer_configuration.mojom.h"
#include "content/public/renderer/render_thread_observer.h"
#include "mojo/public/cpp/bindings/associated_receiver.h"
#include "mojo/public/cpp/bindings/scoped_interface_endpoint_handle.h"

namespace blink {
class AssociatedInterfaceRegistry;
}

struct RendererSettings {
  bool de_amp_enabled = true;
  bool widevine_enabled = false;
};

class PelvaRendererConfiguration {
 public:
  PelvaRendererConfiguration() = delete;

  // The process's record, created with the initial values on first use.
  static RendererSettings& GetSettings();
  static void ResetSettingsForTesting();
};

class PelvaRendererSettingsObserver
    : public content::RenderThreadObserver,
      public pelva::mojom::PelvaRendererConfiguration {
 public:
  PelvaRendererSettingsObserver();
  PelvaRendererSettingsObserver(const PelvaRendererSettingsObserver&) = delete;
  PelvaRendererSettingsObserver& operator=(
      const PelvaRendererSettingsObserver&) = delete;
  ~PelvaRendererSettingsObserver() override;

  // content::RenderThreadObserver: binds every endpoint asked for under the
  // interface's name, for as long as this observer lives.
  void RegisterMojoInterfaces(
      blink::AssociatedInterfaceRegistry* registry) override;
  void UnregisterMojoInterfaces(
      blink::AssociatedInterfaceRegistry* registry) override;

  // pelva::mojom::PelvaRendererConfiguration: an absent record changes
  // nothing.
  void ApplySettings(pelva::mojom::RendererSettingsPtr settings) override;

 private:
  void BindConfiguration(mojo::ScopedInterfaceEndpointHandle handle);

  std::vector<std::unique_ptr<
      mojo::AssociatedReceiver<pelva::mojom::PelvaRendererConfiguration>>>
      receivers_;
  base::WeakPtrFactory<PelvaRendererSettingsObserver> weak_factory_{this};
};

#endif  // RENDERER_PALISAR_PELVA_RENDERER_SETTINGS_OBSERVER_H_
