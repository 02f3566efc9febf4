// Which named third party (an analytics service, an ad network, a CDN, known
// by its display name) serves a URL, for the entities the savings model
// knows. One per regular browser context, made by its factory; the entities
// list is read from the resource pack and parsed on the thread pool.
//
//   registry->InitializeDefault();  // the factory does this
//   ...once loaded:
//   registry->GetThirdParty("https://www.google-analytics.com/ga.js");
//       // "Google Analytics"
//
// Threading: the UI thread; ParseMappings() runs on a pool worker and shares
// no state with the registry.

#ifndef COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_NAMED_THIRD_PARTY_REGISTRY_H_
#define COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_NAMED_THIRD_PARTY_REGISTRY_H_

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/containers/flat_map.h"
#include "base/memory/weak_ptr.h"
#include "components/keyed_service/core/keyed_service.h"

namespace pelva_perf_predictor {

// The built-in entities list in pelva_resources.pak (a JSON array of
// {"name", "domains"}); components/pelva_perf_predictor/CMakeLists.txt packs
// it under this id.
inline constexpr int IDR_PELVA_THIRD_PARTY_ENTITIES_JSON = 41301;

inline constexpr char kLoadTimeHistogram[] =
    "Pelva.Savings.NamedThirdPartyRegistry.LoadTimeMS";

// Domain (or registrable domain) to entity name, sorted bytewise.
using EntityMap = base::flat_map<std::string, std::string>;
// Entity by domain, then entity by root (registrable) domain.
using EntityMappings = std::pair<EntityMap, EntityMap>;

// Reads the resource `resource_id` from the shared resource bundle and builds
// the two maps from its relevant entities; both empty when the text is not a
// JSON array. Records the time it took to kLoadTimeHistogram, also after a
// failure. A domain without a registrable domain (a single label, an address)
// is kept by exact name only: no empty root is ever mapped.
// Without a shared resource bundle the resource is missing.
EntityMappings ParseMappings(int resource_id);

class NamedThirdPartyRegistry : public KeyedService {
 public:
  // Not initialized, both maps empty.
  NamedThirdPartyRegistry();
  NamedThirdPartyRegistry(const NamedThirdPartyRegistry&) = delete;
  NamedThirdPartyRegistry& operator=(const NamedThirdPartyRegistry&) = delete;
  ~NamedThirdPartyRegistry() override;

  // Starts loading the built-in list and returns at once. Called once.
  void InitializeDefault();

  // The entity serving `url`: by its host, else by its registrable domain.
  // None before the load has finished, for an invalid URL or one without a
  // host. Two bisections; allocates the URL and the root-domain text.
  std::optional<std::string> GetThirdParty(std::string_view url) const;

  // The load's reply: takes the maps and becomes initialized.
  void OnMappingsLoaded(EntityMappings mappings);

  bool initialized() const { return initialized_; }

 private:
  bool initialized_ = false;
  EntityMap entity_by_domain_;
  EntityMap entity_by_root_domain_;
  base::WeakPtrFactory<NamedThirdPartyRegistry> weak_factory_{this};
};

}  // namespace pelva_perf_predictor

#endif  // COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_NAMED_THIRD_PARTY_REGISTRY_H_
