// The debounce rules: tracking redirects to skip. Each delivery of the
// local data files component brings "debounce.json"; the installer keeps its latest
// text for the per-profile services, which read it when they are built.
//
//   DebounceComponentInstaller installer(local_data_files_service);
//   installer.rules();  // "" until the first delivery
//
// Threading: the UI thread.

#ifndef COMPONENTS_DEBOUNCE_CORE_BROWSER_DEBOUNCE_COMPONENT_INSTALLER_H_
#define COMPONENTS_DEBOUNCE_CORE_BROWSER_DEBOUNCE_COMPONENT_INSTALLER_H_

#include <string>

#include "base/feature_list.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"

namespace debounce {

namespace features {
// Tracking redirects are skipped (the installer and the services exist).
BASE_DECLARE_FEATURE(kPelvaDebounce);
}  // namespace features

inline constexpr char kDebounceRulesFile[] = "debounce.json";

class DebounceComponentInstaller : public pelva_component_updater::LatestDATFile {
 public:
  explicit DebounceComponentInstaller(pelva_component_updater::LocalDataFilesService* service)
      : LatestDATFile(service, kDebounceRulesFile) {}

  const std::string& rules() const { return contents(); }
};

}  // namespace debounce

#endif  // COMPONENTS_DEBOUNCE_CORE_BROWSER_DEBOUNCE_COMPONENT_INSTALLER_H_
