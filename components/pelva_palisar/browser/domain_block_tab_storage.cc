/*
 * Keeps per-tab state on the WebContents, made on first request and shared by later callers.
 */
#include "components/pelva_palisar/browser/domain_block_tab_storage.h"

#include <utility>

#include "url/gurl.h"

namespace pelva_palisar {

DomainBlockTabStorage::DomainBlockTabStorage(content::WebContents* contents)
    : content::WebContentsUserData<DomainBlockTabStorage>(*contents) {}

DomainBlockTabStorage::~DomainBlockTabStorage() = default;

// static
DomainBlockTabStorage* DomainBlockTabStorage::GetOrCreate(
    content::WebContents* contents) {
  CreateForWebContents(contents);
  return FromWebContents(contents);
}

void DomainBlockTabStorage::Enable1PESForUrlIfPossible(
    ephemeral_storage::EphemeralStorageService* service,
    const GURL& url,
    base::OnceCallback<void(bool)> callback) {
  // 1PES is keyed by site; an address has none to make ephemeral.
  if (url.HostIsIPAddress()) {
    // Answers before returning, and leaves a scope held for another site in place.
    std::move(callback).Run(false);
    return;
  }
  // The new scope is obtained before the old one is released, so a scope returned again never
  // loses its last reference.
  scope_ = FirstPartyEphemeralStorageScope::GetOrCreate(service, url);
  scope_->RunWhenReady(std::move(callback));
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(DomainBlockTabStorage);

}  // namespace pelva_palisar
