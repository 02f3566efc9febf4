#include "components/url_sanitizer/browser/url_sanitizer_component_installer.h"

namespace url_sanitizer {

URLSanitizerComponentInstaller::URLSanitizerComponentInstaller(
    pelva_component_updater::LocalDataFilesService* service)
    : DATFileDataObserver(service, kURLSanitizerRulesFile) {}

URLSanitizerComponentInstaller::~URLSanitizerComponentInstaller() = default;

void URLSanitizerComponentInstaller::OnDATFileDataReady(const std::string& contents) {
  // An unreadable delivery keeps the rules in force.
  if (!contents.empty()) {
    rules_ = contents;
  }
}

}  // namespace url_sanitizer
