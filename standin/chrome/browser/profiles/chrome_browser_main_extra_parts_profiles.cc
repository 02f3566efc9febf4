/*
 * Brings the keyed-service factories into being before a profile loads. PreProfileInit() runs the
 * static step, which asks four platform factories for their instances and then calls the
 * embedder's hook. The hook sits in one global pointer, so it has to be set before that step runs.
 */
#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"

#include "chrome/browser/browsing_data/chrome_browsing_data_remover_delegate_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/privacy_sandbox/privacy_sandbox_settings_factory.h"
#include "chrome/browser/sync/sync_service_factory.h"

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
  // Of the platform's own factories, those stood in; the embedder's come
  // among them.
  HostContentSettingsMapFactory::GetInstance();
  ChromeBrowsingDataRemoverDelegateFactory::GetInstance();
  PrivacySandboxSettingsFactory::GetInstance();
  SyncServiceFactory::GetInstance();
  // Null when no embedder has set a hook or it was removed; the platform's factories are then the
  // whole set.
  if (g_factories_hook) {
    g_factories_hook();
  }
}

void ChromeBrowserMainExtraPartsProfiles::PreProfileInit() {
  EnsureBrowserContextKeyedServiceFactoriesBuilt();
}
