/*
 * Turns each delivered text into the live debounce rules: the base class hands it over, the parser
 * converts it, and on success the result is stored and observers are told. A failure is logged and
 * changes nothing.
 */
#include "components/debounce/core/browser/debounce_component_installer.h"

#include <utility>

#include "base/logging.h"

namespace debounce {

namespace features {
BASE_FEATURE(kPelvaDebounce, "PelvaDebounce", base::FEATURE_ENABLED_BY_DEFAULT);
}  // namespace features

DebounceComponentInstaller::DebounceComponentInstaller(
    pelva_component_updater::LocalDataFilesService* service)
    : DATFileDataObserver(service, kDebounceRulesFile) {}

DebounceComponentInstaller::~DebounceComponentInstaller() = default;

void DebounceComponentInstaller::AddObserver(Observer* observer) {
  observers_.AddObserver(observer);
}

void DebounceComponentInstaller::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

void DebounceComponentInstaller::OnDATFileDataReady(
    const std::string& contents) {
  base::expected<DebounceConfig, std::string> config =
      ParseDebounceConfig(contents);
  if (!config.has_value()) {
    LOG(WARNING) << config.error();
    return;
  }
  // Both members are replaced before observers are called, so an observer reads rules and host
  // cache from the same file.
  rules_ = std::move(config->rules);
  host_cache_ = std::move(config->host_cache);
  for (Observer& observer : observers_) {
    observer.OnRulesReady(this);
  }
}

}  // namespace debounce
