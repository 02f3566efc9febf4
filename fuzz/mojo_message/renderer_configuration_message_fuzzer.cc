// The first byte picks the ordinal; the rest is the parameter block.

#include <stddef.h>
#include <stdint.h>

#include <cstdlib>
#include <vector>

#include "components/pelva_renderer_configuration/common/pelva_renderer_configuration.mojom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  const uint32_t ordinal = data[0] % 4;
  std::vector<uint8_t> payload(data + 1, data + size);
  const mojo::Message message(ordinal, payload);
  auto settings = pelva::mojom::DeserializeApplySettings(message);
  if (!settings) {
    return 0;
  }
  if (ordinal != pelva::mojom::PelvaRendererConfiguration::kApplySettingsOrdinal) {
    std::abort();
  }
  // What was accepted encodes back to the same values.
  const mojo::Message again =
      pelva::mojom::SerializeApplySettings(settings->get());
  auto reread = pelva::mojom::DeserializeApplySettings(again);
  if (!reread || (*settings == nullptr) != (*reread == nullptr) ||
      (*settings && !(**settings == **reread))) {
    std::abort();
  }
  return 0;
}
