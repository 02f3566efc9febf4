// The installer policy of the system's own components: each is known by
// its public key (Base64 DER), installed below its id, and every ready
// version is handed to its service with the manifest (its "key" set to the
// component's key).
//
//   RegisterPelvaComponent(cus, "Tessal Local Data Updater", key,
//                          std::move(registered), ready);
//
// Threading: as component_updater::ComponentInstallerPolicy.

#ifndef COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_INSTALLER_H_
#define COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_INSTALLER_H_

#include <cstdint>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "components/component_updater/component_installer.h"

namespace component_updater {
class ComponentUpdateService;
}

namespace pelva_component_updater {

// Install directory and manifest text of a ready version.
using ReadyCallback = base::RepeatingCallback<void(const base::FilePath&,
                                                   const std::string&)>;

class PelvaComponentInstallerPolicy
    : public component_updater::ComponentInstallerPolicy {
 public:
  PelvaComponentInstallerPolicy(const std::string& name,
                                const std::string& base64_public_key,
                                ReadyCallback ready_callback);
  PelvaComponentInstallerPolicy(const PelvaComponentInstallerPolicy&) = delete;
  PelvaComponentInstallerPolicy& operator=(
      const PelvaComponentInstallerPolicy&) = delete;
  ~PelvaComponentInstallerPolicy() override;

  // component_updater::ComponentInstallerPolicy:
  bool VerifyInstallation(const base::Value::Dict& manifest,
                          const base::FilePath& install_dir) const override;
  bool SupportsGroupPolicyEnabledComponentUpdates() const override;
  bool RequiresNetworkEncryption() const override;
  update_client::CrxInstaller::Result OnCustomInstall(
      const base::Value::Dict& manifest,
      const base::FilePath& install_dir) override;
  void OnCustomUninstall() override;
  void ComponentReady(const base::Version& version,
                      const base::FilePath& install_dir,
                      base::Value::Dict manifest) override;
  base::FilePath GetRelativeInstallDir() const override;
  void GetHash(std::vector<uint8_t>* hash) const override;
  std::string GetName() const override;
  component_updater::InstallerAttributes GetInstallerAttributes()
      const override;
  bool AllowCachedCopies() const override;
  bool AllowUpdatesOnMeteredConnection() const override;
  bool AllowUpdates() const override;
  bool IsPelvaComponent() const override;

 private:
  const std::string name_;
  const std::string base64_public_key_;
  // The decoded key; empty when the text is no Base64.
  std::string public_key_;
  const ReadyCallback ready_callback_;
};

// Builds the policy, wraps it in the platform's installer and registers it
// with `cus`; `registered_callback` runs once the registration is in.
void RegisterPelvaComponent(component_updater::ComponentUpdateService* cus,
                            const std::string& name,
                            const std::string& base64_public_key,
                            base::OnceClosure registered_callback,
                            ReadyCallback ready_callback);

}  // namespace pelva_component_updater

#endif  // COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_INSTALLER_H_
