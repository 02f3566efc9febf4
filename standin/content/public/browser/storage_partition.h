// The storage of one partition of a browser context: its cookies and its
// local storage, both in memory here.
//
//   content::StoragePartition* partition =
//       context->GetStoragePartition(site_instance);
//   partition->GetCookieManagerForBrowserProcess()->GetCookieList(...);
//
// Threading: the UI thread. A partition lives as long as its context.
#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_STORAGE_PARTITION_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_STORAGE_PARTITION_H_

#include <stdint.h>

#include <map>
#include <memory>

#include "base/memory/scoped_refptr.h"
#include "content/public/browser/storage_partition_config.h"
#include "third_party/blink/public/common/storage_key/storage_key.h"
#include "third_party/blink/public/mojom/dom_storage/storage_area.mojom.h"

namespace net {
class TransportSecurityState;
}

namespace network {
class CookieManager;
class SharedURLLoaderFactory;
class NetworkContext;
namespace mojom {
class CookieManager;
}
}  // namespace network

namespace content {

class BrowsingDataFilterBuilder;

class StoragePartition {
 public:
  explicit StoragePartition(const StoragePartitionConfig& config);
  StoragePartition(const StoragePartition&) = delete;
  StoragePartition& operator=(const StoragePartition&) = delete;
  ~StoragePartition();

  const StoragePartitionConfig& GetConfig() const { return config_; }
  network::mojom::CookieManager* GetCookieManagerForBrowserProcess();
  // The local-storage area of `storage_key`, made empty on first use.
  blink::mojom::StorageArea* GetLocalStorageArea(
      const blink::StorageKey& storage_key);
  // Removes the cookies (DATA_TYPE_COOKIES) and local storage
  // (DATA_TYPE_LOCAL_STORAGE) of `remove_mask` whose site `filter` (null:
  // every site) matches.
  void ClearData(uint64_t remove_mask, const BrowsingDataFilterBuilder* filter);

  // The factory of the browser's own requests for this partition, made on
  // first use.
  scoped_refptr<network::SharedURLLoaderFactory>
  GetURLLoaderFactoryForBrowserProcess();
  // The partition's network, made on first use (reading
  // "--host-resolver-rules" then) with the embedder's HSTS state, if it
  // builds one.
  network::NetworkContext* GetNetworkContext();
  using TransportSecurityStateFactory =
      std::unique_ptr<net::TransportSecurityState> (*)();
  static void SetEmbedderTransportSecurityStateFactory(
      TransportSecurityStateFactory factory);
  // Points GetNetworkContext() at a context the test owns, which must
  // outlive this partition's use of it.
  void SetNetworkContextForTesting(network::NetworkContext* network_context) {
    network_context_for_testing_ = network_context;
  }

 private:
  const StoragePartitionConfig config_;
  std::unique_ptr<network::CookieManager> cookie_manager_;
  std::unique_ptr<network::NetworkContext> network_context_;
  std::map<blink::StorageKey, std::unique_ptr<blink::mojom::StorageArea>>
      local_storage_;
  scoped_refptr<network::SharedURLLoaderFactory> browser_process_factory_;
  network::NetworkContext* network_context_for_testing_ = nullptr;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_STORAGE_PARTITION_H_
