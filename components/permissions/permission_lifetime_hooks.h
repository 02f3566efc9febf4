// Connects the platform's permission contexts to the lifetime managers:
// every context of a new permission manager reports its decisions to its
// profile's PermissionLifetimeManager before persisting them.
//
//   InstallPermissionLifetimeHooks();  // at start-up, before profiles
//
// Threading: installed once on the UI thread.

#ifndef COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_HOOKS_H_
#define COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_HOOKS_H_

namespace permissions {

void InstallPermissionLifetimeHooks();

}  // namespace permissions

#endif  // COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_HOOKS_H_
