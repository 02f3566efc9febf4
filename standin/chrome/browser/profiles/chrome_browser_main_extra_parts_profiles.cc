#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"

namespace {
ChromeBrowserMainExtraPartsProfiles::FactoriesHook g_factories_hook = nullptr;
}  // namespace

// static
void ChromeBrowserMainExtraPartsProfiles::SetEmbedderFactoriesHook(
    FactoriesHook hook) {
  g_factories_hook = hook;
}

// static
void ChromeBrowserMainExtraPartsProfiles::
    EnsureBrowserContextKeyedServiceFactoriesBuilt() {
  // None of the platform's own factories is stood in; the embedder's come
  // among them.
  if (g_factories_hook) {
    g_factories_hook();
  }
}

void ChromeBrowserMainExtraPartsProfiles::PreProfileInit() {
  EnsureBrowserContextKeyedServiceFactoriesBuilt();
}
