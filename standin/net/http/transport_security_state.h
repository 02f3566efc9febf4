// The dynamic HSTS state of a network context: hosts that told us, by a
// Strict-Transport-Security header or by an explicit add, to be reached
// over https only, until their entry expires. Entries are keyed by the
// SHA-256 of the host's DNS form, and by a partition key that a subclass
// may set around an operation; with none set, entries are unpartitioned.
//
//   net::TransportSecurityState state;
//   state.AddHSTSHeader(isolation_info, "a.example", "max-age=600");
//   state.ShouldUpgradeToSSL(key, "a.example");  // true
//
// Threading: the network thread only. Neither copyable nor movable.
#ifndef STANDIN_NET_HTTP_TRANSPORT_SECURITY_STATE_H_
#define STANDIN_NET_HTTP_TRANSPORT_SECURITY_STATE_H_

#include <stdint.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/time/time.h"
#include "net/base/isolation_info.h"
#include "net/base/network_anonymization_key.h"

namespace net {

class TransportSecurityState {
 public:
  using HashedHost = std::array<uint8_t, 32>;

  struct STSState {
    base::Time last_observed;
    base::Time expiry;
    bool include_subdomains = false;
    // The host the entry was written for.
    std::string domain;
  };

  TransportSecurityState();
  TransportSecurityState(const TransportSecurityState&) = delete;
  TransportSecurityState& operator=(const TransportSecurityState&) = delete;
  virtual ~TransportSecurityState();

  // SHA-256 of the host's DNS form (lower case, no trailing dot); none for a
  // host with an empty or over-long label.
  static std::optional<HashedHost> HashHost(std::string_view host);

  // Stores the header's entry for `host`, or drops it for max-age=0; false
  // for a header that does not parse or an IP-address host.
  virtual bool AddHSTSHeader(const IsolationInfo& isolation_info,
                             const std::string& host,
                             std::string_view value);
  virtual void AddHSTS(const std::string& host,
                       base::Time expiry,
                       bool include_subdomains);
  // Whether a request to `host` goes to https first.
  virtual bool ShouldUpgradeToSSL(
      const NetworkAnonymizationKey& network_anonymization_key,
      const std::string& host);
  // Whether a certificate error on `host` may not be clicked through.
  virtual bool ShouldSSLErrorsBeFatal(
      const NetworkAnonymizationKey& network_anonymization_key,
      const std::string& host);
  // The live entry stored for exactly `host`.
  virtual bool GetDynamicSTSState(const std::string& host, STSState* result);
  // Drops the entry of `host`; whether there was one.
  virtual bool DeleteDynamicDataForHost(const std::string& host);

 protected:
  const std::optional<HashedHost>& partition_key() const {
    return partition_key_;
  }
  void set_partition_key(std::optional<HashedHost> key) {
    partition_key_ = std::move(key);
  }
  // Drops the entries of `host` in every partition and the unpartitioned
  // one; whether there were any.
  bool DeleteDynamicDataForHostInAllPartitions(const std::string& host);

 private:
  using Key = std::pair<std::optional<HashedHost>, HashedHost>;

  // The public operations call these, never each other, so that a
  // subclass's change to one does not reach the others.
  void AddInCurrentPartition(const std::string& host,
                             base::Time expiry,
                             bool include_subdomains);
  bool DeleteInCurrentPartition(const std::string& host);
  // The live entry of `host` or of a parent that includes subdomains.
  bool GetMatchingSTSState(const std::string& host, STSState* result);

  std::optional<HashedHost> partition_key_;
  std::map<Key, STSState> enabled_sts_hosts_;
};

}  // namespace net

#endif  // STANDIN_NET_HTTP_TRANSPORT_SECURITY_STATE_H_
