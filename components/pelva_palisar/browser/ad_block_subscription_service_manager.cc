/*
 * Stores the subscriptions' records, fetches their lists through the download manager and keeps
 * one provider for each enabled list. Lookups read subscriptions_, a copy of the preference;
 * writes go to the preference and then renew the copy. Stored records get their providers, and the
 * periodic check starts, only in OnGetDownloadManager. A download ends in OnSuccessfulDownload or
 * OnFailedDownload, which stamp the record; after a success the provider notifies its observers,
 * and the list's header values come back through OnListMetadata. These three look the record up
 * afresh, since the subscription may have been deleted meanwhile.
 */
#include "components/pelva_palisar/browser/ad_block_subscription_service_manager.h"

#include <openssl/sha.h>

#include <utility>

#include "base/base64url.h"
#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/location.h"
#include "base/task/thread_pool.h"
#include "base/time/time.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/filter_list_usage_recorder.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"

namespace pelva_palisar {

namespace {

// The first check comes a minute after the download manager arrives, later ones at the interval
// below. A list is therefore fetched at the first check after it falls due, not at the exact hour.
constexpr base::TimeDelta kInitialCheckDelay = base::Minutes(1);
constexpr base::TimeDelta kCheckInterval = base::Minutes(60);

// A free function over a copy of the root, so that the download manager's
// path callback needs no pointer to the service manager.
base::FilePath SubscriptionPathUnder(const base::FilePath& root,
                                     const GURL& subscription_url) {
  const std::string& spec = subscription_url.spec();
  // The name depends on the spec alone, so a list stored by an earlier run is found again only
  // while hash and encoding stay the same. The URL-safe alphabet has no '/', which would split the
  // name into two path components.
  uint8_t digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const uint8_t*>(spec.data()), spec.size(), digest);
  std::string name;
  base::Base64UrlEncode(base::span<const uint8_t>(digest, sizeof(digest)),
                        base::Base64UrlEncodePolicy::INCLUDE_PADDING, &name);
  return root.AppendASCII(name);
}

// In the background; a failure is not reported.
void DeleteDirectoryLater(const base::FilePath& dir) {
  // BLOCK_SHUTDOWN makes shutdown wait for this task; otherwise the directory could stay on disk
  // with no record left that leads to it.
  base::ThreadPool::PostTask(
      FROM_HERE,
      {base::TaskPriority::BEST_EFFORT, base::MayBlock(),
       base::TaskShutdownBehavior::BLOCK_SHUTDOWN},
      base::BindOnce(base::IgnoreResult(&base::DeletePathRecursively), dir));
}

}  // namespace

AdBlockSubscriptionServiceManager::AdBlockSubscriptionServiceManager(
    PrefService* local_state,
    AdBlockSubscriptionDownloadManager::DownloadManagerGetter getter,
    const base::FilePath& profile_dir,
    FilterListUsageRecorder* usage_recorder)
    : local_state_(local_state),
      subscription_path_(profile_dir.AppendASCII(kSubscriptionsDirectory)),
      usage_recorder_(usage_recorder) {
  // The getter may answer at once or later. Until it does, subscriptions_ stays empty unless a
  // write fills it, so GetInfo does not find records from an earlier run.
  if (getter) {
    getter.Run(base::BindOnce(
        &AdBlockSubscriptionServiceManager::OnGetDownloadManager,
        weak_factory_.GetWeakPtr()));
  }
}

AdBlockSubscriptionServiceManager::~AdBlockSubscriptionServiceManager() {
  // From here on the callbacks held by the download manager, the providers and the scheduler do
  // nothing when run.
  weak_factory_.InvalidateWeakPtrs();
  update_scheduler_.Stop();
}

base::FilePath AdBlockSubscriptionServiceManager::GetSubscriptionPath(
    const GURL& subscription_url) const {
  return SubscriptionPathUnder(subscription_path_, subscription_url);
}

GURL AdBlockSubscriptionServiceManager::GetListTextPath(
    const GURL& subscription_url) const {
  return GURL("file://" + GetSubscriptionPath(subscription_url)
                              .AppendASCII(kSubscriptionListTextFile)
                              .value());
}

std::vector<SubscriptionInfo>
AdBlockSubscriptionServiceManager::GetSubscriptions() const {
  std::vector<SubscriptionInfo> infos;
  for (const auto [spec, value] : subscriptions_) {
    if (value.is_dict()) {
      infos.push_back(SubscriptionInfoFromDict(GURL(spec), value.GetDict()));
    }
  }
  return infos;
}

std::optional<SubscriptionInfo> AdBlockSubscriptionServiceManager::GetInfo(
    const GURL& subscription_url) const {
  const base::Value::Dict* dict =
      subscriptions_.FindDict(subscription_url.spec());
  if (!dict) {
    return std::nullopt;
  }
  return SubscriptionInfoFromDict(subscription_url, *dict);
}

void AdBlockSubscriptionServiceManager::OnGetDownloadManager(
    AdBlockSubscriptionDownloadManager* manager) {
  // Held weakly because the download manager may go first; RefreshSubscription then starts
  // nothing.
  download_manager_ = manager->AsWeakPtr();
  manager->set_subscription_path_callback(
      base::BindRepeating(&SubscriptionPathUnder, subscription_path_));
  manager->set_on_download_succeeded_callback(base::BindRepeating(
      &AdBlockSubscriptionServiceManager::OnSuccessfulDownload,
      weak_factory_.GetWeakPtr()));
  manager->set_on_download_failed_callback(
      base::BindRepeating(&AdBlockSubscriptionServiceManager::OnFailedDownload,
                          weak_factory_.GetWeakPtr()));
  manager->CancelAllPendingDownloads();
  if (local_state_) {
    RefreshCopy();
    for (const SubscriptionInfo& info : GetSubscriptions()) {
      // A subscription created before the download manager arrived already has its provider, which
      // must not be replaced.
      if (!info.enabled ||
          subscription_filters_providers_.contains(info.subscription_url)) {
        continue;
      }
      std::unique_ptr<AdBlockSubscriptionFiltersProvider> provider =
          MakeProvider(info.subscription_url);
      provider->NotifyObservers(provider->is_default_engine());
      subscription_filters_providers_.emplace(info.subscription_url,
                                              std::move(provider));
    }
  }
  update_scheduler_.Schedule(
      kInitialCheckDelay, kCheckInterval,
      base::BindRepeating(
          &AdBlockSubscriptionServiceManager::CheckForSubscriptionUpdates,
          weak_factory_.GetWeakPtr()),
      base::DoNothing());
}

void AdBlockSubscriptionServiceManager::CheckForSubscriptionUpdates(
    base::OnceClosure on_finished) {
  if (local_state_) {
    RefreshCopy();
    const base::Time now = base::Time::Now();
    for (const SubscriptionInfo& info : GetSubscriptions()) {
      // A success stamps both times with the same value and a failure only the attempt, so unequal
      // times mean the last attempt failed and is repeated at the next check. With expires 48, a
      // success waits 48 hours. A record never tried has two equal null times, but their distance
      // from now is centuries, so it is due as well.
      const bool failed_last = info.last_update_attempt !=
                               info.last_successful_update_attempt;
      if (info.enabled &&
          (now - info.last_update_attempt >= base::Hours(info.expires) ||
           failed_last)) {
        RefreshSubscription(info.subscription_url, /*from_ui=*/false);
      }
    }
  }
  std::move(on_finished).Run();
}

void AdBlockSubscriptionServiceManager::RefreshSubscription(
    const GURL& subscription_url,
    bool from_ui) {
  // When no download can start, the record is left untouched, so a due list stays due for the next
  // check.
  if (download_manager_ && download_manager_->IsAvailableForDownloads()) {
    download_manager_->StartDownload(subscription_url, from_ui);
  }
}

void AdBlockSubscriptionServiceManager::CreateSubscription(
    const GURL& subscription_url) {
  // An enabled subscription has a provider and is left alone. A disabled one has none, so it
  // passes this test and its record is overwritten with defaults: title, homepage and times are
  // lost.
  if (subscription_filters_providers_.contains(subscription_url)) {
    return;
  }
  SubscriptionInfo info;
  info.subscription_url = subscription_url;
  info.enabled = true;
  UpdateSubscriptionPrefs(subscription_url, info);
  subscription_filters_providers_.emplace(subscription_url,
                                          MakeProvider(subscription_url));
  // The new provider is not made to notify above; OnSuccessfulDownload does that once the list is
  // on disk.
  RefreshSubscription(subscription_url, /*from_ui=*/true);
}

void AdBlockSubscriptionServiceManager::EnableSubscription(
    const GURL& subscription_url,
    bool enabled) {
  std::optional<SubscriptionInfo> info = GetInfo(subscription_url);
  if (!info) {
    return;
  }
  if (enabled) {
    if (!subscription_filters_providers_.contains(subscription_url)) {
      std::unique_ptr<AdBlockSubscriptionFiltersProvider> provider =
          MakeProvider(subscription_url);
      provider->NotifyObservers(provider->is_default_engine());
      subscription_filters_providers_.emplace(subscription_url,
                                              std::move(provider));
    }
  } else {
    // Only the provider goes. The record and the downloaded list stay, so enabling again needs no
    // download.
    subscription_filters_providers_.erase(subscription_url);
  }
  info->enabled = enabled;
  UpdateSubscriptionPrefs(subscription_url, *info);
}

void AdBlockSubscriptionServiceManager::DeleteSubscription(
    const GURL& subscription_url) {
  subscription_filters_providers_.erase(subscription_url);
  if (local_state_) {
    ScopedDictPrefUpdate(local_state_, kAdBlockListSubscriptions)
        ->Remove(subscription_url.spec());
    RefreshCopy();
  }
  DeleteDirectoryLater(GetSubscriptionPath(subscription_url));
}

void AdBlockSubscriptionServiceManager::OnSuccessfulDownload(
    const GURL& subscription_url) {
  std::optional<SubscriptionInfo> info = GetInfo(subscription_url);
  if (!info) {
    // Without local state a missing record does not mean a deletion, and a provider still present
    // may need the file, so the directory stays in both cases.
    if (!local_state_ ||
        subscription_filters_providers_.contains(subscription_url)) {
      return;
    }
    // Deleted while its download ran: the move just recreated the
    // directory.
    DeleteDirectoryLater(GetSubscriptionPath(subscription_url));
    return;
  }
  info->last_update_attempt = base::Time::Now();
  // Copied rather than read from the clock again: two calls to Now() could differ, and the check
  // would take that for a failure.
  info->last_successful_update_attempt = info->last_update_attempt;
  UpdateSubscriptionPrefs(subscription_url, *info);
  auto it = subscription_filters_providers_.find(subscription_url);
  // A subscription disabled during its download has no provider; its times are recorded all the
  // same.
  if (it != subscription_filters_providers_.end()) {
    it->second->NotifyObservers(it->second->is_default_engine());
  }
  NotifyObservers();
}

void AdBlockSubscriptionServiceManager::OnFailedDownload(
    const GURL& subscription_url) {
  std::optional<SubscriptionInfo> info = GetInfo(subscription_url);
  if (!info) {
    return;
  }
  // The success time keeps its old value, which marks the record for a retry at the next check.
  info->last_update_attempt = base::Time::Now();
  UpdateSubscriptionPrefs(subscription_url, *info);
  NotifyObservers();
}

void AdBlockSubscriptionServiceManager::OnListMetadata(
    const GURL& subscription_url,
    const FilterListMetadataValue& metadata) {
  std::optional<SubscriptionInfo> info = GetInfo(subscription_url);
  if (!info) {
    return;
  }
  // The first title sticks, while homepage and expiry follow the current version of the list. One
  // that names neither clears the homepage and returns to 168 hours.
  if (!info->title && metadata.title) {
    info->title = metadata.title;
  }
  info->homepage = metadata.homepage;
  info->expires =
      metadata.expires_hours.value_or(kSubscriptionDefaultExpiresHours);
  UpdateSubscriptionPrefs(subscription_url, *info);
  NotifyObservers();
}

void AdBlockSubscriptionServiceManager::AddObserver(
    AdBlockSubscriptionServiceManagerObserver* observer) {
  observers_.AddObserver(observer);
}

void AdBlockSubscriptionServiceManager::RemoveObserver(
    AdBlockSubscriptionServiceManagerObserver* observer) {
  observers_.RemoveObserver(observer);
}

std::unique_ptr<AdBlockSubscriptionFiltersProvider>
AdBlockSubscriptionServiceManager::MakeProvider(const GURL& subscription_url) {
  return std::make_unique<AdBlockSubscriptionFiltersProvider>(
      local_state_,
      GetSubscriptionPath(subscription_url)
          .AppendASCII(kSubscriptionListTextFile),
      base::BindRepeating(&AdBlockSubscriptionServiceManager::OnListMetadata,
                          weak_factory_.GetWeakPtr(), subscription_url));
}

void AdBlockSubscriptionServiceManager::UpdateSubscriptionPrefs(
    const GURL& subscription_url,
    const SubscriptionInfo& info) {
  if (!local_state_) {
    return;
  }
  // Set replaces the whole record, so a homepage that is no longer known disappears from it. The
  // copy must be renewed before the next lookup: OnListMetadata would otherwise start from the old
  // record and write back the times from before the download.
  ScopedDictPrefUpdate(local_state_, kAdBlockListSubscriptions)
      ->Set(subscription_url.spec(), SubscriptionInfoToDict(info));
  RefreshCopy();
  usage_recorder_->ReportFilterListUsage();
}

void AdBlockSubscriptionServiceManager::RefreshCopy() {
  if (local_state_) {
    // A clone, so changes made to the preference elsewhere stay unseen until the next write or
    // periodic check.
    subscriptions_ = local_state_->GetDict(kAdBlockListSubscriptions).Clone();
  }
}

void AdBlockSubscriptionServiceManager::NotifyObservers() {
  for (AdBlockSubscriptionServiceManagerObserver& observer : observers_) {
    observer.OnServiceUpdateEvent();
  }
}

}  // namespace pelva_palisar
