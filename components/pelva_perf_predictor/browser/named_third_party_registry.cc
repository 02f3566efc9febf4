/*
 * Turns a JSON list of entities and their domains into two lookup maps and names the entity behind
 * a URL from them. InitializeDefault() sends ParseMappings() to the thread pool; it keeps the
 * entities the model knows and lets AddEntity() fill both maps, which come back to the registry
 * through OnMappingsLoaded(). Until that reply has run, GetThirdParty() answers none.
 */
#include "components/pelva_perf_predictor/browser/named_third_party_registry.h"

#include <algorithm>
#include <limits>

#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/metrics/histogram_functions.h"
#include "base/task/thread_pool.h"
#include "base/time/time.h"
#include "base/values.h"
#include "components/pelva_perf_predictor/browser/savings_model_tables.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "ui/base/resource/resource_bundle.h"
#include "url/gurl.h"

namespace pelva_perf_predictor {

namespace {

using net::registry_controlled_domains::GetDomainAndRegistry;
using net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES;

// A list nested deeper than this fails to parse and is treated like malformed text.
constexpr size_t kMaxJsonDepth = 200;

// The order of the list matters: the first entity to name a domain keeps it in `by_domain`.
void AddEntity(const std::string& name,
               const base::Value::List& domains,
               EntityMap& by_domain,
               EntityMap& by_root_domain) {
  for (const base::Value& value : domains) {
    const std::string* domain = value.GetIfString();
    if (!domain) {
      continue;
    }
    // emplace() leaves an existing entry alone. The repeated domain still goes on to the root step
    // below, where a claim by a different entity removes the root.
    if (!by_domain.emplace(*domain, name).second) {
      VLOG(2) << "Malformed data: duplicate domain " << *domain;
    }
    const std::string root =
        GetDomainAndRegistry(*domain, INCLUDE_PRIVATE_REGISTRIES);
    // Mapping the empty root would name every address and single-label host
    // after this entity.
    if (root.empty()) {
      continue;
    }
    // Nothing records that a root was removed, so after claims by a.root-site.com and
    // b.root-site.com have cancelled out, a third entity listing c.root-site.com gets the root.
    auto it = by_root_domain.find(root);
    if (it == by_root_domain.end()) {
      by_root_domain.emplace(root, name);
    } else if (it->second != name) {
      // A root claimed by two entities names neither.
      by_root_domain.erase(it);
    }
  }
}

}  // namespace

EntityMappings ParseMappings(int resource_id) {
  const base::TimeTicks start = base::TimeTicks::Now();
  EntityMap by_domain;
  EntityMap by_root_domain;
  // A process without packs (a test of other code) has no list either.
  std::optional<std::string_view> text;
  if (ui::ResourceBundle::HasSharedInstance()) {
    // Resource ids are 16 bits wide; 41301 fits below the limit of 65535.
    text = ui::ResourceBundle::GetSharedInstance().GetRawDataResource(
        static_cast<uint16_t>(resource_id));
  }
  std::optional<base::Value> parsed;
  if (text) {
    parsed =
        base::JSONReader::Read(*text, base::JSON_PARSE_DEFAULT, kMaxJsonDepth);
  }
  if (!parsed || !parsed->is_list()) {
    LOG(ERROR) << "Cannot parse the third-party entities list";
  } else {
    for (const base::Value& entity : parsed->GetList()) {
      const base::Value::Dict* dict = entity.GetIfDict();
      if (!dict) {
        continue;
      }
      const std::string* name = dict->FindString("name");
      if (!name) {
        continue;
      }
      // Checked before the domains are looked at, so an entity unknown to the model can neither
      // take a domain nor cancel another entity's root.
      if (!IsRelevantEntity(*name)) {
        VLOG(3) << "Irrelevant entity " << *name;
        continue;
      }
      if (const base::Value::List* domains = dict->FindList("domains")) {
        AddEntity(*name, *domains, by_domain, by_root_domain);
      }
    }
    // The maps are vectors underneath and live as long as the registry, so the spare capacity left
    // from growing is given back.
    by_domain.shrink_to_fit();
    by_root_domain.shrink_to_fit();
  }
  base::UmaHistogramCustomTimes(kLoadTimeHistogram,
                                base::TimeTicks::Now() - start,
                                base::Milliseconds(1), base::Seconds(10), 50);
  return {std::move(by_domain), std::move(by_root_domain)};
}

NamedThirdPartyRegistry::NamedThirdPartyRegistry() = default;

NamedThirdPartyRegistry::~NamedThirdPartyRegistry() = default;

void NamedThirdPartyRegistry::InitializeDefault() {
  // The worker runs a free function and touches no member. The reply is bound to a weak pointer,
  // so it is dropped if the registry has been destroyed meanwhile.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(&ParseMappings, IDR_PELVA_THIRD_PARTY_ENTITIES_JSON),
      base::BindOnce(&NamedThirdPartyRegistry::OnMappingsLoaded,
                     weak_factory_.GetWeakPtr()));
}

std::optional<std::string> NamedThirdPartyRegistry::GetThirdParty(
    std::string_view url) const {
  if (!initialized_) {
    VLOG(2) << "Named Third Party Registry not initialized";
    return std::nullopt;
  }
  // Parsing lower-cases the host, while the listed domains are stored as written, so a listed
  // domain with capitals would not be found by its host.
  const GURL gurl(url);
  if (!gurl.is_valid() || gurl.host().empty()) {
    return std::nullopt;
  }
  // The exact host goes first so that a subdomain listed on its own can belong to another entity
  // than its root domain does.
  if (auto it = entity_by_domain_.find(gurl.host());
      it != entity_by_domain_.end()) {
    return it->second;
  }
  const std::string root =
      GetDomainAndRegistry(gurl, INCLUDE_PRIVATE_REGISTRIES);
  // Addresses and single-label hosts end here.
  if (root.empty()) {
    return std::nullopt;
  }
  if (auto it = entity_by_root_domain_.find(root);
      it != entity_by_root_domain_.end()) {
    return it->second;
  }
  return std::nullopt;
}

void NamedThirdPartyRegistry::OnMappingsLoaded(EntityMappings mappings) {
  entity_by_domain_ = std::move(mappings.first);
  entity_by_root_domain_ = std::move(mappings.second);
  VLOG(2) << "Loaded " << entity_by_domain_.size() << " mappings by domain and "
          << entity_by_root_domain_.size() << " by root domain; size";
  // Also reached after a failed parse, with empty maps: it means the load has finished, not that
  // it found anything.
  initialized_ = true;
}

}  // namespace pelva_perf_predictor
