/*
 * Connects ad-block components to the component updater. RegisterAdBlockFiltersComponent is the
 * common path: it decodes the key, wraps a policy object in a ComponentInstaller and registers it,
 * and the two fixed components go through it with their own constants. The policy answers the
 * updater's questions about name, hash and directory, and passes each ready directory to the
 * callback given at registration. Once registration is done, an on-demand update is requested for
 * the same id.
 */
#include "components/pelva_palisar/browser/ad_block_component_installer.h"

#include <utility>

#include "base/base64.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/memory/scoped_refptr.h"
#include "components/component_updater/component_updater_service.h"
#include "base/task/thread_pool.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"
#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"
#include "components/update_client/package_reader.h"

namespace pelva_palisar {

AdBlockComponentInstallerPolicy::AdBlockComponentInstallerPolicy(
    const std::string& public_key,
    const std::string& component_id,
    const std::string& component_name,
    OnComponentReadyCallback ready_callback)
    : component_id_(component_id),
      component_name_(component_name),
      ready_callback_(std::move(ready_callback)),
      component_hash_(update_client::Sha256(public_key)) {}

AdBlockComponentInstallerPolicy::~AdBlockComponentInstallerPolicy() = default;

// Accepts any unpacked directory without looking for the files in it; a missing file shows only
// when somebody reads it.
bool AdBlockComponentInstallerPolicy::VerifyInstallation(
    const base::Value::Dict& manifest,
    const base::FilePath& install_dir) const {
  return true;
}

bool AdBlockComponentInstallerPolicy::
    SupportsGroupPolicyEnabledComponentUpdates() const {
  return true;
}

bool AdBlockComponentInstallerPolicy::RequiresNetworkEncryption() const {
  return false;
}

// The default result means success: the unpacked files are used as they are, with no further
// install step.
update_client::CrxInstaller::Result
AdBlockComponentInstallerPolicy::OnCustomInstall(
    const base::Value::Dict& manifest,
    const base::FilePath& install_dir) {
  return update_client::CrxInstaller::Result();
}

void AdBlockComponentInstallerPolicy::OnCustomUninstall() {}

// Can run several times in one session, first for a version already on disk and again after each
// update, which is why the callback is a repeating one. Version and manifest are not passed on.
void AdBlockComponentInstallerPolicy::ComponentReady(
    const base::Version& version,
    const base::FilePath& install_dir,
    base::Value::Dict manifest) {
  ready_callback_.Run(install_dir);
}

// The id as directory name keeps the components apart, so one component's versions never mix with
// another's.
base::FilePath AdBlockComponentInstallerPolicy::GetRelativeInstallDir() const {
  return base::FilePath(component_id_);
}

void AdBlockComponentInstallerPolicy::GetHash(
    std::vector<uint8_t>* hash) const {
  *hash = component_hash_;
}

std::string AdBlockComponentInstallerPolicy::GetName() const {
  return component_name_;
}

component_updater::InstallerAttributes
AdBlockComponentInstallerPolicy::GetInstallerAttributes() const {
  return {};
}

void ReadComponentFileAsString(
    const base::FilePath& file,
    base::OnceCallback<void(const std::string&)> reply) {
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(&pelva_component_updater::GetDATFileAsString, file),
      std::move(reply));
}

namespace {

// Runs as the completion callback of Register, because the updater refuses an on-demand update for
// an id it does not know yet.
void OnRegistered(const std::string& component_id) {
  pelva_component_updater::GetOnDemandUpdateService()->OnDemandUpdate(
      component_id);
}

}  // namespace

void RegisterAdBlockFiltersComponent(
    component_updater::ComponentUpdateService* cus,
    const std::string& base64_public_key,
    const std::string& component_id,
    const std::string& component_name,
    OnComponentReadyCallback callback) {
  if (!cus) {
    return;
  }
  std::string public_key;
  // The policy hashes the decoded bytes, not the Base64 text, so decoding has to come first.
  if (!base::Base64Decode(base64_public_key, &public_key)) {
    LOG(ERROR) << "Ad-block component " << component_id
               << " not registered: its public key is not valid Base64";
    return;
  }
  // The installer owns the policy. It is reference counted, and the tasks that Register starts
  // keep it alive after this local reference goes away.
  auto installer = base::MakeRefCounted<component_updater::ComponentInstaller>(
      std::make_unique<AdBlockComponentInstallerPolicy>(
          public_key, component_id, component_name, std::move(callback)));
  installer->Register(cus, base::BindOnce(&OnRegistered, component_id));
}

void RegisterAdBlockDefaultResourceComponent(
    component_updater::ComponentUpdateService* cus,
    OnComponentReadyCallback callback) {
  RegisterAdBlockFiltersComponent(cus, kAdBlockResourceComponentBase64PublicKey,
                                  kAdBlockResourceComponentId,
                                  kAdBlockResourceComponentName,
                                  std::move(callback));
}

void RegisterAdBlockFilterListCatalogComponent(
    component_updater::ComponentUpdateService* cus,
    OnComponentReadyCallback callback) {
  RegisterAdBlockFiltersComponent(
      cus, kAdBlockFilterListCatalogComponentBase64PublicKey,
      kAdBlockFilterListCatalogComponentId,
      kAdBlockFilterListCatalogComponentName, std::move(callback));
}

}  // namespace pelva_palisar
