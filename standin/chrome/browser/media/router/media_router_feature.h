// Whether casting is on for a profile: the profile's
// "media_router.enable_media_router" (a policy may set it).
//
//   if (media_router::MediaRouterEnabled(profile)) ...
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_MEDIA_ROUTER_MEDIA_ROUTER_FEATURE_H_
#define STANDIN_CHROME_BROWSER_MEDIA_ROUTER_MEDIA_ROUTER_FEATURE_H_

#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/prefs/pref_service.h"

namespace media_router {

// False for a context without preferences.
inline bool MediaRouterEnabled(content::BrowserContext* context) {
  Profile* profile = Profile::FromBrowserContext(context);
  return profile && profile->GetPrefs() &&
         profile->GetPrefs()->GetBoolean(prefs::kEnableMediaRouter);
}

}  // namespace media_router

#endif  // STANDIN_CHROME_BROWSER_MEDIA_ROUTER_MEDIA_ROUTER_FEATURE_H_
