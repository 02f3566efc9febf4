// Builds the chain's sync service where the platform's sync service factory
// would build its own: the prepared parameters get the chain's engine, and
// the service its delegate and the browser's OS-crypt service. Installed on
// the factory by InstallPelvaBrowserHooks().
//
//   SyncServiceFactory::SetEmbedderServiceBuilder(&BuildPelvaSyncService);
//
// Threading: the UI thread, with g_browser_process set.

#ifndef BROWSER_SYNC_PELVA_SYNC_SERVICE_BUILDER_H_
#define BROWSER_SYNC_PELVA_SYNC_SERVICE_BUILDER_H_

#include <memory>

#include "components/sync/service/sync_service_impl.h"

class Profile;

std::unique_ptr<syncer::SyncServiceImpl> BuildPelvaSyncService(
    Profile* profile,
    syncer::SyncServiceImpl::InitParams params);

#endif  // BROWSER_SYNC_PELVA_SYNC_SERVICE_BUILDER_H_
