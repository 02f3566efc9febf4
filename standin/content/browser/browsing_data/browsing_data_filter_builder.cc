/*
 * Decides which URLs a removal of browsing data touches, from a mode and two sets: exact origins
 * and registrable domains. The sets are filled first; MatchesURL() then looks a URL up in them and
 * lets the mode decide what being listed means. With both sets empty, kDelete matches nothing and
 * kPreserve matches every URL.
 */
#include "content/public/browser/browsing_data_filter_builder.h"

#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "url/gurl.h"

namespace content {

// static
std::unique_ptr<BrowsingDataFilterBuilder> BrowsingDataFilterBuilder::Create(
    Mode mode) {
  return std::unique_ptr<BrowsingDataFilterBuilder>(
      new BrowsingDataFilterBuilder(mode));
}

BrowsingDataFilterBuilder::BrowsingDataFilterBuilder(Mode mode) : mode_(mode) {}

BrowsingDataFilterBuilder::~BrowsingDataFilterBuilder() = default;

void BrowsingDataFilterBuilder::AddOrigin(const url::Origin& origin) {
  origins_.insert(origin);
}

void BrowsingDataFilterBuilder::AddRegisterableDomain(
    const std::string& domain) {
  domains_.insert(domain);
}

void BrowsingDataFilterBuilder::SetStoragePartitionConfig(
    const StoragePartitionConfig& storage_partition_config) {
  storage_partition_config_ = storage_partition_config;
}

bool BrowsingDataFilterBuilder::MatchesAllOriginsAndDomains() const {
  return mode_ == Mode::kPreserve && origins_.empty() && domains_.empty();
}

bool BrowsingDataFilterBuilder::MatchesURL(const GURL& url) const {
  bool listed = origins_.contains(url::Origin::Create(url));
  if (!listed && !domains_.empty()) {
    std::string domain = net::registry_controlled_domains::GetDomainAndRegistry(
        url, net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
    // A host without a registrable domain (an IP address, localhost) is
    // listed under the host itself.
    listed = domains_.contains(domain.empty() ? url.host() : domain);
  }
  // In kPreserve mode the lists hold the exceptions: a listed URL gives false == true, so it does
  // not match and is kept.
  return (mode_ == Mode::kDelete) == listed;
}

}  // namespace content
