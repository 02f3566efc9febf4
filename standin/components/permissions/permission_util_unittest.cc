/*
 * Pins the strings and enum numbers of the permissions: from content-settings type to string, from
 * blink permission type to string and from mojom permission to name. Two loops cast plain numbers
 * to the enums, so they depend on the numbering as well as on the strings.
 */
#include "components/permissions/permission_util.h"

#include <gtest/gtest.h>

#include "third_party/blink/public/common/permissions/permission_utils.h"

namespace {

using P = blink::PermissionType;
using T = ContentSettingsType;

TEST(PermissionUtilTest, SystemPermissionStrings) {
  const std::pair<T, const char*> kCases[] = {
      {T::PELVA_ADS, "PelvaAds"},
      {T::PELVA_COSMETIC_FILTERING, "PelvaCosmeticFiltering"},
      {T::PELVA_TRACKERS, "PelvaTrackers"},
      {T::PELVA_HTTP_UPGRADABLE_RESOURCES, "PelvaHttpUpgradableResource"},
      {T::PELVA_FINGERPRINTING_V2, "PelvaFingerprintingV2"},
      {T::PELVA_PALISAR, "PelvaPalisar"},
      {T::PELVA_REFERRERS, "PelvaReferrers"},
      {T::PELVA_COOKIES, "PelvaCookies"},
      {T::PELVA_GOOGLE_SIGN_IN, "PelvaGoogleSignInPermission"},
  };
  for (const auto& [type, text] : kCases) {
    // GetPermissionString() returns a std::string, so this compares the characters and not the
    // pointers.
    EXPECT_EQ(text, permissions::PermissionUtil::GetPermissionString(type));
  }
  // Nine values, the last right below NUM, each of which must have a string.
  for (int p = 47; p <= 55; ++p) {
    EXPECT_FALSE(blink::GetPermissionString(static_cast<P>(p)).empty()) << p;
  }
  EXPECT_EQ(56, static_cast<int>(P::NUM));
}

TEST(PermissionUtilDeathTest, UnknownPermissionTypeIsAProgrammingError) {
  EXPECT_DEATH(blink::GetPermissionString(P::NUM), "no permission string");
  // This type has no blink permission type, so the CHECK ends the child process of the death test
  // with the message matched here.
  EXPECT_DEATH(permissions::PermissionUtil::GetPermissionString(
                   T::PELVA_REMEMBER_1P_STORAGE),
               "is no permission");
}

TEST(PermissionNameTest, SystemNames) {
  using N = blink::mojom::PermissionName;
  const char* kNames[] = {"pelva_ads",
                          "pelva_cosmetic_filtering",
                          "pelva_trackers",
                          "pelva_http_upgradable_resources",
                          "pelva_fingerprinting_v2",
                          "pelva_palisar",
                          "pelva_referrers",
                          "pelva_cookies",
                          "pelva_google_sign_in"};
  for (int n = 38; n <= 46; ++n) {
    // The names follow the enum's order: 38 is entry 0, pelva_ads, and 46 is entry 8,
    // pelva_google_sign_in.
    EXPECT_EQ(kNames[n - 38],
              blink::mojom::PermissionNameToString(static_cast<N>(n)));
  }
  // One past the last name gives an empty text instead of ending the process.
  EXPECT_EQ("", blink::mojom::PermissionNameToString(static_cast<N>(47)));
}

}  // namespace
