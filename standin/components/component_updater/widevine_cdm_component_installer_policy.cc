/*
 * Describes one component to the component installer through fixed answers, and does nothing with
 * the module's files. The id constant gives the component its identity, and the install
 * directory's existence is the only thing read from disk. The policy holds no state, so no call
 * depends on an earlier one.
 */
#include "components/component_updater/widevine_cdm_component_installer_policy.h"

#include "base/files/file_util.h"
#include "components/update_client/crx_component.h"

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
  // The module needs no step of its own after unpacking, so a default result, which carries no
  // error, is enough.
  return update_client::CrxInstaller::Result();
}

void WidevineCdmComponentInstallerPolicy::OnCustomUninstall() {}

bool WidevineCdmComponentInstallerPolicy::VerifyInstallation(
    const base::Value::Dict& manifest,
    const base::FilePath& install_dir) const {
  // Existence is the whole test; neither the manifest nor the directory's contents are read.
  return base::PathExists(install_dir);
}

void WidevineCdmComponentInstallerPolicy::ComponentReady(
    const base::Version& version,
    const base::FilePath& install_dir,
    base::Value::Dict manifest) {}

base::FilePath WidevineCdmComponentInstallerPolicy::GetRelativeInstallDir()
    const {
  // Relative, so the caller picks the root. A narrow literal fits FilePath only where paths are
  // made of char, as on POSIX.
  return base::FilePath("WidevineCdm");
}

// Derived from the id so that the two cannot disagree. A CRX id spells one byte in two letters, so
// 32 letters give 16 bytes; they replace what `hash` held.
void WidevineCdmComponentInstallerPolicy::GetHash(
    std::vector<uint8_t>* hash) const {
  *hash = update_client::GetPublicKeyHashPrefixFromCrxId(
      kWidevineCdmComponentId);
}

std::string WidevineCdmComponentInstallerPolicy::GetName() const {
  return "Widevine Content Decryption Module";
}

InstallerAttributes
WidevineCdmComponentInstallerPolicy::GetInstallerAttributes() const {
  return {};
}

}  // namespace component_updater
