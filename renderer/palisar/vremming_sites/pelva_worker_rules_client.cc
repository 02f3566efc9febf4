/*
 * Answers a worker's level requests by running GetVremmingLevel over the client's own copy of the
 * rules, or over a null pointer if it was given none, then converting the result for the engine.
 */
#include "renderer/palisar/vremming_sites/pelva_worker_rules_client.h"

#include <utility>

#include "renderer/palisar/vremming_sites/pelva_vremming_session.h"

namespace pelva_palisar {

PelvaWorkerRulesClient::PelvaWorkerRulesClient(
    const url::Origin& origin,
    std::optional<VremmingRules> rules)
    : origin_(origin), rules_(std::move(rules)) {}

PelvaWorkerRulesClient::~PelvaWorkerRulesClient() = default;

blink::WebVremmingLevel PelvaWorkerRulesClient::GetPelvaVremmingLevel(
    ContentSettingsType type) {
  return ToWebVremmingLevel(
      GetVremmingLevel(rules_ ? &*rules_ : nullptr, origin_, type));
}

}  // namespace pelva_palisar
