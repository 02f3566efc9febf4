// The lifetimes a permission prompt offers, and their application to the
// prompt's requests.
//
//   std::vector<LifetimeChoice> choices = BuildLifetimeChoices();
//   if (CanOfferLifetimes(delegate)) ApplyLifetimeChoice(choices, 0, delegate);
//
// The switch "permission-lifetime-test-seconds" adds a short choice for
// manual tests; it is read once per process.
//
// Threading: the UI thread.

#ifndef COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_OPTIONS_H_
#define COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_OPTIONS_H_

#include <optional>
#include <string>
#include <vector>

#include "base/time/time.h"
#include "components/permissions/permission_prompt.h"
#include "components/permissions/request_type.h"

namespace permissions {

inline constexpr char kPermissionLifetimeTestSeconds[] =
    "permission-lifetime-test-seconds";

struct LifetimeChoice {
  std::u16string label;
  // As a request's chosen lifetime: absent forever, zero until the site's
  // tabs close.
  std::optional<base::TimeDelta> lifetime;
};

std::vector<LifetimeChoice> BuildLifetimeChoices();
// Disk quota, multiple downloads, protocol handlers and Widevine: their
// decisions never get a lifetime.
bool IsLifetimeExcludedRequestType(RequestType type);
bool CanOfferLifetimes(PermissionPrompt::Delegate* delegate);
// REQUIRES: `index` < choices.size().
void ApplyLifetimeChoice(const std::vector<LifetimeChoice>& choices,
                         size_t index,
                         PermissionPrompt::Delegate* delegate);

// Forgets the cached switch value, for tests that set it.
void ResetPermissionLifetimeTestSecondsForTesting();

}  // namespace permissions

#endif  // COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_OPTIONS_H_
