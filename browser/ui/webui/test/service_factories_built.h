// The profile's keyed-service factories, built as the browser builds them
// before its first profile, so that a profile made later has their
// preferences registered. A fixture's member, declared before the profile:
//
//   TestingBrowserProcess browser_process_;
//   const pelva::test::ServiceFactoriesBuilt factories_built_;
//   TestingProfile profile_;
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_TEST_SERVICE_FACTORIES_BUILT_H_
#define BROWSER_UI_WEBUI_TEST_SERVICE_FACTORIES_BUILT_H_

#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"

namespace pelva::test {

struct ServiceFactoriesBuilt {
  ServiceFactoriesBuilt() {
    ChromeBrowserMainExtraPartsProfiles::
        EnsureBrowserContextKeyedServiceFactoriesBuilt();
  }
};

}  // namespace pelva::test

#endif  // BROWSER_UI_WEBUI_TEST_SERVICE_FACTORIES_BUILT_H_
