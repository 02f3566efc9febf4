// The system's part of every browsing-data removal of a profile (at exit
// and from the clear-browsing-data dialog alike): the user's site-wide
// Palisar settings survive a removal of site settings, old "balanced"
// fingerprinting rules go, and a time-ranged removal of site settings also
// reaches the Palisar types.
//
//   // Built by the platform's delegate factory, one per profile.
//   remover->Remove(begin, end, DATA_TYPE_CONTENT_SETTINGS, 0);
//
// Threading: the UI thread. Its steps run synchronously in the call.

#ifndef BROWSER_BROWSING_DATA_PELVA_BROWSING_DATA_REMOVER_DELEGATE_H_
#define BROWSER_BROWSING_DATA_PELVA_BROWSING_DATA_REMOVER_DELEGATE_H_

#include <memory>

#include "base/memory/weak_ptr.h"
#include "chrome/browser/browsing_data/chrome_browsing_data_remover_delegate.h"

class Profile;

class PelvaBrowsingDataRemoverDelegate
    : public ChromeBrowsingDataRemoverDelegate {
 public:
  // The platform's delegate factory builds this in place of its own.
  static std::unique_ptr<ChromeBrowsingDataRemoverDelegate> Create(
      content::BrowserContext* context);

  // `context` must outlive the delegate (it is the context's service).
  explicit PelvaBrowsingDataRemoverDelegate(content::BrowserContext* context);
  PelvaBrowsingDataRemoverDelegate(const PelvaBrowsingDataRemoverDelegate&) =
      delete;
  PelvaBrowsingDataRemoverDelegate& operator=(
      const PelvaBrowsingDataRemoverDelegate&) = delete;
  ~PelvaBrowsingDataRemoverDelegate() override;

  // ChromeBrowsingDataRemoverDelegate:
  void RemoveEmbedderData(
      const base::Time& delete_begin,
      const base::Time& delete_end,
      uint64_t remove_mask,
      content::BrowsingDataFilterBuilder* filter_builder,
      uint64_t origin_type_mask,
      base::OnceCallback<void(uint64_t failed_data_types)> callback) override;

 private:
  Profile* const profile_;
  base::WeakPtrFactory<PelvaBrowsingDataRemoverDelegate> weak_factory_{this};
};

#endif  // BROWSER_BROWSING_DATA_PELVA_BROWSING_DATA_REMOVER_DELEGATE_H_
