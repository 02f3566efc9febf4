// The platform's installer policy of the Widevine content decryption module
// component ("oimompecagnajdejgnnjijobebaeigek"). The module's files are
// not used here: a ready version is only recorded.
//
//   auto installer = base::MakeRefCounted<ComponentInstaller>(
//       std::make_unique<WidevineCdmComponentInstallerPolicy>());
//
// Threading: as ComponentInstallerPolicy.

#ifndef STANDIN_COMPONENTS_COMPONENT_UPDATER_WIDEVINE_CDM_COMPONENT_INSTALLER_POLICY_H_
#define STANDIN_COMPONENTS_COMPONENT_UPDATER_WIDEVINE_CDM_COMPONENT_INSTALLER_POLICY_H_

#include "components/component_updater/component_installer.h"

namespace component_updater {

inline constexpr char kWidevineCdmComponentId[] =
    "oimompecagnajdejgnnjijobebaeigek";

class WidevineCdmComponentInstallerPolicy : public ComponentInstallerPolicy {
 public:
  WidevineCdmComponentInstallerPolicy();
  ~WidevineCdmComponentInstallerPolicy() override;

  bool SupportsGroupPolicyEnabledComponentUpdates() const override;
  bool RequiresNetworkEncryption() const override;
  update_client::CrxInstaller::Result OnCustomInstall(
      const base::Value::Dict& manifest,
      const base::FilePath& install_dir) override;
  void OnCustomUninstall() override;
  bool VerifyInstallation(const base::Value::Dict& manifest,
                          const base::FilePath& install_dir) const override;
  void ComponentReady(const base::Version& version,
                      const base::FilePath& install_dir,
                      base::Value::Dict manifest) override;
  base::FilePath GetRelativeInstallDir() const override;
  void GetHash(std::vector<uint8_t>* hash) const override;
  std::string GetName() const override;
  InstallerAttributes GetInstallerAttributes() const override;
};

}  // namespace component_updater

#endif  // STANDIN_COMPONENTS_COMPONENT_UPDATER_WIDEVINE_CDM_COMPONENT_INSTALLER_POLICY_H_
