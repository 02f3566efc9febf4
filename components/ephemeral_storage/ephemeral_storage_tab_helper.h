// A tab's hold on the ephemeral storage of the site it shows: it keeps the
// TLDEphemeralLifetime of the page's ephemeral storage domain, swaps it when
// a main-frame navigation changes the domain, and records per host whether
// the storage protections applied.
//
//   EphemeralStorageTabHelper::CreateForWebContents(contents);
//
// Threading: the UI thread. Lives as long as its web contents.
#ifndef COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_TAB_HELPER_H_
#define COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_TAB_HELPER_H_

#include "base/memory/raw_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/ephemeral_storage/tld_ephemeral_lifetime.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"

class GURL;
class HostContentSettingsMap;

namespace ephemeral_storage {

class EphemeralStorageTabHelper
    : public content::WebContentsObserver,
      public content::WebContentsUserData<EphemeralStorageTabHelper> {
 public:
  EphemeralStorageTabHelper(const EphemeralStorageTabHelper&) = delete;
  EphemeralStorageTabHelper& operator=(const EphemeralStorageTabHelper&) =
      delete;
  ~EphemeralStorageTabHelper() override;

  // content::WebContentsObserver:
  void ReadyToCommitNavigation(
      content::NavigationHandle* navigation_handle) override;

 private:
  friend class content::WebContentsUserData<EphemeralStorageTabHelper>;
  explicit EphemeralStorageTabHelper(content::WebContents* web_contents);

  void RecordHostStoragePolicy(const GURL& url);
  void HoldLifetimeFor(const GURL& url);

  const raw_ptr<HostContentSettingsMap> host_content_settings_map_;
  scoped_refptr<content_settings::CookieSettings> cookie_settings_;
  scoped_refptr<TLDEphemeralLifetime> tld_ephemeral_lifetime_;
  base::WeakPtrFactory<EphemeralStorageTabHelper> weak_factory_{this};

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

}  // namespace ephemeral_storage

#endif  // COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_TAB_HELPER_H_
