// A tab's domain-block state: whether the user just chose to proceed past
// the interstitial (the next checked navigation's reload goes through), and
// the tab's hold on first-party ephemeral storage for the blocked site.
//
//   DomainBlockTabStorage* storage = DomainBlockTabStorage::GetOrCreate(tab);
//   storage->Enable1PESForUrlIfPossible(service, url, std::move(done));
//
// Threading: the UI thread. Made on first use, it dies with the tab and
// releases its scope then.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_TAB_STORAGE_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_TAB_STORAGE_H_

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "components/pelva_palisar/browser/first_party_ephemeral_storage_scope.h"
#include "content/public/browser/web_contents_user_data.h"

class GURL;

namespace ephemeral_storage {
class EphemeralStorageService;
}

namespace pelva_palisar {

class DomainBlockTabStorage
    : public content::WebContentsUserData<DomainBlockTabStorage> {
 public:
  DomainBlockTabStorage(const DomainBlockTabStorage&) = delete;
  DomainBlockTabStorage& operator=(const DomainBlockTabStorage&) = delete;
  ~DomainBlockTabStorage() override;

  static DomainBlockTabStorage* GetOrCreate(content::WebContents* contents);

  // An IP-address host answers false at once. Otherwise the tab holds the
  // site's scope (letting go of any other) and `callback` gets its answer.
  void Enable1PESForUrlIfPossible(
      ephemeral_storage::EphemeralStorageService* service,
      const GURL& url,
      base::OnceCallback<void(bool)> callback);
  // Lets go of the tab's scope, which may turn 1PES off.
  void DropScope() { scope_.reset(); }

  bool is_proceeding() const { return is_proceeding_; }
  void set_is_proceeding(bool is_proceeding) { is_proceeding_ = is_proceeding; }
  FirstPartyEphemeralStorageScope* scope() const { return scope_.get(); }

 private:
  friend class content::WebContentsUserData<DomainBlockTabStorage>;
  explicit DomainBlockTabStorage(content::WebContents* contents);

  bool is_proceeding_ = false;
  scoped_refptr<FirstPartyEphemeralStorageScope> scope_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_TAB_STORAGE_H_
