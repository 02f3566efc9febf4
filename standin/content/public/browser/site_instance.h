// The site a frame's document belongs to, and the storage partition that
// keeps that site's data in its browser context.
//
//   scoped_refptr<content::SiteInstance> instance =
//       content::SiteInstance::CreateForURL(context, url);
//   instance->GetStoragePartitionConfig();
//
// Threading: the UI thread. The context must outlive the instance.
#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_SITE_INSTANCE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_SITE_INSTANCE_H_

#include "base/memory/ref_counted.h"
#include "content/public/browser/storage_partition_config.h"
#include "url/gurl.h"

namespace content {

class BrowserContext;

class SiteInstance : public base::RefCounted<SiteInstance> {
 public:
  // Every site lives in its context's default partition, in memory for an
  // off-the-record context.
  static scoped_refptr<SiteInstance> CreateForURL(BrowserContext* context,
                                                  const GURL& url);

  SiteInstance(const SiteInstance&) = delete;
  SiteInstance& operator=(const SiteInstance&) = delete;

  BrowserContext* GetBrowserContext() const { return context_; }
  const GURL& GetSiteURL() const { return site_url_; }
  const StoragePartitionConfig& GetStoragePartitionConfig() const {
    return config_;
  }

 private:
  friend class base::RefCounted<SiteInstance>;
  SiteInstance(BrowserContext* context, GURL site_url);
  ~SiteInstance();

  BrowserContext* const context_;
  const GURL site_url_;
  const StoragePartitionConfig config_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_SITE_INSTANCE_H_
