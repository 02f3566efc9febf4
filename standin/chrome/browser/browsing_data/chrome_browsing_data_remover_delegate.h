// The browser's part of a browsing-data removal. Content settings (the
// content-settings bit) are removed through the profile's map at once, as
// the platform does: every user rule, or for a time range those modified in
// it. The other embedder types are recorded; their removers come with the
// features that keep them.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_BROWSING_DATA_CHROME_BROWSING_DATA_REMOVER_DELEGATE_H_
#define STANDIN_CHROME_BROWSER_BROWSING_DATA_CHROME_BROWSING_DATA_REMOVER_DELEGATE_H_

#include <vector>

#include "components/keyed_service/core/keyed_service.h"
#include "content/public/browser/browsing_data_remover_delegate.h"

namespace content {
class BrowserContext;
}

class ChromeBrowsingDataRemoverDelegate
    : public content::BrowsingDataRemoverDelegate,
      public KeyedService {
 public:
  struct Removal {
    base::Time begin;
    base::Time end;
    uint64_t remove_mask = 0;
    uint64_t origin_type_mask = 0;
    bool filtered = false;
  };

  // `context` must outlive the delegate (it is the context's service).
  explicit ChromeBrowsingDataRemoverDelegate(content::BrowserContext* context);
  ChromeBrowsingDataRemoverDelegate(const ChromeBrowsingDataRemoverDelegate&) =
      delete;
  ChromeBrowsingDataRemoverDelegate& operator=(
      const ChromeBrowsingDataRemoverDelegate&) = delete;
  ~ChromeBrowsingDataRemoverDelegate() override;

  // content::BrowsingDataRemoverDelegate:
  void RemoveEmbedderData(
      const base::Time& delete_begin,
      const base::Time& delete_end,
      uint64_t remove_mask,
      content::BrowsingDataFilterBuilder* filter_builder,
      uint64_t origin_type_mask,
      base::OnceCallback<void(uint64_t failed_data_types)> callback) override;

  // Every removal asked of this delegate, in order.
  const std::vector<Removal>& removals() const { return removals_; }

 protected:
  content::BrowserContext* context() const { return context_; }

 private:
  void RemoveContentSettings(const base::Time& delete_begin,
                             const base::Time& delete_end,
                             content::BrowsingDataFilterBuilder* filter);

  content::BrowserContext* const context_;
  std::vector<Removal> removals_;
};

#endif  // STANDIN_CHROME_BROWSER_BROWSING_DATA_CHROME_BROWSING_DATA_REMOVER_DELEGATE_H_
