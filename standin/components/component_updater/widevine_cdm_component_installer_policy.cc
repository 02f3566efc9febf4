#include "components/component_updater/widevine_cdm_component_installer_policy.h"

#include <string_view>

#include "base/files/file_util.h"

namespace component_updater {

WidevineCdmComponentInstallerPolicy::WidevineCdmComponentInstallerPolicy() =
    default;
WidevineCdmComponentInstallerPolicy::~WidevineCdmComponentInstallerPolicy() =
    default;

bool WidevineCdmComponentInstallerPolicy::
    SupportsGroupPolicyEnabledComponentUpdates() const {
  return false;
}

bool WidevineCdmComponentInstallerPolicy::RequiresNetworkEncryption() const {
  return false;
}

update_client::CrxInstaller::Result
WidevineCdmComponentInstallerPolicy::OnCustomInstall(
    const base::Value::Dict& manifest,
    const base::FilePath& install_dir) {
  return update_client::CrxInstaller::Result();
}

void WidevineCdmComponentInstallerPolicy::OnCustomUninstall() {}

bool WidevineCdmComponentInstallerPolicy::VerifyInstallation(
    const base::Value::Dict& manifest,
    const base::FilePath& install_dir) const {
  return base::PathExists(install_dir);
}

void WidevineCdmComponentInstallerPolicy::ComponentReady(
    const base::Version& version,
    const base::FilePath& install_dir,
    base::Value::Dict manifest) {}

base::FilePath WidevineCdmComponentInstallerPolicy::GetRelativeInstallDir()
    const {
  return base::FilePath("WidevineCdm");
}

void WidevineCdmComponentInstallerPolicy::GetHash(
    std::vector<uint8_t>* hash) const {
  // The id's letters are the hash's first 16 bytes, a nibble each.
  const std::string_view id(kWidevineCdmComponentId);
  hash->assign(32, 0);
  for (size_t i = 0; i < 16; ++i) {
    (*hash)[i] = static_cast<uint8_t>(((id[2 * i] - 'a') << 4) |
                                      (id[2 * i + 1] - 'a'));
  }
}

std::string WidevineCdmComponentInstallerPolicy::GetName() const {
  return "Widevine Content Decryption Module";
}

InstallerAttributes
WidevineCdmComponentInstallerPolicy::GetInstallerAttributes() const {
  return {};
}

}  // namespace component_updater
