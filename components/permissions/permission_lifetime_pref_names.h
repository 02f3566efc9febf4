// Profile keys of permission lifetimes.

#ifndef COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_PREF_NAMES_H_
#define COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_PREF_NAMES_H_

namespace permissions::prefs {

inline constexpr char kPermissionLifetimeRoot[] = "permission_lifetime";
// type name → expiry key text → [{"ro", "eo"?, "cs"}].
inline constexpr char kPermissionLifetimeExpirations[] =
    "permission_lifetime.expirations";

}  // namespace permissions::prefs

#endif  // COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_PREF_NAMES_H_
