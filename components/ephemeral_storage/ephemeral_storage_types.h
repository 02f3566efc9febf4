// The identity of one ephemeral storage area: a site's ephemeral storage
// domain within one storage partition.
#ifndef COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_TYPES_H_
#define COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_TYPES_H_

#include <string>
#include <tuple>
#include <utility>

#include "content/public/browser/storage_partition_config.h"

namespace ephemeral_storage {

// (ephemeral storage domain, partition). Ordered by the domain, then the
// partition's domain, name and in-memory flag.
using TLDEphemeralAreaKey =
    std::pair<std::string, content::StoragePartitionConfig>;

struct TLDEphemeralAreaKeyLess {
  bool operator()(const TLDEphemeralAreaKey& a,
                  const TLDEphemeralAreaKey& b) const {
    return std::tie(a.first, a.second.partition_domain,
                    a.second.partition_name, a.second.in_memory) <
           std::tie(b.first, b.second.partition_domain,
                    b.second.partition_name, b.second.in_memory);
  }
};

}  // namespace ephemeral_storage

#endif  // COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_TYPES_H_
