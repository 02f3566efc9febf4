/*
 * Assembles a profile's sync service from the parameters handed in: a delegate made of the
 * device-info and history services, an engine factory set into the parameters, and the
 * process-wide OS-crypt service. Parameters and delegate are moved into the service, which then
 * owns the delegate; Initialize() is not called here.
 */
#include "browser/sync/pelva_sync_service_builder.h"

#include "base/command_line.h"
#include "browser/sync/pelva_sync_service_impl_delegate.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/sync/device_info_sync_service_factory.h"
#include "components/prefs/pref_service.h"
#include "components/static_redirect_helper/pelva_service_key_helper.h"
#include "components/sync/base/command_line_switches.h"
#include "components/sync/service/pelva_sync_engine_factory.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "url/gurl.h"

std::unique_ptr<syncer::SyncServiceImpl> BuildPelvaSyncService(
    Profile* profile,
    syncer::SyncServiceImpl::InitParams params) {
  // Null while the profile saves no history; the delegate then answers 0 for the visits known to
  // sync instead of asking the history service.
  history::HistoryService* history =
      profile->GetPrefs()->GetBoolean(prefs::kSavingBrowserHistoryDisabled)
          ? nullptr
          : HistoryServiceFactory::GetForProfile(profile);
  auto delegate = std::make_unique<syncer::PelvaSyncServiceImplDelegate>(
      DeviceInfoSyncServiceFactory::GetForProfile(profile), history);
  // The endpoint is the one the main delegate put on the command line.
  params.engine_factory = syncer::MakePelvaSyncEngineFactory(
      GURL(base::CommandLine::ForCurrentProcess()->GetSwitchValueASCII(
          syncer::kSyncServiceURL)),
      g_browser_process->shared_url_loader_factory(), GetPelvaServiceKey());
  return std::make_unique<syncer::PelvaSyncServiceImpl>(
      std::move(params), std::move(delegate),
      g_browser_process->os_crypt_async());
}
