// Dynamic HSTS state partitioned by top-frame site: what a host's header
// says under one top-level site is not used under another, so that HSTS
// entries cannot carry an identifier across sites. Adds by host use the
// host's own site; deleting a host clears it in every partition.
//
//   net::PelvaTransportSecurityState state;
//   state.AddHSTSHeader(isolation_info_under_a, "x.example", "max-age=600");
//   state.ShouldUpgradeToSSL(key_under_b, "x.example");  // false
//
// Threading: the network thread only, like the platform's state; the
// current partition is set and restored around each operation.

#ifndef COMPONENTS_EPHEMERAL_STORAGE_NETWORK_PELVA_TRANSPORT_SECURITY_STATE_H_
#define COMPONENTS_EPHEMERAL_STORAGE_NETWORK_PELVA_TRANSPORT_SECURITY_STATE_H_

#include <optional>
#include <string>
#include <string_view>

#include "net/http/transport_security_state.h"

namespace net {

class PelvaTransportSecurityState : public TransportSecurityState {
 public:
  PelvaTransportSecurityState();
  ~PelvaTransportSecurityState() override;

  // The partition of a key: the hash of its top-frame site's host, all
  // zeros without one. None while the feature is off.
  static std::optional<HashedHost> GetPartitionKey(
      const NetworkAnonymizationKey& network_anonymization_key);

  // TransportSecurityState:
  bool AddHSTSHeader(const IsolationInfo& isolation_info,
                     const std::string& host,
                     std::string_view value) override;
  void AddHSTS(const std::string& host,
               base::Time expiry,
               bool include_subdomains) override;
  bool ShouldUpgradeToSSL(
      const NetworkAnonymizationKey& network_anonymization_key,
      const std::string& host) override;
  bool ShouldSSLErrorsBeFatal(
      const NetworkAnonymizationKey& network_anonymization_key,
      const std::string& host) override;
  bool GetDynamicSTSState(const std::string& host, STSState* result) override;
  bool DeleteDynamicDataForHost(const std::string& host) override;

 private:
  class ScopedPartition;
};

}  // namespace net

#endif  // COMPONENTS_EPHEMERAL_STORAGE_NETWORK_PELVA_TRANSPORT_SECURITY_STATE_H_
