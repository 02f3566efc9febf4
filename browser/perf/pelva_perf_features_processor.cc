/*
 * Waits for the filter-list catalog with a delayed task that posts itself again, and stops at the
 * first catalog it sees.
 */
#include "browser/perf/pelva_perf_features_processor.h"

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/logging.h"
#include "base/task/sequenced_task_runner.h"
#include "browser/pelva_browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "components/pelva_palisar/browser/ad_block_service.h"

namespace perf {

void EnableAdblockCookieList(base::WeakPtr<Profile> profile) {
  // The profile only serves as a sign of life: the list is enabled on the browser-wide manager.
  // Once the profile is gone, the next run returns here and posts nothing more.
  if (!profile || !g_pelva_browser_process) {
    return;
  }
  pelva_palisar::AdBlockComponentServiceManager* manager =
      g_pelva_browser_process->ad_block_service()->component_service_manager();
  if (manager->HasCatalog()) {
    if (manager->FindCatalogEntryByUuid(kCookieListUuid)) {
      manager->EnableFilterList(kCookieListUuid, true);
    } else {
      // Another catalog would not bring it sooner than the next update:
      // retrying each second would run for ever.
      LOG(ERROR) << "The filter-list catalog has no cookie list "
                 << kCookieListUuid;
    }
    return;
  }
  // Binding the weak pointer keeps a pending retry from prolonging the profile's life.
  base::SequencedTaskRunner::GetCurrentDefault()->PostDelayedTask(
      FROM_HERE, base::BindOnce(&EnableAdblockCookieList, profile),
      kCookieListRetryDelay);
}

}  // namespace perf
