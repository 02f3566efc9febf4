/*
 * Drives the observer through an interface registry and Mojo endpoints, then reads the
 * process-wide record. Each connection is a remote whose endpoint is offered to the registry under
 * the interface's name. In this namespace the plain names mean the Mojo types, and a leading ::
 * selects the renderer's own.
 */
#include "renderer/palisar/pelva_renderer_settings_observer.h"

#include <memory>

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_registry.h"

namespace {

using pelva::mojom::PelvaRendererConfiguration;
using pelva::mojom::RendererSettings;

class PelvaRendererSettingsObserverTest : public testing::Test {
 protected:
  void SetUp() override {
    ::PelvaRendererConfiguration::ResetSettingsForTesting();
  }
  void TearDown() override {
    ::PelvaRendererConfiguration::ResetSettingsForTesting();
  }

  // A new connection from the browser; unbound when the registry has no
  // binder for the name.
  mojo::AssociatedRemote<PelvaRendererConfiguration> Connect() {
    mojo::AssociatedRemote<PelvaRendererConfiguration> remote;
    // The registry goes by name and untyped handle, so the typed receiver is reduced to its
    // endpoint.
    mojo::ScopedInterfaceEndpointHandle handle =
        remote.BindNewEndpointAndPassReceiver().PassEndpoint();
    registry_.TryBindInterface(PelvaRendererConfiguration::Name_, &handle);
    return remote;
  }

  // Declared first and so destroyed last: the registry goes away while tasks can still be posted.
  base::test::TaskEnvironment task_environment_;
  blink::AssociatedInterfaceRegistry registry_;
};

TEST_F(PelvaRendererSettingsObserverTest,
       BeforeAnyMessageDeAmpIsOnWidevineOff) {
  EXPECT_TRUE(::PelvaRendererConfiguration::GetSettings().de_amp_enabled);
  EXPECT_FALSE(::PelvaRendererConfiguration::GetSettings().widevine_enabled);
}

TEST_F(PelvaRendererSettingsObserverTest, EachMessageReplacesBothValues) {
  PelvaRendererSettingsObserver observer;
  observer.RegisterMojoInterfaces(&registry_);
  // Two browser endpoints (a regular and an off-the-record profile's).
  mojo::AssociatedRemote<PelvaRendererConfiguration> first = Connect();
  mojo::AssociatedRemote<PelvaRendererConfiguration> second = Connect();

  struct Step {
    mojo::AssociatedRemote<PelvaRendererConfiguration>* remote;
    std::unique_ptr<RendererSettings> settings;  // null: absent
    bool de_amp_enabled;
    bool widevine_enabled;
  };
  // Written as (de-AMP, Widevine), the record goes from (on, off) to (off, on), stays there for
  // the absent record, then becomes (on, off) and finally (off, off). Alternating the remotes
  // shows that both connections write the same record.
  Step steps[] = {
      {&first,
       std::make_unique<RendererSettings>(RendererSettings{false, true}), false,
       true},
      {&second, nullptr, false, true},
      {&second,
       std::make_unique<RendererSettings>(RendererSettings{true, false}), true,
       false},
      {&first,
       std::make_unique<RendererSettings>(RendererSettings{false, false}),
       false, false},
  };
  int index = 0;
  for (Step& step : steps) {
    (*step.remote)->ApplySettings(std::move(step.settings));
    // Messages arrive as tasks; without running them the record would still hold the previous
    // step's values.
    base::RunLoop().RunUntilIdle();
    const ::RendererSettings& now = ::PelvaRendererConfiguration::GetSettings();
    EXPECT_EQ(now.de_amp_enabled, step.de_amp_enabled) << "step " << index;
    EXPECT_EQ(now.widevine_enabled, step.widevine_enabled) << "step " << index;
    ++index;
  }
}

TEST_F(PelvaRendererSettingsObserverTest, UnregisteredObserverTakesNoEndpoint) {
  PelvaRendererSettingsObserver observer;
  // Registers first, so that the refusal below shows a removal and not a name that was never
  // added.
  observer.RegisterMojoInterfaces(&registry_);
  observer.UnregisterMojoInterfaces(&registry_);
  mojo::ScopedInterfaceEndpointHandle handle;
  EXPECT_FALSE(
      registry_.TryBindInterface(PelvaRendererConfiguration::Name_, &handle));
}

}  // namespace
