// A browsing session's context: a regular profile or an off-the-record one.
// Others attach per-context data to it (user data) and key their services on
// it.
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/files/file_path.h"
#include "base/supports_user_data.h"
#include "content/public/browser/storage_partition_config.h"

namespace content {

class BrowsingDataRemover;
class BrowsingDataRemoverDelegate;
class PermissionController;
class PermissionControllerDelegate;
class SiteInstance;
class StoragePartition;

class BrowserContext : public base::SupportsUserData {
 public:
  BrowserContext();
  BrowserContext(const BrowserContext&) = delete;
  BrowserContext& operator=(const BrowserContext&) = delete;
  ~BrowserContext() override;

  // The context's directory; an off-the-record context reports its
  // original's, but writes nothing there.
  virtual base::FilePath GetPath() = 0;
  virtual bool IsOffTheRecord() = 0;

  // The context's remover, made on first use with the embedder's delegate.
  BrowsingDataRemover* GetBrowsingDataRemover();
  // The embedder's part of removals; null: none.
  virtual BrowsingDataRemoverDelegate* GetBrowsingDataRemoverDelegate();

  // The partition of `config`, made on first use when `can_create`; null
  // otherwise. An off-the-record context keeps its partitions in memory.
  StoragePartition* GetStoragePartition(const StoragePartitionConfig& config,
                                        bool can_create = true);
  StoragePartition* GetStoragePartition(SiteInstance* site_instance,
                                        bool can_create = true);
  StoragePartition* GetDefaultStoragePartition();
  // Every partition made so far, for removals.
  std::vector<StoragePartition*> GetLoadedStoragePartitions();

  // The context's permissions; made on first use.
  PermissionController* GetPermissionController();
  // The embedder's answers to it; null: every permission is denied.
  PermissionControllerDelegate* GetPermissionControllerDelegate() {
    return permission_controller_delegate_;
  }
  // `delegate` outlives its tenure (or is replaced first); null clears it.
  void SetPermissionControllerDelegate(PermissionControllerDelegate* delegate) {
    permission_controller_delegate_ = delegate;
  }

 private:
  std::unique_ptr<PermissionController> permission_controller_;
  PermissionControllerDelegate* permission_controller_delegate_ = nullptr;
  std::unique_ptr<BrowsingDataRemover> browsing_data_remover_;
  std::map<std::tuple<std::string, std::string, bool>,
           std::unique_ptr<StoragePartition>>
      storage_partitions_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_
