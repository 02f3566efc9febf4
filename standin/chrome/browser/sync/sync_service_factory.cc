/*
 * Builds a profile's sync service on first request and hands it out through one process-wide
 * factory. A lookup goes by GetInstance() to the keyed-service base, which calls
 * BuildServiceInstanceForBrowserContext() when the profile has no service yet. That method gathers
 * the preferences, identity manager and type controllers, has the installed builder or the default
 * constructor make the service, then initialises it. The builder is a process global read at build
 * time, so it has to be set before a profile's first lookup.
 */
#include "chrome/browser/sync/sync_service_factory.h"

#include "base/command_line.h"
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/signin/identity_manager_factory.h"
#include "chrome/browser/sync/device_info_sync_service_factory.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/sync/base/command_line_switches.h"
#include "components/sync/service/data_type_controller.h"
#include "components/sync/service/sync_user_settings.h"
#include "components/sync_device_info/device_info_sync_service.h"

namespace {
SyncServiceFactory::ServiceBuilder g_service_builder = nullptr;
}  // namespace

// static
SyncServiceFactory* SyncServiceFactory::GetInstance() {
  // NoDestructor keeps the factory alive to process exit, so pointers to it stay valid during
  // shutdown.
  static base::NoDestructor<SyncServiceFactory> instance;
  return instance.get();
}

// static
syncer::SyncServiceImpl* SyncServiceFactory::GetForProfile(Profile* profile) {
  // The cast holds because the build method below returns a SyncServiceImpl, a subclass of it, or
  // null.
  return static_cast<syncer::SyncServiceImpl*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

// static
bool SyncServiceFactory::IsSyncAllowed(Profile* profile) {
  syncer::SyncServiceImpl* sync = GetForProfile(profile);
  // Having no service counts as not allowed. Other disable reasons, such as an unrecoverable
  // error, leave the answer true.
  return sync && !sync->HasDisableReason(
                     syncer::SyncServiceImpl::DisableReason::kEnterprisePolicy);
}

// static
void SyncServiceFactory::SetEmbedderServiceBuilder(ServiceBuilder builder) {
  g_service_builder = builder;
}

SyncServiceFactory::SyncServiceFactory()
    : ProfileKeyedServiceFactory("SyncService") {
  // Declared dependencies set the teardown order: a profile's sync service goes before the
  // services it uses.
  DependsOn(HistoryServiceFactory::GetInstance());
  DependsOn(IdentityManagerFactory::GetInstance());
  DependsOn(DeviceInfoSyncServiceFactory::GetInstance());
}

SyncServiceFactory::~SyncServiceFactory() = default;

std::unique_ptr<KeyedService>
SyncServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  if (base::CommandLine::ForCurrentProcess()->HasSwitch(
          syncer::kDisableSync)) {
    return nullptr;
  }
  Profile* profile = Profile::FromBrowserContext(context);
  syncer::SyncServiceImpl::InitParams params;
  params.prefs = profile->GetPrefs();
  params.identity_manager = IdentityManagerFactory::GetForProfile(profile);
  params.controllers.push_back(std::make_unique<syncer::DataTypeController>(
      syncer::DEVICE_INFO, DeviceInfoSyncServiceFactory::GetForProfile(profile)
                               ->GetControllerDelegate()));
  // Selectable, with no model behind it.
  params.controllers.push_back(std::make_unique<syncer::DataTypeController>(
      syncer::BOOKMARKS, nullptr));
  // No sessions controller (no sessions model): tabs never sync but in tests.

  std::unique_ptr<syncer::SyncServiceImpl> service =
      g_service_builder
          ? g_service_builder(profile, std::move(params))
          : std::make_unique<syncer::SyncServiceImpl>(std::move(params));
  // Runs for the builder's service as well, so a builder leaves this call to the factory and must
  // not return null.
  service->Initialize();
  return service;
}

void SyncServiceFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  syncer::SyncUserSettings::RegisterProfilePrefs(registry);
}
