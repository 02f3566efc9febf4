/*
 * Deletes what a site leaves behind, at two depths. The ephemeral clean-up takes a domain and a
 * partition, drops the ephemeral cookies through that partition's cookie manager, then hands the
 * partitioned storage to the browsing data remover unless cookies are allowed for the site. The
 * first-party clean-up takes a registrable domain and goes through the remover alone. Both start
 * their deletions and return without passing on an outcome.
 */
#include "components/ephemeral_storage/ephemeral_storage_service_delegate.h"

#include <memory>
#include <utility>

#include "base/functional/callback_helpers.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/browsing_data_filter_builder.h"
#include "content/public/browser/browsing_data_remover.h"
#include "content/public/browser/storage_partition.h"
#include "services/network/public/mojom/cookie_manager.mojom.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace ephemeral_storage {

namespace {

// The storage a site keeps besides cookies: the platform's storage bits.
constexpr uint64_t kEphemeralAreaRemoveMask = 127;
// Cookies, cache and the other site data of the platform's data types.
constexpr uint64_t kFirstPartyStorageRemoveMask = 0x224708D325FF;
// Both web origin types are named, so that a site whose origin counts as protected is cleaned like
// an ordinary one.
constexpr uint64_t kWebOriginTypes =
    content::BrowsingDataRemover::ORIGIN_TYPE_UNPROTECTED_WEB |
    content::BrowsingDataRemover::ORIGIN_TYPE_PROTECTED_WEB;

}  // namespace

EphemeralStorageServiceDelegate::EphemeralStorageServiceDelegate(
    content::BrowserContext* context,
    HostContentSettingsMap* host_content_settings_map,
    scoped_refptr<content_settings::CookieSettings> cookie_settings)
    : context_(context),
      host_content_settings_map_(host_content_settings_map),
      cookie_settings_(std::move(cookie_settings)) {}

EphemeralStorageServiceDelegate::~EphemeralStorageServiceDelegate() = default;

void EphemeralStorageServiceDelegate::CleanupTLDEphemeralArea(
    const TLDEphemeralAreaKey& key) {
  // An off-the-record context keeps every partition in memory; the context
  // sees to that.
  content::StoragePartition* partition = context_->GetStoragePartition(key.second);
  if (!partition) {
    return;
  }
  auto filter = std::make_unique<network::mojom::CookieDeletionFilter>();
  // The domain narrows the deletion: PelvaCookieMonster answers one that names an ephemeral domain
  // from that domain's store alone, while one without it goes through the main store too.
  filter->ephemeral_storage_domain = key.first;
  partition->GetCookieManagerForBrowserProcess()->DeleteCookies(
      std::move(filter), base::DoNothing());

  const GURL https_url("https://" + key.first);
  // The ephemeral cookies are deleted before this test, so ALLOW spares only the storage below.
  if (pelva_palisar::GetCookieControlType(host_content_settings_map_,
                                          cookie_settings_.get(), https_url) ==
      pelva_palisar::ControlType::ALLOW) {
    return;
  }
  const GURL http_url("http://" + key.first);
  auto builder = content::BrowsingDataFilterBuilder::Create(
      content::BrowsingDataFilterBuilder::Mode::kDelete);
  builder->SetOriginMatchingMode(
      content::BrowsingDataFilterBuilder::OriginMatchingMode::kThirdPartiesOnly);
  builder->AddOrigin(url::Origin::Create(https_url));
  builder->AddOrigin(url::Origin::Create(http_url));
  // The same domain in another partition is a different area with its own key, and must not be
  // touched here.
  builder->SetStoragePartitionConfig(key.second);
  context_->GetBrowsingDataRemover()->RemoveWithFilterAndReply(
      base::Time(), base::Time::Max(), kEphemeralAreaRemoveMask,
      kWebOriginTypes, std::move(builder), nullptr);
}

void EphemeralStorageServiceDelegate::CleanupFirstPartyStorageArea(
    const std::string& registrable_domain) {
  auto builder = content::BrowsingDataFilterBuilder::Create(
      content::BrowsingDataFilterBuilder::Mode::kDelete);
  builder->AddRegisterableDomain(registrable_domain);
  context_->GetBrowsingDataRemover()->RemoveWithFilterAndReply(
      base::Time(), base::Time::Max(), kFirstPartyStorageRemoveMask,
      kWebOriginTypes, std::move(builder), nullptr);
}

}  // namespace ephemeral_storage
