// Which storage partition of a browser context a piece of data lives in:
// the default one, or one named by a partition domain and name (in memory
// or on disk).
//
// Copyable value; any thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_STORAGE_PARTITION_CONFIG_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_STORAGE_PARTITION_CONFIG_H_

#include <string>

namespace content {

struct StoragePartitionConfig {
  // The context's default partition.
  static StoragePartitionConfig CreateDefault() { return {}; }
  static StoragePartitionConfig Create(std::string partition_domain,
                                       std::string partition_name,
                                       bool in_memory) {
    return {std::move(partition_domain), std::move(partition_name), in_memory};
  }

  bool is_default() const { return partition_domain.empty(); }

  std::string partition_domain;
  std::string partition_name;
  bool in_memory = false;

  friend bool operator==(const StoragePartitionConfig&,
                         const StoragePartitionConfig&) = default;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_STORAGE_PARTITION_CONFIG_H_
