/*
 * Gives permission decisions a limited life: a recorded one goes back to the default setting when
 * its time is reached or its site ends. PermissionDecided() files a grant in the store under a
 * time key or a site key; the timer or the watcher's callback later takes the due grants out and
 * resets them in the settings map. Changes made elsewhere arrive through
 * OnContentSettingChanged(), which drops grants that no longer match. removing_permissions_ makes
 * that observer ignore the resets made while grants are being expired.
 */
#include "components/permissions/permission_lifetime_manager.h"

#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "components/content_settings/core/browser/content_settings_registry.h"
#include "components/permissions/permission_lifetime_options.h"
#include "components/permissions/request_type.h"

namespace permissions {
namespace {

using KeyMap = ExpiringPermissionStore::KeyMap;
using KeyRange = ExpiringPermissionStore::KeyRange;

// Shares the site keys' time value, and so doubles as "no time key found" in
// UpdateExpirationTimer().
constexpr int64_t kNoExpiry = ExpiryKey::kSiteKeyTime;

// Every site key: they all sort after the largest time key.
KeyRange SiteKeys(KeyMap& keys) {
  return {keys.upper_bound(ExpiryKey{kNoExpiry, ""}), keys.end()};
}

}  // namespace

PermissionLifetimeManager::PermissionLifetimeManager(
    HostContentSettingsMap* map,
    PrefService* prefs,
    std::unique_ptr<SiteLifetimeWatcherInterface> watcher)
    : map_(map), prefs_(prefs), watcher_(std::move(watcher)), store_(prefs) {
  // The order matters: stored grants must be loaded before overdue ones can be taken out, and the
  // timer must exist because ExpireGrantsUpTo() updates it.
  store_.LoadFromPrefs();
  timer_ = std::make_unique<base::WallClockTimer>();
  ExpireGrantsUpTo(
      base::Time::Now().ToDeltaSinceWindowsEpoch().InMicroseconds());
  if (watcher_) {
    // A grant kept until its site's tabs close never survives a restart.
    const bool was_removing = std::exchange(removing_permissions_, true);
    ResetGrants(store_.TakeGrantsInRange(&SiteKeys));
    removing_permissions_ = was_removing;
    // The manager owns the watcher, which never outlives it.
    watcher_->SetSiteEndedCallback(
        base::BindRepeating(&PermissionLifetimeManager::OnSiteLifetimeEnded,
                            base::Unretained(this)));
  }
  // Observed last, so the resets above cause no callback here.
  map_observation_.Observe(map_);
}

PermissionLifetimeManager::~PermissionLifetimeManager() = default;

void PermissionLifetimeManager::Shutdown() {
  map_observation_.Reset();
  watcher_.reset();
  timer_->Stop();
  scheduled_expiry_ = 0;
}

void PermissionLifetimeManager::PermissionDecided(
    const PermissionRequest& request,
    const GURL& requesting_origin,
    const GURL& embedding_origin,
    PermissionDecision decision) {
  if ((decision != PermissionDecision::kAllow &&
       decision != PermissionDecision::kDeny) ||
      IsLifetimeExcludedRequestType(request.request_type()) ||
      !request.chosen_lifetime()) {
    return;
  }
  const std::optional<ContentSettingsType> type =
      RequestTypeToContentSettingsType(request.request_type());
  // Without a content settings type there is nothing that could be reset later.
  if (!type) {
    return;
  }
  ExpiringGrant grant;
  grant.requesting_origin = requesting_origin;
  grant.embedding_origin = embedding_origin;
  grant.content_setting = decision == PermissionDecision::kDeny
                              ? CONTENT_SETTING_BLOCK
                              : CONTENT_SETTING_ALLOW;

  const base::TimeDelta lifetime = *request.chosen_lifetime();
  if (lifetime.is_zero()) {
    // Without a watcher no site's end is ever reported, so such a decision
    // holds no longer than one without a site key.
    std::string site_key =
        watcher_ ? watcher_->WatchSite(requesting_origin) : std::string();
    if (!site_key.empty()) {
      store_.AddGrant(*type, ExpiryKey::ForSite(std::move(site_key)),
                      std::move(grant));
      return;
    }
    // The decision is written to the map after it is reported here, so a reset made now would be
    // overwritten; the posted one runs after the current task.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE,
        base::BindOnce(&PermissionLifetimeManager::ResetGrantToDefault,
                       weak_factory_.GetWeakPtr(), *type, requesting_origin,
                       embedding_origin));
    return;
  }
  // Time and TimeDelta saturate at the ends of the range.
  store_.AddGrant(*type, ExpiryKey::ForTime(base::Time::Now() + lifetime),
                  std::move(grant));
  UpdateExpirationTimer();
}

void PermissionLifetimeManager::OnContentSettingChanged(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsTypeSet content_type_set) {
  if (removing_permissions_ || content_type_set.ContainsAllTypes() ||
      !store_.data().count(content_type_set.GetType())) {
    return;
  }
  const ContentSettingsType type = content_type_set.GetType();
  const bool has_content_setting =
      content_settings::ContentSettingsRegistry::GetInstance()->Get(type);
  const bool removed = store_.RemoveGrantsIf(
      type, [&](const ExpiringGrant& grant) {
        const GURL& embedding = grant.embedding_origin_or_requesting();
        // An invalid pattern counts as matching everything.
        if (primary_pattern.IsValid() &&
            !primary_pattern.Matches(grant.requesting_origin)) {
          return false;
        }
        if (secondary_pattern.IsValid() &&
            !secondary_pattern.Matches(embedding)) {
          return false;
        }
        // Types without a registered content setting have no value to compare, so a change that
        // matches the origins is enough.
        if (!has_content_setting) {
          return true;
        }
        // A grant still equal to the map's value stays. Once an allow for an hour is recorded,
        // writing that allow to the map keeps the grant, while a later block by the user drops it,
        // so the timer will not undo the block.
        return map_->GetContentSetting(grant.requesting_origin, embedding,
                                       type) != grant.content_setting;
      });
  if (removed) {
    UpdateExpirationTimer();
  }
}

void PermissionLifetimeManager::ExpireGrantsUpTo(int64_t time) {
  // The old value is put back at the end, not plain false, so a nested call does not clear the
  // flag too early.
  const bool was_removing = std::exchange(removing_permissions_, true);
  // Together with upper_bound, the empty site string includes a key at exactly `time`: with 500,
  // time keys at 400 and 500 are taken and 600 stays.
  const ExpiryKey cut_off{time, ""};
  ResetGrants(store_.TakeGrantsInRange([&cut_off](KeyMap& keys) -> KeyRange {
    return {keys.begin(), keys.upper_bound(cut_off)};
  }));
  UpdateExpirationTimer();
  removing_permissions_ = was_removing;
}

void PermissionLifetimeManager::OnSiteLifetimeEnded(
    const std::string& site_key) {
  const bool was_removing = std::exchange(removing_permissions_, true);
  const ExpiryKey key = ExpiryKey::ForSite(site_key);
  ResetGrants(store_.TakeGrantsInRange([&key](KeyMap& keys) -> KeyRange {
    return keys.equal_range(key);
  }));
  // The timer needs no update, since it looks at time keys alone.
  removing_permissions_ = was_removing;
}

void PermissionLifetimeManager::ResetGrantToDefault(
    ContentSettingsType type,
    const GURL& requesting_origin,
    const GURL& embedding_origin) {
  map_->SetContentSettingDefaultScope(requesting_origin, embedding_origin,
                                      type, CONTENT_SETTING_DEFAULT);
}

void PermissionLifetimeManager::ResetGrants(
    const std::map<ContentSettingsType, ExpiringPermissionStore::Grants>&
        grants) {
  for (const auto& [type, list] : grants) {
    for (const ExpiringGrant& grant : list) {
      ResetGrantToDefault(type, grant.requesting_origin,
                          grant.embedding_origin_or_requesting());
    }
  }
}

void PermissionLifetimeManager::UpdateExpirationTimer() {
  int64_t nearest = kNoExpiry;
  for (const auto& [type, keys] : store_.data()) {
    // Needs each type in the store to have at least one key. Time keys sort before site keys, so
    // the first key is the type's earliest time, or a site key if it has no time keys. First times
    // of 300 and 900 in two types give 300.
    const ExpiryKey& first = keys.begin()->first;
    if (first.is_time_key()) {
      nearest = std::min(nearest, first.time);
    }
  }
  if (nearest == kNoExpiry) {
    timer_->Stop();
    scheduled_expiry_ = 0;
    return;
  }
  // The timer already waits for this time and need not be restarted.
  if (nearest == scheduled_expiry_) {
    return;
  }
  // The manager owns the timer, whose pending task goes with it, so the unretained pointer below
  // stays valid.
  scheduled_expiry_ = nearest;
  // The cut-off is the scheduled time, not the time the task runs at.
  timer_->Start(
      FROM_HERE,
      base::Time::FromDeltaSinceWindowsEpoch(base::Microseconds(nearest)),
      base::BindOnce(&PermissionLifetimeManager::ExpireGrantsUpTo,
                     base::Unretained(this), nearest));
}

}  // namespace permissions
