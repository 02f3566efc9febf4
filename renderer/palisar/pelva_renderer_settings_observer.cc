/*
 * Keeps one settings record for the process and lets browser messages overwrite it. Registration
 * puts a binder in the registry; each endpoint that arrives gets its own receiver, and they all
 * dispatch to this one observer, so the last message wins whichever connection carried it.
 */
#include "renderer/palisar/pelva_renderer_settings_observer.h"

#include <utility>

#include "base/functional/bind.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_registry.h"

// static
RendererSettings& PelvaRendererConfiguration::GetSettings() {
  static RendererSettings settings;
  return settings;
}

// static
void PelvaRendererConfiguration::ResetSettingsForTesting() {
  // Assigns into the existing record, so references taken earlier stay valid and see the initial
  // values.
  GetSettings() = RendererSettings();
}

PelvaRendererSettingsObserver::PelvaRendererSettingsObserver() = default;

PelvaRendererSettingsObserver::~PelvaRendererSettingsObserver() = default;

void PelvaRendererSettingsObserver::RegisterMojoInterfaces(
    blink::AssociatedInterfaceRegistry* registry) {
  // The weak pointer makes a request that arrives after the observer's destruction do nothing.
  registry->AddInterface(
      pelva::mojom::PelvaRendererConfiguration::Name_,
      base::BindRepeating(&PelvaRendererSettingsObserver::BindConfiguration,
                          weak_factory_.GetWeakPtr()));
}

void PelvaRendererSettingsObserver::UnregisterMojoInterfaces(
    blink::AssociatedInterfaceRegistry* registry) {
  registry->RemoveInterface(pelva::mojom::PelvaRendererConfiguration::Name_);
}

void PelvaRendererSettingsObserver::ApplySettings(
    pelva::mojom::RendererSettingsPtr settings) {
  if (!settings) {
    return;
  }
  // The injected base name would shadow the record holder here.
  RendererSettings& current = ::PelvaRendererConfiguration::GetSettings();
  current.de_amp_enabled = settings->de_amp;
  current.widevine_enabled = settings->widevine;
}

void PelvaRendererSettingsObserver::BindConfiguration(
    mojo::ScopedInterfaceEndpointHandle handle) {
  // Passing a raw `this` works because the observer owns the receivers, which go away with it.
  receivers_.push_back(std::make_unique<mojo::AssociatedReceiver<
                           pelva::mojom::PelvaRendererConfiguration>>(
      this,
      mojo::PendingAssociatedReceiver<pelva::mojom::PelvaRendererConfiguration>(
          std::move(handle))));
}
