/*
 * Runs HSTS adds and lookups of the platform's state under the partition of their top-frame site.
 * Operations given an anonymization key use its top-frame site, while those given only a host
 * build a same-site key from that host. ScopedPartition puts the resulting key on the state, the
 * base class does the work, and the earlier partition comes back on return. With the feature off
 * the key is nullopt and deletion goes straight to the base class.
 */
#include "components/ephemeral_storage/network/pelva_transport_security_state.h"

#include <utility>

#include "base/feature_list.h"
#include "components/pelva_palisar/core/common/features.h"
#include "net/base/schemeful_site.h"
#include "url/gurl.h"

namespace net {

namespace {

// Shared by requests without a usable top-frame site. Lookups may run under it, but AddHSTSHeader
// refuses to store there.
constexpr TransportSecurityState::HashedHost kNoTopFrameSite{};

bool IsPartitioned() {
  return base::FeatureList::IsEnabled(features::kPelvaPartitionHSTS);
}

NetworkAnonymizationKey SameSiteKeyForHost(const std::string& host) {
  return NetworkAnonymizationKey::CreateSameSite(
      SchemefulSite(GURL("https://" + host + "/")));
}

}  // namespace

// Sets the state's partition for one operation and puts back the previous.
class PelvaTransportSecurityState::ScopedPartition {
 public:
  // The old partition is read before the body overwrites it, so scopes can nest: each puts back
  // what it found.
  ScopedPartition(PelvaTransportSecurityState* state,
                  std::optional<HashedHost> key)
      : state_(state), previous_(state->partition_key()) {
    state_->set_partition_key(std::move(key));
  }
  ScopedPartition(const ScopedPartition&) = delete;
  ScopedPartition& operator=(const ScopedPartition&) = delete;
  ~ScopedPartition() { state_->set_partition_key(std::move(previous_)); }

 private:
  PelvaTransportSecurityState* const state_;
  std::optional<HashedHost> previous_;
};

PelvaTransportSecurityState::PelvaTransportSecurityState() = default;
PelvaTransportSecurityState::~PelvaTransportSecurityState() = default;

// static
std::optional<TransportSecurityState::HashedHost>
PelvaTransportSecurityState::GetPartitionKey(
    const NetworkAnonymizationKey& network_anonymization_key) {
  if (!IsPartitioned()) {
    return std::nullopt;
  }
  const std::optional<SchemefulSite>& site =
      network_anonymization_key.GetTopFrameSite();
  if (!site || site->opaque()) {
    return kNoTopFrameSite;
  }
  // Only the host is hashed, so http and https pages of one site share a partition.
  return HashHost(site->GetURL().host()).value_or(kNoTopFrameSite);
}

bool PelvaTransportSecurityState::AddHSTSHeader(
    const IsolationInfo& isolation_info,
    const std::string& host,
    std::string_view value) {
  std::optional<HashedHost> key =
      GetPartitionKey(isolation_info.network_anonymization_key());
  if (key) {
    // A third party of a secure page may not set state for its top site;
    // under an insecure page the header cannot add tracking that the page
    // could not add itself.
    const std::optional<url::Origin>& top = isolation_info.top_frame_origin();
    const std::optional<SchemefulSite>& top_site =
        isolation_info.network_anonymization_key().GetTopFrameSite();
    if (top && (top->scheme() == "https" || top->scheme() == "wss") &&
        (!top_site || isolation_info.site_for_cookies().site() != *top_site)) {
      key = kNoTopFrameSite;
    }
    // An absent or opaque top-frame site also ends here, whatever the scheme. Returning before the
    // scope exists leaves the state untouched.
    if (*key == kNoTopFrameSite) {
      return false;
    }
  }
  ScopedPartition partition(this, std::move(key));
  return TransportSecurityState::AddHSTSHeader(isolation_info, host, value);
}

void PelvaTransportSecurityState::AddHSTS(const std::string& host,
                                          base::Time expiry,
                                          bool include_subdomains) {
  ScopedPartition partition(this, GetPartitionKey(SameSiteKeyForHost(host)));
  TransportSecurityState::AddHSTS(host, expiry, include_subdomains);
}

bool PelvaTransportSecurityState::ShouldUpgradeToSSL(
    const NetworkAnonymizationKey& network_anonymization_key,
    const std::string& host) {
  ScopedPartition partition(this, GetPartitionKey(network_anonymization_key));
  return TransportSecurityState::ShouldUpgradeToSSL(network_anonymization_key,
                                                    host);
}

bool PelvaTransportSecurityState::ShouldSSLErrorsBeFatal(
    const NetworkAnonymizationKey& network_anonymization_key,
    const std::string& host) {
  ScopedPartition partition(this, GetPartitionKey(network_anonymization_key));
  return TransportSecurityState::ShouldSSLErrorsBeFatal(
      network_anonymization_key, host);
}

// Looks under the host's own site, where AddHSTS stores; an entry learned under another top-level
// site is in another partition.
bool PelvaTransportSecurityState::GetDynamicSTSState(const std::string& host,
                                                     STSState* result) {
  ScopedPartition partition(this, GetPartitionKey(SameSiteKeyForHost(host)));
  return TransportSecurityState::GetDynamicSTSState(host, result);
}

bool PelvaTransportSecurityState::DeleteDynamicDataForHost(
    const std::string& host) {
  if (!IsPartitioned()) {
    return TransportSecurityState::DeleteDynamicDataForHost(host);
  }
  // The host may have entries under many top-level sites, so clearing a single partition would
  // leave the others in force.
  return DeleteDynamicDataForHostInAllPartitions(host);
}

}  // namespace net
