#include "components/debounce/core/browser/debounce_component_installer.h"

namespace debounce {

namespace features {
BASE_FEATURE(kPelvaDebounce, "PelvaDebounce", base::FEATURE_ENABLED_BY_DEFAULT);
}  // namespace features

DebounceComponentInstaller::DebounceComponentInstaller(
    pelva_component_updater::LocalDataFilesService* service)
    : DATFileDataObserver(service, kDebounceRulesFile) {}

DebounceComponentInstaller::~DebounceComponentInstaller() = default;

void DebounceComponentInstaller::OnDATFileDataReady(const std::string& contents) {
  // An unreadable delivery keeps the rules in force.
  if (!contents.empty()) {
    rules_ = contents;
  }
}

}  // namespace debounce
