// Each original profile's sync service, over the profile's device-info
// service and its identity manager. None while the process runs with
// "disable-sync"; a policy may disable the one there is. The embedder may
// build its own service from the prepared parameters; the factory then
// initialises whatever it was given.
//
//   SyncServiceFactory::SetEmbedderServiceBuilder(&BuildMySyncService);
//   syncer::SyncServiceImpl* sync = SyncServiceFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SYNC_SYNC_SERVICE_FACTORY_H_
#define STANDIN_CHROME_BROWSER_SYNC_SYNC_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"
#include "components/sync/service/sync_service_impl.h"

class Profile;

class SyncServiceFactory : public ProfileKeyedServiceFactory {
 public:
  using ServiceBuilder = std::unique_ptr<syncer::SyncServiceImpl> (*)(
      Profile* profile,
      syncer::SyncServiceImpl::InitParams params);

  static SyncServiceFactory* GetInstance();
  // Built on first use; null for an off-the-record profile or with
  // "disable-sync".
  static syncer::SyncServiceImpl* GetForProfile(Profile* profile);
  // Whether `profile` has a sync service (building it on first use) and no
  // policy disables it.
  static bool IsSyncAllowed(Profile* profile);
  // Null restores the platform's own service.
  static void SetEmbedderServiceBuilder(ServiceBuilder builder);

 private:
  friend class base::NoDestructor<SyncServiceFactory>;
  SyncServiceFactory();
  ~SyncServiceFactory() override;

  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;
};

#endif  // STANDIN_CHROME_BROWSER_SYNC_SYNC_SERVICE_FACTORY_H_
