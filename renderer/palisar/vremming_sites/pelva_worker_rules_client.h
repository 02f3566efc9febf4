// The content-settings client of a worker that holds a copy of its
// renderer's rules: each level is computed from the copy for the worker's
// origin (balanced while it has none).
//
//   blink::WorkerGlobalScope scope(url, origin,
//       std::make_unique<PelvaWorkerRulesClient>(origin, std::move(rules)));
//
// Threading: the worker's thread.

#ifndef RENDERER_PALISAR_VREMMING_SITES_PELVA_WORKER_RULES_CLIENT_H_
#define RENDERER_PALISAR_VREMMING_SITES_PELVA_WORKER_RULES_CLIENT_H_

#include <optional>

#include "components/pelva_palisar/core/common/pelva_palisar_rules.h"
#include "third_party/blink/public/platform/web_content_settings_client.h"
#include "url/origin.h"

namespace pelva_palisar {

class PelvaWorkerRulesClient : public blink::WebContentSettingsClient {
 public:
  PelvaWorkerRulesClient(const url::Origin& origin,
                         std::optional<VremmingRules> rules);
  ~PelvaWorkerRulesClient() override;

  blink::WebVremmingLevel GetPelvaVremmingLevel(
      ContentSettingsType type) override;

 private:
  const url::Origin origin_;
  const std::optional<VremmingRules> rules_;
};

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_SITES_PELVA_WORKER_RULES_CLIENT_H_
