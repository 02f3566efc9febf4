/*
 * Ties a tab to the ephemeral storage lifetime of the site it shows. The constructor takes the
 * lifetime for the page already there, and each new main-frame document is then compared with the
 * last committed page just before it commits. Taking a lifetime comes before recording the host's
 * policy, because the policy is written to the lifetime currently held. Lifetimes are shared by
 * reference, so replacing or dropping one here ends it only if nothing else holds it.
 */
#include "components/ephemeral_storage/ephemeral_storage_tab_helper.h"

#include <string>

#include "chrome/browser/content_settings/cookie_settings_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/content_settings/core/common/pelva_cookie_settings_base.h"
#include "components/ephemeral_storage/tld_ephemeral_lifetime.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/site_instance.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace ephemeral_storage {

namespace {

// The page the tab shows: its last committed entry's virtual URL.
GURL GetLastCommittedURL(content::WebContents& contents) {
  content::NavigationEntry* entry =
      contents.GetController().GetLastCommittedEntry();
  return entry ? entry->GetVirtualURL() : GURL();
}

}  // namespace

EphemeralStorageTabHelper::EphemeralStorageTabHelper(
    content::WebContents* web_contents)
    : content::WebContentsObserver(web_contents),
      content::WebContentsUserData<EphemeralStorageTabHelper>(*web_contents),
      host_content_settings_map_(HostContentSettingsMapFactory::GetForProfile(
          web_contents->GetBrowserContext())),
      cookie_settings_(CookieSettingsFactory::GetForProfile(
          web_contents->GetBrowserContext())) {
  // The helper may be attached to a tab that already shows a page, whose commit it never saw; a
  // tab with no entry gives an empty URL and takes no lifetime.
  const GURL url = GetLastCommittedURL(*web_contents);
  HoldLifetimeFor(url);
  RecordHostStoragePolicy(url);
}

// The lifetime goes while the cookie settings are still held.
EphemeralStorageTabHelper::~EphemeralStorageTabHelper() {
  weak_factory_.InvalidateWeakPtrs();
  // Releasing the lifetime may end it, which tells the service.
  tld_ephemeral_lifetime_.reset();
  cookie_settings_.reset();
}

void EphemeralStorageTabHelper::ReadyToCommitNavigation(
    content::NavigationHandle* navigation_handle) {
  // Subframes do not change the site the tab shows, and a same-document navigation stays on the
  // page already recorded.
  if (!navigation_handle->IsInPrimaryMainFrame() ||
      navigation_handle->IsSameDocument()) {
    return;
  }
  const GURL& new_url = navigation_handle->GetURL();
  const std::string new_domain =
      content_settings::URLToEphemeralStorageDomain(new_url);
  // The navigation has not committed yet, so the last committed entry is still the page being
  // left. After the commit both sides would name the new page and no change would be seen.
  const std::string old_domain = content_settings::URLToEphemeralStorageDomain(
      GetLastCommittedURL(GetWebContents()));
  // A page without a domain keeps the lifetime it had.
  if (new_domain != old_domain) {
    HoldLifetimeFor(new_url);
  }
  // Runs even when the domain is unchanged, since another host of the same site may have a
  // different policy.
  RecordHostStoragePolicy(new_url);
}

void EphemeralStorageTabHelper::HoldLifetimeFor(const GURL& url) {
  const std::string domain = content_settings::URLToEphemeralStorageDomain(url);
  if (domain.empty()) {
    return;
  }
  // The new lifetime is taken before the old one is released, so that a
  // site shown again is never reported as left.
  tld_ephemeral_lifetime_ = TLDEphemeralLifetime::GetOrCreate(
      GetWebContents().GetBrowserContext(), domain,
      GetWebContents().GetSiteInstance()->GetStoragePartitionConfig());
}

void EphemeralStorageTabHelper::RecordHostStoragePolicy(const GURL& url) {
  // There is nothing to write to until the tab has shown a page with an ephemeral storage domain.
  if (!host_content_settings_map_ || !tld_ephemeral_lifetime_) {
    return;
  }
  const bool palisar_up =
      pelva_palisar::GetPelvaPalisarEnabled(host_content_settings_map_, url);
  const pelva_palisar::ControlType control =
      pelva_palisar::GetCookieControlType(host_content_settings_map_,
                                          cookie_settings_.get(), url);
  // The value is true only when both conditions hold: Palisar up with cookies at ALLOW records
  // false, and so does Palisar down with cookies blocked.
  tld_ephemeral_lifetime_->SetHostStoragePolicy(
      url.host(), palisar_up && control != pelva_palisar::ControlType::ALLOW);
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(EphemeralStorageTabHelper);

}  // namespace ephemeral_storage
