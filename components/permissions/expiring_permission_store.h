// The permission decisions that end some day, by content-settings type and
// expiry, mirrored into "permission_lifetime.expirations" when the profile
// keeps preferences.
//
//   ExpiringPermissionStore store(prefs);
//   store.LoadFromPrefs();
//   store.AddGrant(ContentSettingsType::GEOLOCATION,
//                  ExpiryKey::ForTime(expiry), grant);
//
// An expiry is a wall-clock time (a time key) or a site whose tabs must all
// close (a site key); every time key sorts before every site key, so the first
// key of a type is its nearest timed expiry when it has one.
//
// Invariants: no list is empty and no type has an empty map.
// Threading: the UI thread.

#ifndef COMPONENTS_PERMISSIONS_EXPIRING_PERMISSION_STORE_H_
#define COMPONENTS_PERMISSIONS_EXPIRING_PERMISSION_STORE_H_

#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "base/time/time.h"
#include "components/content_settings/core/common/content_settings.h"
#include "components/content_settings/core/common/content_settings_types.h"
#include "url/gurl.h"

class PrefService;

namespace permissions {

struct ExpiryKey {
  static constexpr int64_t kSiteKeyTime = std::numeric_limits<int64_t>::max();

  static ExpiryKey ForTime(base::Time time);
  static ExpiryKey ForSite(std::string site_key);
  // A whole decimal int64 other than 0 is a time key; any other text (0
  // included) is a site key of that name.
  static ExpiryKey Parse(std::string_view text);

  // The domain, or the decimal time for a time key.
  std::string ToString() const;
  bool is_time_key() const { return domain.empty(); }

  auto operator<=>(const ExpiryKey&) const = default;
  bool operator==(const ExpiryKey&) const = default;

  // Microseconds since 1601-01-01 UTC; kSiteKeyTime for a site key.
  int64_t time = kSiteKeyTime;
  // Empty for a time key.
  std::string domain;
};

struct ExpiringGrant {
  // Absent embedding origin: the requesting origin is the top-level page.
  const GURL& embedding_origin_or_requesting() const {
    return embedding_origin ? *embedding_origin : requesting_origin;
  }
  bool operator==(const ExpiringGrant&) const = default;

  GURL requesting_origin;
  std::optional<GURL> embedding_origin;
  ContentSetting content_setting = CONTENT_SETTING_ALLOW;
};

class ExpiringPermissionStore {
 public:
  using Grants = std::vector<ExpiringGrant>;
  using KeyMap = std::map<ExpiryKey, Grants>;
  using TypeMap = std::map<ContentSettingsType, KeyMap>;
  using KeyRange = std::pair<KeyMap::iterator, KeyMap::iterator>;
  // Given one type's keys, the range [first, last) to take.
  using Selector = std::function<KeyRange(KeyMap&)>;

  // `prefs` (null: memory only, as off the record) must outlive the store.
  explicit ExpiringPermissionStore(PrefService* prefs);
  ExpiringPermissionStore(const ExpiringPermissionStore&) = delete;
  ExpiringPermissionStore& operator=(const ExpiringPermissionStore&) = delete;
  ~ExpiringPermissionStore();

  // Reads the preference. Entries of the wrong kind and grants without "ro"
  // are skipped (and left as they are); types that the registry does not
  // know are deleted from it.
  void LoadFromPrefs();
  void AddGrant(ContentSettingsType type,
                const ExpiryKey& key,
                ExpiringGrant grant);
  // Returns whether any grant went.
  bool RemoveGrantsIf(ContentSettingsType type,
                      const std::function<bool(const ExpiringGrant&)>& remove);
  // Moves out the grants of each type's selected range, in key order.
  std::map<ContentSettingsType, Grants> TakeGrantsInRange(
      const Selector& selector);

  const TypeMap& data() const { return data_; }

 private:
  // Writes the given keys of `type` as the store now has them.
  void WriteTypeKeys(ContentSettingsType type,
                     const std::vector<ExpiryKey>& keys);

  const raw_ptr<PrefService> prefs_;
  TypeMap data_;
};

}  // namespace permissions

#endif  // COMPONENTS_PERMISSIONS_EXPIRING_PERMISSION_STORE_H_
