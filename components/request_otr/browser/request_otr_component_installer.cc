#include "components/request_otr/browser/request_otr_component_installer.h"

namespace request_otr {

namespace features {
BASE_FEATURE(kPelvaRequestOTRTab, "PelvaRequestOTRTab", base::FEATURE_DISABLED_BY_DEFAULT);
}  // namespace features

RequestOTRComponentInstaller::RequestOTRComponentInstaller(
    pelva_component_updater::LocalDataFilesService* service)
    : DATFileDataObserver(service, kRequestOTRRulesFile) {}

RequestOTRComponentInstaller::~RequestOTRComponentInstaller() = default;

void RequestOTRComponentInstaller::OnDATFileDataReady(const std::string& contents) {
  // An unreadable delivery keeps the rules in force.
  if (!contents.empty()) {
    rules_ = contents;
  }
}

}  // namespace request_otr
