// The platform's extra part for profiles: before the first profile loads it
// makes every keyed-service factory exist, so that each takes part in the
// dependency graph that the profile's services are built by. The embedder's
// factories are made at the same step, through its hook.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_PROFILES_CHROME_BROWSER_MAIN_EXTRA_PARTS_PROFILES_H_
#define STANDIN_CHROME_BROWSER_PROFILES_CHROME_BROWSER_MAIN_EXTRA_PARTS_PROFILES_H_

#include "chrome/browser/chrome_browser_main_extra_parts.h"

class ChromeBrowserMainExtraPartsProfiles : public ChromeBrowserMainExtraParts {
 public:
  // Makes the embedder's factories exist; null removes.
  using FactoriesHook = void (*)();
  static void SetEmbedderFactoriesHook(FactoriesHook hook);

  // Every factory, the platform's and the embedder's. Safe to call again.
  static void EnsureBrowserContextKeyedServiceFactoriesBuilt();

  // ChromeBrowserMainExtraParts:
  void PreProfileInit() override;
};

#endif  // STANDIN_CHROME_BROWSER_PROFILES_CHROME_BROWSER_MAIN_EXTRA_PARTS_PROFILES_H_
