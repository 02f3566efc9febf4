// Size figures of a built engine for measuring tools (adblock-bench). Not part
// of the C bridge the browser uses; the browser never needs them.
//
//   adblock::EngineStatistics s = adblock::GetEngineStatistics(engine);
//
// Reads the engine only; call it on the engine's sequence like any query.

#ifndef COMPONENTS_ADBLOCK_ENGINE_BRIDGE_ENGINE_STATISTICS_H_
#define COMPONENTS_ADBLOCK_ENGINE_BRIDGE_ENGINE_STATISTICS_H_

#include <cstddef>

#include "components/adblock_engine/adblock_engine.h"

namespace adblock {

struct EngineStatistics {
  // Bytes of the engine's rule storage buffer.
  size_t storage_bytes = 0;
  // Over all lists: network and cosmetic rules parsed, and lines that gave
  // no rule (comments, empty, unsupported or rejected lines).
  size_t network_rules = 0;
  size_t cosmetic_rules = 0;
  size_t lines_without_rule = 0;
};

// REQUIRES: `engine` is a live handle.
EngineStatistics GetEngineStatistics(const ::RuleEngine* engine);

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_BRIDGE_ENGINE_STATISTICS_H_
