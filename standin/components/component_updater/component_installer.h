// Installs a component's versions for the component update service. A
// policy (one per component) says what the component is and what to do with
// a version; the installer does the file work:
//
//   <root>/<relative install dir>/<version>/   one directory per version
//
// where <root> is DIR_COMPONENT_USER. An update arrives as a directory
// unpacked below "<root>/<id>/"; its manifest.json must be an object whose
// "version" text parses as a version newer than the installed one. It is
// verified by the policy, renamed into place, handed to the policy's
// ComponentReady(), and only then are older versions removed. At
// registration the newest installed version that verifies is the
// component's version and is reported ready.
//
//   auto installer = base::MakeRefCounted<ComponentInstaller>(
//       std::make_unique<MyPolicy>());
//   installer->Register(cus, base::OnceClosure());
//
// Threading: Register(), GetInstalledFile() and the policy's ComponentReady()
// run on the main sequence; file work and the policy's OnCustomInstall() and
// VerifyInstallation() run on a sequence that may block.

#ifndef STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_INSTALLER_H_
#define STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_INSTALLER_H_

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "base/values.h"
#include "base/version.h"
#include "components/update_client/crx_installer.h"

namespace component_updater {

class ComponentUpdateService;

using InstallerAttributes = std::map<std::string, std::string>;

class ComponentInstallerPolicy {
 public:
  virtual ~ComponentInstallerPolicy() = default;

  virtual bool SupportsGroupPolicyEnabledComponentUpdates() const = 0;
  virtual bool RequiresNetworkEncryption() const = 0;
  // Runs on the blocking sequence before verification.
  virtual update_client::CrxInstaller::Result OnCustomInstall(
      const base::Value::Dict& manifest,
      const base::FilePath& install_dir) = 0;
  virtual void OnCustomUninstall() = 0;
  // Runs on the blocking sequence; false refuses the version.
  virtual bool VerifyInstallation(const base::Value::Dict& manifest,
                                  const base::FilePath& install_dir) const = 0;
  // Runs on the main sequence each time a version is in place.
  virtual void ComponentReady(const base::Version& version,
                              const base::FilePath& install_dir,
                              base::Value::Dict manifest) = 0;
  virtual base::FilePath GetRelativeInstallDir() const = 0;
  // The SHA-256 of the component's public key.
  virtual void GetHash(std::vector<uint8_t>* hash) const = 0;
  virtual std::string GetName() const = 0;
  virtual InstallerAttributes GetInstallerAttributes() const = 0;
  // The three permission queries: true unless a policy says otherwise.
  virtual bool AllowCachedCopies() const;
  virtual bool AllowUpdatesOnMeteredConnection() const;
  virtual bool AllowUpdates() const;
  // Whether the policy is one of the embedder's own; false unless it says so.
  virtual bool IsPelvaComponent() const;
};

// Answers true for a component id that must not register; it logs why.
using ComponentRegistrationFilter = bool (*)(const std::string& component_id);
// REQUIRES: main thread, before the first registration.
void SetComponentRegistrationFilter(ComponentRegistrationFilter filter);

class ComponentInstaller : public update_client::CrxInstaller {
 public:
  explicit ComponentInstaller(
      std::unique_ptr<ComponentInstallerPolicy> installer_policy);

  // Finds the installed version, then registers with `cus` (which must
  // outlive the installer's use of it) and runs `callback`, then reports the
  // installed version ready.
  void Register(ComponentUpdateService* cus, base::OnceClosure callback);

  // update_client::CrxInstaller:
  void OnUpdateError(int error) override;
  void Install(const base::FilePath& unpack_path,
               const std::string& public_key,
               Callback callback) override;
  bool GetInstalledFile(const std::string& file,
                        base::FilePath* installed_file) override;
  bool IsPelvaComponent() const override;
  bool Uninstall() override;

 private:
  struct Installed;

  ~ComponentInstaller() override;

  void FinishRegistration(base::WeakPtr<ComponentUpdateService> cus,
                          base::OnceClosure callback,
                          std::optional<Installed> installed);
  void FinishInstall(Callback callback,
                     update_client::CrxInstaller::Result result,
                     std::optional<Installed> installed);
  void ComponentReady();

  std::unique_ptr<ComponentInstallerPolicy> installer_policy_;
  const scoped_refptr<base::SequencedTaskRunner> blocking_runner_;
  // "<root>/<relative install dir>"; set by Register().
  base::FilePath install_root_;
  base::Version current_version_;
  base::FilePath current_install_dir_;
  base::Value::Dict current_manifest_;
};

}  // namespace component_updater

#endif  // STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_INSTALLER_H_
