#include "net/base/registry_controlled_domains/registry_controlled_domain.h"

#include <libpsl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "base/check.h"
#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"
#include "url/gurl.h"
#include "url/origin.h"
#include "url/url_canon.h"

namespace net::registry_controlled_domains {
namespace {

const psl_ctx_t* PublicSuffixList() {
  static const psl_ctx_t* const list = [] {
    // psl_latest picks the newer of the built-in list and the system's file;
    // the built-in one is the fallback when the file cannot be read.
    const psl_ctx_t* loaded = psl_latest(nullptr);
    return loaded ? loaded : psl_builtin();
  }();
  CHECK(list) << "no public-suffix list";
  return list;
}

// Where the public suffix of a host (without its trailing dot) starts, for
// the ICANN section alone and with the private section: a byte offset, or
// kNoSuffix when no suffix of the host is listed.
struct SuffixPositions {
  static constexpr int32_t kNoSuffix = -1;
  int32_t icann = kNoSuffix;
  int32_t any = kNoSuffix;
};

// The first suffix at a label boundary, from the left, that the list calls
// public (libpsl applies the wildcard and exception rules). O(labels) list
// look-ups of a few thousand instructions each.
int32_t FindPublicSuffix(const std::string& host, int type) {
  const psl_ctx_t* list = PublicSuffixList();
  size_t pos = 0;
  while (true) {
    // A suffix starting at an empty label ("a..com") is never a registry.
    if (host[pos] != '.' &&
        psl_is_public_suffix2(list, host.c_str() + pos, type)) {
      return static_cast<int32_t>(pos);
    }
    size_t dot = host.find('.', pos);
    if (dot == std::string::npos) {
      return SuffixPositions::kNoSuffix;
    }
    pos = dot + 1;
  }
}

// Requests ask about the same few hosts over and over, and a list look-up
// costs microseconds, so answers are kept per host. The shards keep threads
// from queueing on one lock; a full shard is emptied (the cache only saves
// work, it never changes an answer).
class SuffixCache {
 public:
  static constexpr size_t kShards = 16;
  static constexpr size_t kMaxHostsPerShard = 1024;
  static constexpr size_t kMaxHostLength = 255;

  static SuffixCache& Get() {
    static SuffixCache* const cache = new SuffixCache();
    return *cache;
  }

  SuffixPositions Lookup(std::string_view host) {
    if (host.size() > kMaxHostLength) {
      return Compute(std::string(host));
    }
    Shard& shard = shards_[std::hash<std::string_view>()(host) % kShards];
    {
      base::AutoLock lock(shard.lock);
      auto it = shard.hosts.find(host);
      if (it != shard.hosts.end()) {
        return it->second;
      }
    }
    std::string key(host);
    SuffixPositions positions = Compute(key);
    base::AutoLock lock(shard.lock);
    if (shard.hosts.size() >= kMaxHostsPerShard) {
      shard.hosts.clear();
    }
    shard.hosts.emplace(std::move(key), positions);
    return positions;
  }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const {
      return std::hash<std::string_view>()(s);
    }
  };
  struct Shard {
    base::Lock lock;
    std::unordered_map<std::string, SuffixPositions, Hash, std::equal_to<>>
        hosts GUARDED_BY(lock);
  };

  static SuffixPositions Compute(const std::string& host) {
    SuffixPositions positions;
    positions.icann =
        FindPublicSuffix(host, PSL_TYPE_ICANN | PSL_TYPE_NO_STAR_RULE);
    positions.any =
        FindPublicSuffix(host, PSL_TYPE_ANY | PSL_TYPE_NO_STAR_RULE);
    return positions;
  }

  Shard shards_[kShards];
};

// Registry length of a canonical, non-IP, non-empty host.
size_t RegistryLength(std::string_view host,
                      UnknownRegistryFilter unknown,
                      PrivateRegistryFilter filter) {
  const size_t trailing_dot = host.back() == '.' ? 1 : 0;
  host.remove_suffix(trailing_dot);
  if (host.empty() || host.back() == '.') {
    return 0;
  }
  SuffixPositions positions = SuffixCache::Get().Lookup(host);
  int32_t pos =
      filter == INCLUDE_PRIVATE_REGISTRIES ? positions.any : positions.icann;
  if (pos != SuffixPositions::kNoSuffix) {
    // A host that is itself a registry has no domain under it.
    return pos == 0 ? 0 : host.size() - pos + trailing_dot;
  }
  if (unknown == EXCLUDE_UNKNOWN_REGISTRIES) {
    return 0;
  }
  size_t last_dot = host.rfind('.');
  if (last_dot == std::string_view::npos) {
    return 0;
  }
  return host.size() - last_dot - 1 + trailing_dot;
}

// The registrable domain of a canonical host; empty when there is none.
std::string DomainAndRegistry(std::string_view host,
                              PrivateRegistryFilter filter) {
  if (host.empty() || url::HostIsIPAddress(host)) {
    return std::string();
  }
  size_t length = RegistryLength(host, EXCLUDE_UNKNOWN_REGISTRIES, filter);
  if (length == 0) {
    return std::string();
  }
  const size_t registry = host.size() - length;
  // registry >= 1 and host[registry - 1] is the dot before it.
  if (registry < 2) {
    return std::string();
  }
  size_t dot = host.rfind('.', registry - 2);
  size_t start = dot == std::string_view::npos ? 0 : dot + 1;
  if (start == registry - 1) {
    return std::string();  // an empty label before the registry ("a..com")
  }
  return std::string(host.substr(start));
}

std::string_view StandardHost(const GURL& gurl) {
  return gurl.is_valid() && gurl.IsStandard() ? gurl.host_piece()
                                              : std::string_view();
}

bool SameDomainOrHostImpl(std::string_view host1,
                          std::string_view host2,
                          PrivateRegistryFilter filter) {
  if (host1.empty() || host2.empty()) {
    return false;
  }
  if (host1 == host2) {
    return true;
  }
  std::string domain1 = DomainAndRegistry(host1, filter);
  return !domain1.empty() && domain1 == DomainAndRegistry(host2, filter);
}

}  // namespace

std::string GetDomainAndRegistry(const GURL& gurl,
                                 PrivateRegistryFilter filter) {
  return DomainAndRegistry(StandardHost(gurl), filter);
}

std::string GetDomainAndRegistry(const url::Origin& origin,
                                 PrivateRegistryFilter filter) {
  return DomainAndRegistry(origin.host(), filter);
}

std::string GetDomainAndRegistry(std::string_view host,
                                 PrivateRegistryFilter filter) {
  url::CanonHostInfo info;
  std::string canonical = url::CanonicalizeStandardHost(host, &info);
  return DomainAndRegistry(canonical, filter);
}

bool SameDomainOrHost(const GURL& gurl1,
                      const GURL& gurl2,
                      PrivateRegistryFilter filter) {
  return SameDomainOrHostImpl(StandardHost(gurl1), StandardHost(gurl2), filter);
}

bool SameDomainOrHost(const url::Origin& origin1,
                      const url::Origin& origin2,
                      PrivateRegistryFilter filter) {
  return SameDomainOrHostImpl(origin1.host(), origin2.host(), filter);
}

bool SameDomainOrHost(const url::Origin& origin1,
                      const std::optional<url::Origin>& origin2,
                      PrivateRegistryFilter filter) {
  return origin2 && SameDomainOrHost(origin1, *origin2, filter);
}

size_t GetCanonicalHostRegistryLength(std::string_view canon_host,
                                      UnknownRegistryFilter unknown_filter,
                                      PrivateRegistryFilter private_filter) {
  if (canon_host.empty()) {
    return std::string::npos;
  }
  if (url::HostIsIPAddress(canon_host)) {
    return 0;
  }
  return RegistryLength(canon_host, unknown_filter, private_filter);
}

size_t GetRegistryLength(const GURL& gurl,
                         UnknownRegistryFilter unknown_filter,
                         PrivateRegistryFilter private_filter) {
  return GetCanonicalHostRegistryLength(StandardHost(gurl), unknown_filter,
                                        private_filter);
}

size_t GetHostRegistryLength(std::string_view host,
                             UnknownRegistryFilter unknown_filter,
                             PrivateRegistryFilter private_filter) {
  url::CanonHostInfo info;
  std::string canonical = url::CanonicalizeStandardHost(host, &info);
  return GetCanonicalHostRegistryLength(canonical, unknown_filter,
                                        private_filter);
}

bool HostHasRegistryControlledDomain(std::string_view host,
                                     UnknownRegistryFilter unknown_filter,
                                     PrivateRegistryFilter private_filter) {
  size_t length = GetHostRegistryLength(host, unknown_filter, private_filter);
  return length != 0 && length != std::string::npos;
}

}  // namespace net::registry_controlled_domains
