// Exceptions a caller asks of a cookie decision (storage-access grants and
// the like). The decisions here pass them through unchanged.
//
// A copyable value; any thread.
#ifndef STANDIN_NET_COOKIES_COOKIE_SETTING_OVERRIDE_H_
#define STANDIN_NET_COOKIES_COOKIE_SETTING_OVERRIDE_H_

#include <stdint.h>

namespace net {

enum class CookieSettingOverride : uint8_t {
  kStorageAccessGrantEligible = 0,
  kTopLevelStorageAccessGrantEligible = 1,
};

class CookieSettingOverrides {
 public:
  CookieSettingOverrides() = default;

  void Put(CookieSettingOverride o) { bits_ |= Bit(o); }
  bool Has(CookieSettingOverride o) const { return bits_ & Bit(o); }

  friend bool operator==(const CookieSettingOverrides&,
                         const CookieSettingOverrides&) = default;

 private:
  static uint32_t Bit(CookieSettingOverride o) {
    return 1u << static_cast<uint8_t>(o);
  }
  uint32_t bits_ = 0;
};

}  // namespace net

#endif  // STANDIN_NET_COOKIES_COOKIE_SETTING_OVERRIDE_H_
