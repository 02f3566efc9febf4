/*
 * Maps a profile to its session sync service through the keyed-service base class. The one factory
 * instance is created on first use, and it builds a service when a profile first asks for one.
 */
#include "chrome/browser/sync/session_sync_service_factory.h"

#include "chrome/browser/profiles/profile.h"
#include "components/sync_sessions/session_sync_service.h"

// static
SessionSyncServiceFactory* SessionSyncServiceFactory::GetInstance() {
  static base::NoDestructor<SessionSyncServiceFactory> instance;
  return instance.get();
}

// static
sync_sessions::SessionSyncService* SessionSyncServiceFactory::GetForProfile(
    Profile* profile) {
  // Safe to cast statically only while the builder below returns this same type.
  return static_cast<sync_sessions::SessionSyncService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

SessionSyncServiceFactory::SessionSyncServiceFactory()
    : ProfileKeyedServiceFactory("SessionSyncService") {}

SessionSyncServiceFactory::~SessionSyncServiceFactory() = default;

std::unique_ptr<KeyedService>
SessionSyncServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  // The service takes nothing from the context, so it is built alike for each profile.
  return std::make_unique<sync_sessions::SessionSyncService>();
}
