/*
 * Manages when a site's ephemeral and first-party storage is thrown away. When the last use of a
 * domain ends, the service decides what to delete and does so through its delegate, at once or
 * after a keep-alive timer that renewed use cancels. First-party deletions are also noted in a
 * preference until carried out, so that a later session can finish them from a delayed startup
 * run. Separately, it switches single sites to session-only cookies through content settings,
 * hands out a token per domain for them, and takes those settings back in Shutdown.
 */
#include "components/ephemeral_storage/ephemeral_storage_service.h"

#include <utility>
#include <vector>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/common/content_settings.h"
#include "components/content_settings/core/common/content_settings_types.h"
#include "components/ephemeral_storage/ephemeral_storage_pref_names.h"
#include "components/ephemeral_storage/ephemeral_storage_service_delegate.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/site_instance.h"
#include "content/public/browser/storage_partition.h"
#include "net/base/features.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "net/cookies/canonical_cookie.h"
#include "net/cookies/cookie_options.h"
#include "net/cookies/cookie_partition_key_collection.h"
#include "services/network/public/mojom/cookie_manager.mojom.h"
#include "third_party/blink/public/common/storage_key/storage_key.h"
#include "third_party/blink/public/mojom/dom_storage/storage_area.mojom.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace ephemeral_storage {

namespace {

// The clean-up entry of a domain: "https://" + domain + "/".
GURL GetFirstPartyStorageURL(const std::string& ephemeral_domain) {
  return GURL("https://" + ephemeral_domain);
}

bool IsForgetFirstPartyStorageEnabled() {
  return base::FeatureList::IsEnabled(
             net::features::kPelvaForgetFirstPartyStorage) ||
         base::FeatureList::IsEnabled(
             net::features::kThirdPartyStoragePartitioning);
}

// The profile default's shape: a domain wildcard over every host.
bool IsBareWildcard(const ContentSettingsPattern& pattern) {
  // "[*.]example.com" also has a domain wildcard but carries a host, so it counts as a site's own
  // rule.
  return pattern.HasDomainWildcard() && pattern.GetHost().empty();
}

// Session-only cookies through a rule of the site's own (not the default).
bool IsSessionOnlyBySiteRule(HostContentSettingsMap* map, const GURL& url) {
  // The lookup fills in the pattern of the rule that decided, which is what tells a site rule from
  // the profile default with the same setting.
  content_settings::SettingInfo info;
  ContentSetting setting = map->GetContentSetting(
      url, url, ContentSettingsType::COOKIES, &info);
  return setting == CONTENT_SETTING_SESSION_ONLY &&
         !IsBareWildcard(info.primary_pattern);
}

}  // namespace

EphemeralStorageService::EphemeralStorageService(
    content::BrowserContext* context,
    HostContentSettingsMap* host_content_settings_map,
    std::unique_ptr<EphemeralStorageServiceDelegate> delegate,
    PrefService* prefs)
    : context_(context),
      host_content_settings_map_(host_content_settings_map),
      delegate_(std::move(delegate)),
      prefs_(prefs),
      tld_ephemeral_area_keep_alive_(base::Seconds(
          net::features::kPelvaEphemeralStorageKeepAliveTimeInSeconds.Get())) {
  DCHECK(context_);
  DCHECK(host_content_settings_map_);
  DCHECK(delegate_);
  // Off-the-record profiles never write clean-up entries, so they have nothing to pick up at
  // startup.
  if (base::FeatureList::IsEnabled(
          net::features::kPelvaForgetFirstPartyStorage) &&
      !IsOffTheRecord()) {
    ScheduleFirstPartyStorageAreasCleanupOnStartup();
  }
}

EphemeralStorageService::~EphemeralStorageService() = default;

// static
void EphemeralStorageService::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  // Must run before a service is constructed on these preferences, because the constructor may
  // read the list straight away.
  registry->RegisterListPref(kFirstPartyStorageOriginsToCleanup);
}

void EphemeralStorageService::Shutdown() {
  // Takes back the session-only rules set by Set1PESEnabledForUrl, which would otherwise stay in
  // the settings map after the session.
  for (const ContentSettingsPattern& pattern :
       patterns_to_cleanup_on_shutdown_) {
    host_content_settings_map_->SetContentSettingCustomScope(
        pattern, ContentSettingsPattern::Wildcard(),
        ContentSettingsType::COOKIES, CONTENT_SETTING_DEFAULT);
  }
  observer_list_.Clear();
  // Drops pending timer tasks and storage replies. A caller still waiting on CanEnable1PESForUrl
  // gets no answer, and a first-party clean-up that was still waiting keeps its entry in the
  // preference.
  weak_ptr_factory_.InvalidateWeakPtrs();
}

bool EphemeralStorageService::IsOffTheRecord() const {
  return context_->IsOffTheRecord();
}

// Enables 1PES for the URL only if no explicit cookie rule covers it and it has neither cookies
// nor local storage. The checks run in that order and the first failing one answers false; on
// success the rule is set before the callback hears true.
void EphemeralStorageService::CanEnable1PESForUrl(
    const GURL& url,
    base::OnceCallback<void(bool)> callback) {
  auto on_answer =
      base::BindOnce(&EphemeralStorageService::OnCanEnable1PESForUrl,
                     weak_ptr_factory_.GetWeakPtr(), url, std::move(callback));

  // The first rule that matches decides; only the default may be replaced.
  for (const ContentSettingPatternSource& rule :
       host_content_settings_map_->GetSettingsForOneType(
           ContentSettingsType::COOKIES)) {
    if (rule.primary_pattern.Matches(url) &&
        rule.secondary_pattern.Matches(url)) {
      if (rule.source != content_settings::ProviderType::kDefaultProvider) {
        // This answer is given synchronously, so the callback can run before the method returns;
        // the other answers arrive from a posted task.
        std::move(on_answer).Run(false);
        return;
      }
      break;
    }
  }

  scoped_refptr<content::SiteInstance> site_instance =
      content::SiteInstance::CreateForURL(context_, url);
  content::StoragePartition* partition =
      context_->GetStoragePartition(site_instance.get());
  // The partition lives as long as the context, which outlives the service;
  // the weak pointer in `on_answer` guards the rest.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(
          [](content::StoragePartition* partition, const GURL& url,
             base::OnceCallback<void(bool)> on_answer,
             base::WeakPtr<EphemeralStorageService> service) {
            if (!service) {
              return;
            }
            // The all-inclusive options also count cookies that an ordinary request would leave
            // out, such as HttpOnly or SameSite ones. Any cookie at all means the site already has
            // state.
            partition->GetCookieManagerForBrowserProcess()->GetCookieList(
                url, net::CookieOptions::MakeAllInclusive(),
                net::CookiePartitionKeyCollection(),
                base::BindOnce(
                    [](content::StoragePartition* partition, const GURL& url,
                       base::OnceCallback<void(bool)> on_answer,
                       const std::vector<net::CanonicalCookie>& cookies) {
                      if (!cookies.empty()) {
                        std::move(on_answer).Run(false);
                        return;
                      }
                      partition
                          ->GetLocalStorageArea(
                              blink::StorageKey::CreateFirstParty(
                                  url::Origin::Create(url)))
                          ->GetAll(base::BindOnce(
                              [](base::OnceCallback<void(bool)> on_answer,
                                 std::vector<blink::mojom::KeyValuePtr> data) {
                                // Reached only when no cookie was found, so an empty area here
                                // means that both stores are empty.
                                std::move(on_answer).Run(data.empty());
                              },
                              std::move(on_answer)));
                    },
                    partition, url, std::move(on_answer)));
          },
          partition, url, std::move(on_answer),
          weak_ptr_factory_.GetWeakPtr()));
}

void EphemeralStorageService::OnCanEnable1PESForUrl(
    const GURL& url,
    base::OnceCallback<void(bool)> callback,
    bool can_enable) {
  // The setting is changed before the callback runs, so a caller that loads the URL from its
  // callback already finds the session-only rule.
  if (can_enable) {
    Set1PESEnabledForUrl(url, true);
  }
  std::move(callback).Run(can_enable);
}

void EphemeralStorageService::Set1PESEnabledForUrl(const GURL& url,
                                                   bool enable) {
  // The pattern covers this exact host and not its subdomains.
  const ContentSettingsPattern pattern =
      ContentSettingsPattern::FromURLNoWildcard(url);
  if (enable) {
    patterns_to_cleanup_on_shutdown_.insert(pattern);
  } else {
    // Removed even when this service never set it: after a crash this is
    // the only clean-up of a rule left from the last session.
    patterns_to_cleanup_on_shutdown_.erase(pattern);
  }
  // Setting CONTENT_SETTING_DEFAULT removes the site's rule, so the profile default applies again.
  host_content_settings_map_->SetContentSettingCustomScope(
      pattern, ContentSettingsPattern::Wildcard(),
      ContentSettingsType::COOKIES,
      enable ? CONTENT_SETTING_SESSION_ONLY : CONTENT_SETTING_DEFAULT);
}

std::optional<base::UnguessableToken> EphemeralStorageService::Get1PESToken(
    const url::Origin& origin) {
  GURL url;
  // An opaque origin leaves the URL empty.
  if (!origin.opaque()) {
    url = origin.scheme() == "file" ? GURL("file:///") : origin.GetURL();
  }
  std::string domain = net::registry_controlled_domains::GetDomainAndRegistry(
      url, net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  // Hosts without a registrable domain, such as localhost or an IP address, are keyed by the host
  // itself.
  if (domain.empty()) {
    domain = origin.host();
  }
  // Checked on each call, before the map, so a token created earlier is no longer handed out once
  // the site's rule is gone.
  if (!IsSessionOnlyBySiteRule(host_content_settings_map_, url)) {
    return std::nullopt;
  }
  auto it = fpes_tokens_.find(domain);
  if (it == fpes_tokens_.end()) {
    it = fpes_tokens_.emplace(domain, base::UnguessableToken::Create()).first;
  }
  return it->second;
}

void EphemeralStorageService::AddObserver(
    EphemeralStorageServiceObserver* observer) {
  observer_list_.AddObserver(observer);
}

void EphemeralStorageService::RemoveObserver(
    EphemeralStorageServiceObserver* observer) {
  observer_list_.RemoveObserver(observer);
}

void EphemeralStorageService::FirstPartyStorageAreaInUse(
    const std::string& ephemeral_domain,
    const content::StoragePartitionConfig& storage_partition_config) {
  // Destroying the timer cancels its task, so renewed use within the keep-alive time saves the
  // area.
  tld_ephemeral_areas_to_cleanup_.erase(
      TLDEphemeralAreaKey(ephemeral_domain, storage_partition_config));
  if (IsForgetFirstPartyStorageEnabled() && !IsOffTheRecord()) {
    // The startup copy has to lose the entry too, or the delayed startup run would delete the
    // storage of a site that is open again.
    RemoveCleanupEntry(ephemeral_domain, /*also_startup_copy=*/true);
  }
}

// Decides what to delete when a domain's last use in a partition ends. With palisar_down set,
// neither kind of storage is deleted, but the token is still dropped and the observers are still
// told.
void EphemeralStorageService::TLDEphemeralLifetimeDestroyed(
    const std::string& ephemeral_domain,
    const content::StoragePartitionConfig& storage_partition_config,
    bool palisar_down) {
  const TLDEphemeralAreaKey key(ephemeral_domain, storage_partition_config);
  bool cleanup_first_party_storage_area = false;
  if (IsForgetFirstPartyStorageEnabled() && !palisar_down) {
    const GURL url = GetFirstPartyStorageURL(ephemeral_domain);
    // A site made session-only by its own rule is 1PES: its storage is
    // ephemeral already.
    const bool is_1pes =
        base::FeatureList::IsEnabled(
            net::features::kThirdPartyStoragePartitioning) &&
        IsSessionOnlyBySiteRule(host_content_settings_map_, url);
    if (!is_1pes && host_content_settings_map_->GetContentSetting(
                        url, url, ContentSettingsType::PELVA_REMEMBER_1P_STORAGE) ==
                        CONTENT_SETTING_BLOCK) {
      cleanup_first_party_storage_area = true;
      if (!IsOffTheRecord()) {
        // Written before the deletion, so the entry survives if the session ends while the timer
        // is pending. Repeated closings can append duplicates; EraseValue later removes all equal
        // entries together.
        ScopedListPrefUpdate update(prefs_, kFirstPartyStorageOriginsToCleanup);
        update->Append(url.spec());
      }
    }
  }
  const bool cleanup_tld_ephemeral_area = !palisar_down;

  if (base::FeatureList::IsEnabled(
          net::features::kPelvaEphemeralStorageKeepAlive)) {
    auto timer = std::make_unique<base::OneShotTimer>();
    timer->Start(
        FROM_HERE, tld_ephemeral_area_keep_alive_,
        base::BindOnce(&EphemeralStorageService::ClearEphemeralAreaOnTimer,
                       weak_ptr_factory_.GetWeakPtr(), key,
                       cleanup_tld_ephemeral_area,
                       cleanup_first_party_storage_area));
    // A pending clean-up of the area stays; the new timer is dropped.
    tld_ephemeral_areas_to_cleanup_.emplace(key, std::move(timer));
    return;
  }
  ClearEphemeralArea(key, cleanup_tld_ephemeral_area,
                     cleanup_first_party_storage_area);
}

void EphemeralStorageService::ClearEphemeralAreaOnTimer(
    const TLDEphemeralAreaKey& key,
    bool cleanup_tld_ephemeral_area,
    bool cleanup_first_party_storage_area) {
  // The key is copied: erasing the timer frees the task's bound arguments.
  const TLDEphemeralAreaKey key_copy = key;
  // The spent timer must leave the map: emplace does not replace an existing key, so the next
  // closing of this area would lose its new timer.
  tld_ephemeral_areas_to_cleanup_.erase(key_copy);
  ClearEphemeralArea(key_copy, cleanup_tld_ephemeral_area,
                     cleanup_first_party_storage_area);
}

// Shared end of the timed and the immediate path. Observers come last and are notified whichever
// of the two flags are set.
void EphemeralStorageService::ClearEphemeralArea(
    const TLDEphemeralAreaKey& key,
    bool cleanup_tld_ephemeral_area,
    bool cleanup_first_party_storage_area) {
  if (cleanup_tld_ephemeral_area) {
    delegate_->CleanupTLDEphemeralArea(key);
  }
  // Tokens are stored by domain alone, so clearing the area in one partition ends the token for
  // all of them; the next request creates a new one.
  fpes_tokens_.erase(key.first);
  if (cleanup_first_party_storage_area) {
    CleanupFirstPartyStorageArea(key);
  }
  for (EphemeralStorageServiceObserver& observer : observer_list_) {
    observer.OnCleanupTLDEphemeralArea(key);
  }
}

void EphemeralStorageService::CleanupFirstPartyStorageArea(
    const TLDEphemeralAreaKey& key) {
  delegate_->CleanupFirstPartyStorageArea(key.first);
  if (!IsOffTheRecord()) {
    // Only the preference is updated. A site that is also in the startup copy stays there and is
    // cleaned again by the startup run.
    RemoveCleanupEntry(key.first, /*also_startup_copy=*/false);
  }
}

void EphemeralStorageService::RemoveCleanupEntry(
    const std::string& ephemeral_domain,
    bool also_startup_copy) {
  const base::Value entry(GetFirstPartyStorageURL(ephemeral_domain).spec());
  {
    // The inner scope ends the update, and with it the change notification, before the in-memory
    // copy is touched.
    ScopedListPrefUpdate update(prefs_, kFirstPartyStorageOriginsToCleanup);
    update->EraseValue(entry);
  }
  if (also_startup_copy) {
    first_party_storage_areas_to_cleanup_on_startup_.EraseValue(entry);
  }
}

void EphemeralStorageService::ScheduleFirstPartyStorageAreasCleanupOnStartup() {
  // A snapshot of what earlier sessions left behind. Entries added while the delay runs are not in
  // it and are left to their own timers.
  first_party_storage_areas_to_cleanup_on_startup_ =
      prefs_->GetList(kFirstPartyStorageOriginsToCleanup).Clone();
  first_party_storage_areas_startup_cleanup_timer_.Start(
      FROM_HERE,
      base::Seconds(
          net::features::
              kPelvaForgetFirstPartyStorageStartupCleanupDelayInSeconds.Get()),
      base::BindOnce(
          &EphemeralStorageService::CleanupFirstPartyStorageAreasOnStartup,
          weak_ptr_factory_.GetWeakPtr()));
}

void EphemeralStorageService::CleanupFirstPartyStorageAreasOnStartup() {
  ScopedListPrefUpdate update(prefs_, kFirstPartyStorageOriginsToCleanup);
  // Walks the copy, so erasing from the preference list does not disturb the iteration.
  for (const base::Value& entry :
       first_party_storage_areas_to_cleanup_on_startup_) {
    if (!entry.is_string()) {
      continue;
    }
    // Erased before the URL is checked, so an entry that does not parse is discarded instead of
    // returning at every start.
    update->EraseValue(entry);
    const GURL url(entry.GetString());
    if (url.is_valid()) {
      delegate_->CleanupFirstPartyStorageArea(url.host());
    }
  }
  first_party_storage_areas_to_cleanup_on_startup_.clear();
}

}  // namespace ephemeral_storage
