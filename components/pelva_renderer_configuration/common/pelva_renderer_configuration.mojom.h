// The interface "pelva.mojom.PelvaRendererConfiguration", over which the
// browser pushes two settings to each renderer process, as the interface
// compiler would emit it. One method, ApplySettings (ordinal 0, no reply),
// whose message is:
//
//   offset  0  parameters: header {size 16, version 0}
//           8    pointer to the settings record (0 when absent)
//          16  settings:   header {size 16, version 0}
//          24    packed booleans: bit 0 de_amp, bit 1 widevine; 7 bytes pad
//
// The receiving side accepts only that ordinal and a block that validates;
// anything else closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PELVA_RENDERER_CONFIGURATION_COMMON_PELVA_RENDERER_CONFIGURATION_MOJOM_H_
#define COMPONENTS_PELVA_RENDERER_CONFIGURATION_COMMON_PELVA_RENDERER_CONFIGURATION_MOJOM_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <vector>

#include "mojo/public/cpp/bindings/message.h"

namespace pelva::mojom {

struct RendererSettings {
  bool de_amp = false;
  bool widevine = false;
  bool operator==(const RendererSettings&) const = default;
};
using RendererSettingsPtr = std::unique_ptr<RendererSettings>;

class PelvaRendererConfiguration {
 public:
  static constexpr char Name_[] = "pelva.mojom.PelvaRendererConfiguration";
  static constexpr uint32_t kApplySettingsOrdinal = 0;
  class Proxy_;
  class Stub_;

  virtual ~PelvaRendererConfiguration() = default;
  // `settings` may be null (absent).
  virtual void ApplySettings(RendererSettingsPtr settings) = 0;
};

class PelvaRendererConfiguration::Proxy_ : public PelvaRendererConfiguration {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void ApplySettings(RendererSettingsPtr settings) override;

 private:
  mojo::MessageReceiver* const sender_;
};

class PelvaRendererConfiguration::Stub_ {
 public:
  // False for a message of another ordinal or a malformed block.
  static bool Accept(PelvaRendererConfiguration* impl, mojo::Message* message);
};

// The message ApplySettings sends.
mojo::Message SerializeApplySettings(const RendererSettings* settings);
// Nullopt for a message the receiving side refuses; else the settings, null
// when absent.
std::optional<RendererSettingsPtr> DeserializeApplySettings(
    const mojo::Message& message);

}  // namespace pelva::mojom

#endif  // COMPONENTS_PELVA_RENDERER_CONFIGURATION_COMMON_PELVA_RENDERER_CONFIGURATION_MOJOM_H_
