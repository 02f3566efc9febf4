/*
 * Stores which hosts have asked for HTTPS only, in a map keyed by the current partition key and a
 * hash of the host name. AddHSTSHeader parses a response's header and adds, refreshes or deletes
 * an entry; the two Should methods then look up the host and its parent domains through
 * GetMatchingSTSState. Expired entries are removed when a lookup meets them, so even a query can
 * change the map.
 */
#include "net/http/transport_security_state.h"

#include <openssl/sha.h>

#include <algorithm>
#include <vector>

#include "net/http/http_security_headers.h"
#include "url/gurl.h"

namespace net {

namespace {

constexpr size_t kMaxLabelSize = 63;
constexpr size_t kMaxDnsNameSize = 255;

std::string CanonicalizeHost(std::string_view host) {
  std::string result(host);
  // One trailing dot is dropped, so "Example.COM." and "example.com" share an entry.
  if (!result.empty() && result.back() == '.') {
    result.pop_back();
  }
  std::ranges::transform(result, result.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return result;
}

}  // namespace

TransportSecurityState::TransportSecurityState() = default;
TransportSecurityState::~TransportSecurityState() = default;

// static
std::optional<TransportSecurityState::HashedHost>
TransportSecurityState::HashHost(std::string_view host) {
  const std::string canonical = CanonicalizeHost(host);
  if (canonical.empty()) {
    return std::nullopt;
  }
  std::vector<uint8_t> dns;
  size_t start = 0;
  // Builds the DNS wire form, each label after its length: "a.com" becomes 1 'a' 3 'c' 'o' 'm' and
  // a final 0. The "<=" gives a name that still ends in a dot one more, empty label, which is
  // refused.
  while (start <= canonical.size()) {
    size_t end = canonical.find('.', start);
    if (end == std::string::npos) {
      end = canonical.size();
    }
    const size_t length = end - start;
    if (length == 0 || length > kMaxLabelSize) {
      return std::nullopt;
    }
    dns.push_back(static_cast<uint8_t>(length));
    dns.insert(dns.end(), canonical.begin() + start, canonical.begin() + end);
    start = end + 1;
  }
  dns.push_back(0);
  // The limit covers the length bytes and the final 0 as well as the characters.
  if (dns.size() > kMaxDnsNameSize) {
    return std::nullopt;
  }
  HashedHost hashed;
  SHA256(dns.data(), dns.size(), hashed.data());
  return hashed;
}

bool TransportSecurityState::AddHSTSHeader(const IsolationInfo& isolation_info,
                                           const std::string& host,
                                           std::string_view value) {
  // HSTS applies to domain names, not IP addresses. Going through GURL also catches shortened
  // forms such as "127.1", which it canonicalizes to an address.
  if (GURL("https://" + host + "/").HostIsIPAddress()) {
    return false;
  }
  base::TimeDelta max_age;
  bool include_subdomains = false;
  if (!ParseHSTSHeader(value, &max_age, &include_subdomains)) {
    return false;
  }
  if (max_age.is_zero()) {
    // "max-age=0" is the server's way to withdraw its policy. Only the host's own entry goes; a
    // parent's entry with include_subdomains still matches it. The result is true even if nothing
    // was stored.
    DeleteInCurrentPartition(host);
    return true;
  }
  AddInCurrentPartition(host, base::Time::Now() + max_age, include_subdomains);
  return true;
}

void TransportSecurityState::AddHSTS(const std::string& host,
                                     base::Time expiry,
                                     bool include_subdomains) {
  AddInCurrentPartition(host, expiry, include_subdomains);
}

void TransportSecurityState::AddInCurrentPartition(const std::string& host,
                                                   base::Time expiry,
                                                   bool include_subdomains) {
  std::optional<HashedHost> hashed = HashHost(host);
  if (!hashed) {
    return;
  }
  // The subscript creates the entry or finds the old one, and each field set below replaces what
  // an earlier header left, so a later header without includeSubDomains narrows the policy.
  STSState& state = enabled_sts_hosts_[{partition_key_, *hashed}];
  state.last_observed = base::Time::Now();
  state.expiry = expiry;
  state.include_subdomains = include_subdomains;
  state.domain = CanonicalizeHost(host);
}

bool TransportSecurityState::GetMatchingSTSState(const std::string& host,
                                                 STSState* result) {
  const std::string canonical = CanonicalizeHost(host);
  const base::Time now = base::Time::Now();
  // Walks from the full name towards its last label: "a.b.test", then "b.test", then "test". The
  // first live entry that applies wins. An expired entry, or a parent's entry without
  // include_subdomains, does not end the walk, so a higher parent can still match.
  for (size_t start = 0; start < canonical.size();) {
    std::optional<HashedHost> hashed = HashHost(canonical.substr(start));
    if (hashed) {
      auto it = enabled_sts_hosts_.find({partition_key_, *hashed});
      if (it != enabled_sts_hosts_.end()) {
        if (it->second.expiry <= now) {
          enabled_sts_hosts_.erase(it);
        } else if (start == 0 || it->second.include_subdomains) {
          *result = it->second;
          return true;
        }
      }
    }
    const size_t dot = canonical.find('.', start);
    if (dot == std::string::npos) {
      break;
    }
    start = dot + 1;
  }
  return false;
}

bool TransportSecurityState::ShouldUpgradeToSSL(
    const NetworkAnonymizationKey& network_anonymization_key,
    const std::string& host) {
  STSState state;
  return GetMatchingSTSState(host, &state);
}

bool TransportSecurityState::ShouldSSLErrorsBeFatal(
    const NetworkAnonymizationKey& network_anonymization_key,
    const std::string& host) {
  STSState state;
  // The same lookup as for upgrades, so a host whose requests are upgraded also has its
  // certificate errors treated as fatal.
  return GetMatchingSTSState(host, &state);
}

bool TransportSecurityState::GetDynamicSTSState(const std::string& host,
                                                STSState* result) {
  // Looks up the exact host only; unlike GetMatchingSTSState, it does not consult parent domains.
  std::optional<HashedHost> hashed = HashHost(host);
  if (!hashed) {
    return false;
  }
  auto it = enabled_sts_hosts_.find({partition_key_, *hashed});
  if (it == enabled_sts_hosts_.end()) {
    return false;
  }
  if (it->second.expiry <= base::Time::Now()) {
    enabled_sts_hosts_.erase(it);
    return false;
  }
  *result = it->second;
  return true;
}

bool TransportSecurityState::DeleteDynamicDataForHost(const std::string& host) {
  return DeleteInCurrentPartition(host);
}

bool TransportSecurityState::DeleteInCurrentPartition(const std::string& host) {
  std::optional<HashedHost> hashed = HashHost(host);
  return hashed && enabled_sts_hosts_.erase({partition_key_, *hashed}) > 0;
}

bool TransportSecurityState::DeleteDynamicDataForHostInAllPartitions(
    const std::string& host) {
  std::optional<HashedHost> hashed = HashHost(host);
  if (!hashed) {
    return false;
  }
  // The partition comes first in the key, so entries for one host are not adjacent and the whole
  // map is scanned, comparing only the hash.
  const size_t deleted = std::erase_if(
      enabled_sts_hosts_,
      [&](const auto& entry) { return entry.first.second == *hashed; });
  return deleted > 0;
}

}  // namespace net
