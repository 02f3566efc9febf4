/*
 * Holds the grants in nested maps, type to key to list, and mirrors changes into one dictionary
 * preference. LoadFromPrefs fills the maps; AddGrant, RemoveGrantsIf and TakeGrantsInRange change
 * them first and then pass the touched keys to WriteTypeKeys, which copies the present state of
 * those keys. That order matters, because a key or type already gone from the maps is what makes
 * WriteTypeKeys delete its entry.
 */
#include "components/permissions/expiring_permission_store.h"

#include <utility>

#include "base/strings/string_number_conversions.h"
#include "base/values.h"
#include "components/content_settings/core/browser/website_settings_info.h"
#include "components/content_settings/core/browser/website_settings_registry.h"
#include "components/permissions/permission_lifetime_pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"

namespace permissions {
namespace {

constexpr char kRequestingOrigin[] = "ro";
constexpr char kEmbeddingOrigin[] = "eo";
constexpr char kContentSetting[] = "cs";

std::optional<ExpiringGrant> GrantFromValue(const base::Value& value) {
  const base::Value::Dict* dict = value.GetIfDict();
  if (!dict) {
    return std::nullopt;
  }
  const std::string* requesting = dict->FindString(kRequestingOrigin);
  if (!requesting) {
    return std::nullopt;
  }
  ExpiringGrant grant;
  grant.requesting_origin = GURL(*requesting);
  if (const std::string* embedding = dict->FindString(kEmbeddingOrigin)) {
    grant.embedding_origin = GURL(*embedding);
  }
  // A grant stored without "cs" loads as allowed.
  grant.content_setting = static_cast<ContentSetting>(
      dict->FindInt(kContentSetting).value_or(CONTENT_SETTING_ALLOW));
  return grant;
}

base::Value::Dict GrantToValue(const ExpiringGrant& grant) {
  base::Value::Dict dict;
  dict.Set(kRequestingOrigin, grant.requesting_origin.spec());
  // An embedding origin equal to the requesting one is not stored. Such a grant reloads with
  // embedding_origin absent, and embedding_origin_or_requesting() still gives the same origin.
  if (grant.embedding_origin &&
      grant.embedding_origin->spec() != grant.requesting_origin.spec()) {
    dict.Set(kEmbeddingOrigin, grant.embedding_origin->spec());
  }
  dict.Set(kContentSetting, static_cast<int>(grant.content_setting));
  return dict;
}

}  // namespace

// static
ExpiryKey ExpiryKey::ForTime(base::Time time) {
  return ExpiryKey{time.ToDeltaSinceWindowsEpoch().InMicroseconds(), ""};
}

// static
ExpiryKey ExpiryKey::ForSite(std::string site_key) {
  return ExpiryKey{kSiteKeyTime, std::move(site_key)};
}

// static
ExpiryKey ExpiryKey::Parse(std::string_view text) {
  int64_t time = 0;
  // The return value is tested first, since StringToInt64 can leave a partial number in `time`
  // when it fails. "125" gives a time key; "12ab" and "0" give site keys of that name.
  if (base::StringToInt64(text, &time) && time != 0) {
    return ExpiryKey{time, ""};
  }
  return ForSite(std::string(text));
}

std::string ExpiryKey::ToString() const {
  return domain.empty() ? base::NumberToString(time) : domain;
}

ExpiringPermissionStore::ExpiringPermissionStore(PrefService* prefs)
    : prefs_(prefs) {}

ExpiringPermissionStore::~ExpiringPermissionStore() = default;

void ExpiringPermissionStore::LoadFromPrefs() {
  if (!prefs_) {
    return;
  }
  const auto* registry = content_settings::WebsiteSettingsRegistry::GetInstance();
  std::vector<std::string> unknown_types;
  for (const auto [type_name, type_value] :
       prefs_->GetDict(prefs::kPermissionLifetimeExpirations)) {
    const base::Value::Dict* keys = type_value.GetIfDict();
    if (!keys) {
      continue;
    }
    const content_settings::WebsiteSettingsInfo* info =
        registry->GetByName(type_name);
    if (!info) {
      // Only noted here, since removing the entry now would change the dictionary this loop is
      // walking.
      unknown_types.push_back(type_name);
      continue;
    }
    KeyMap key_map;
    for (const auto [key_text, grants_value] : *keys) {
      const base::Value::List* list = grants_value.GetIfList();
      if (!list) {
        continue;
      }
      Grants grants;
      for (const base::Value& item : *list) {
        if (std::optional<ExpiringGrant> grant = GrantFromValue(item)) {
          grants.push_back(std::move(*grant));
        }
      }
      // If every item was skipped the key is left out, so that no list in the map is empty.
      if (!grants.empty()) {
        key_map[ExpiryKey::Parse(key_text)] = std::move(grants);
      }
    }
    if (!key_map.empty()) {
      data_[info->type()] = std::move(key_map);
    }
  }
  if (!unknown_types.empty()) {
    ScopedDictPrefUpdate update(prefs_, prefs::kPermissionLifetimeExpirations);
    for (const std::string& name : unknown_types) {
      update->Remove(name);
    }
  }
}

void ExpiringPermissionStore::AddGrant(ContentSettingsType type,
                                       const ExpiryKey& key,
                                       ExpiringGrant grant) {
  // Nothing looks for an equal grant, so adding the same one twice stores it twice.
  data_[type][key].push_back(std::move(grant));
  WriteTypeKeys(type, {key});
}

bool ExpiringPermissionStore::RemoveGrantsIf(
    ContentSettingsType type,
    const std::function<bool(const ExpiringGrant&)>& remove) {
  auto type_it = data_.find(type);
  if (type_it == data_.end()) {
    return false;
  }
  KeyMap& key_map = type_it->second;
  std::vector<ExpiryKey> changed;
  for (auto it = key_map.begin(); it != key_map.end();) {
    const size_t erased = std::erase_if(it->second, remove);
    if (erased) {
      changed.push_back(it->first);
    }
    // Erasing invalidates `it`, so the loop goes on from the iterator that erase returns; the key
    // was copied into `changed` before that.
    it = it->second.empty() ? key_map.erase(it) : std::next(it);
  }
  if (changed.empty()) {
    return false;
  }
  // Dropping the type before the write makes WriteTypeKeys remove its whole entry. key_map refers
  // into the erased element and must not be used after this.
  if (key_map.empty()) {
    data_.erase(type_it);
  }
  WriteTypeKeys(type, changed);
  return true;
}

std::map<ContentSettingsType, ExpiringPermissionStore::Grants>
ExpiringPermissionStore::TakeGrantsInRange(const Selector& selector) {
  std::map<ContentSettingsType, Grants> taken;
  for (auto type_it = data_.begin(); type_it != data_.end();) {
    // A copy, because type_it has already moved on when the type is written below.
    const ContentSettingsType type = type_it->first;
    KeyMap& key_map = type_it->second;
    auto [first, last] = selector(key_map);
    std::vector<ExpiryKey> erased;
    for (auto it = first; it != last; ++it) {
      // Reached only when the range holds a key, so types with nothing selected do not appear in
      // the result.
      Grants& out = taken[type];
      std::move(it->second.begin(), it->second.end(), std::back_inserter(out));
      // The keys are copied out because the erase below destroys the originals, and the write
      // needs them afterwards.
      erased.push_back(it->first);
    }
    key_map.erase(first, last);
    type_it = key_map.empty() ? data_.erase(type_it) : std::next(type_it);
    if (!erased.empty()) {
      WriteTypeKeys(type, erased);
    }
  }
  return taken;
}

void ExpiringPermissionStore::WriteTypeKeys(
    ContentSettingsType type,
    const std::vector<ExpiryKey>& keys) {
  if (!prefs_) {
    return;
  }
  const content_settings::WebsiteSettingsInfo* info =
      content_settings::WebsiteSettingsRegistry::GetInstance()->Get(type);
  if (!info) {
    return;
  }
  ScopedDictPrefUpdate update(prefs_, prefs::kPermissionLifetimeExpirations);
  auto type_it = data_.find(type);
  if (type_it == data_.end()) {
    update->Remove(info->name());
    return;
  }
  for (const ExpiryKey& key : keys) {
    const std::string key_text = key.ToString();
    auto key_it = type_it->second.find(key);
    if (key_it == type_it->second.end()) {
      // FindDict rather than EnsureDict, so that deleting a key never creates an empty dictionary
      // for the type.
      if (base::Value::Dict* type_dict = update->FindDict(info->name())) {
        type_dict->Remove(key_text);
      }
      continue;
    }
    // The key's list is rebuilt from the map and replaces the stored one.
    base::Value::List list;
    for (const ExpiringGrant& grant : key_it->second) {
      list.Append(GrantToValue(grant));
    }
    update->EnsureDict(info->name())->Set(key_text, std::move(list));
  }
}

}  // namespace permissions
