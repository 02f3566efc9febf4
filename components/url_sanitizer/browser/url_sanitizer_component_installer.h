// The URL-sanitizer rules: query parameters to strip. Each delivery of the
// local data files component brings "clean-urls.json"; the installer keeps its latest
// text for the per-profile services, which read it when they are built.
//
//   URLSanitizerComponentInstaller installer(local_data_files_service);
//   installer.rules();  // "" until the first delivery
//
// Threading: the UI thread.

#ifndef COMPONENTS_URL_SANITIZER_BROWSER_URL_SANITIZER_COMPONENT_INSTALLER_H_
#define COMPONENTS_URL_SANITIZER_BROWSER_URL_SANITIZER_COMPONENT_INSTALLER_H_

#include <string>

#include "components/pelva_component_updater/browser/local_data_files_service.h"

namespace url_sanitizer {

inline constexpr char kURLSanitizerRulesFile[] = "clean-urls.json";

class URLSanitizerComponentInstaller : public pelva_component_updater::LatestDATFile {
 public:
  explicit URLSanitizerComponentInstaller(pelva_component_updater::LocalDataFilesService* service)
      : LatestDATFile(service, kURLSanitizerRulesFile) {}

  const std::string& rules() const { return contents(); }
};

}  // namespace url_sanitizer

#endif  // COMPONENTS_URL_SANITIZER_BROWSER_URL_SANITIZER_COMPONENT_INSTALLER_H_
