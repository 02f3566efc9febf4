// The request-OTR rules: sites offered off the record. Each delivery of the
// local data files component brings "request-otr.json"; the installer keeps its latest
// text for the per-profile services, which read it when they are built.
//
//   RequestOTRComponentInstaller installer(local_data_files_service);
//   installer.rules();  // "" until the first delivery
//
// Threading: the UI thread.

#ifndef COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_COMPONENT_INSTALLER_H_
#define COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_COMPONENT_INSTALLER_H_

#include <string>

#include "base/feature_list.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"

namespace request_otr {

namespace features {
// Listed sites may be offered off the record.
BASE_DECLARE_FEATURE(kPelvaRequestOTRTab);
}  // namespace features

inline constexpr char kRequestOTRRulesFile[] = "request-otr.json";

class RequestOTRComponentInstaller : public pelva_component_updater::LatestDATFile {
 public:
  explicit RequestOTRComponentInstaller(pelva_component_updater::LocalDataFilesService* service)
      : LatestDATFile(service, kRequestOTRRulesFile) {}

  const std::string& rules() const { return contents(); }
};

}  // namespace request_otr

#endif  // COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_COMPONENT_INSTALLER_H_
