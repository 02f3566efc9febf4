/*
 * Adapts a key, a name and a callback to the platform's component installer. The decoded key gives
 * the hash, and the hash gives both the component's id and its install directory, so a changed key
 * means a different component. When a package is unpacked, its manifest is rewritten on disk with
 * the Base64 key; when a version is ready, the same rewriting produces the text for the callback.
 * The remaining overrides are fixed answers to the platform's questions.
 */
#include "components/pelva_component_updater/browser/pelva_component_installer.h"

#include <optional>
#include <utility>

#include "base/base64.h"
#include "base/files/file_util.h"
#include "base/json/json_writer.h"
#include "base/logging.h"
#include "components/update_client/crx_component.h"
#include "components/update_client/package_reader.h"

namespace pelva_component_updater {

namespace {

constexpr char kManifestFile[] = "manifest.json";
constexpr char kManifestKey[] = "key";
// A manifest nested deeper than this cannot be written: VerifyInstallation() then fails, while
// ComponentReady() delivers an empty text.
constexpr size_t kManifestMaxDepth = 200;

// The manifest with its "key" set, pretty-printed; none when it cannot be
// written.
std::optional<std::string> ManifestWithKey(const base::Value::Dict& manifest,
                                           const std::string& key) {
  // The caller's manifest is const, so the key goes into a copy. Set() replaces a "key" the
  // package brought along, so the component's own key wins.
  base::Value::Dict copy = manifest.Clone();
  copy.Set(kManifestKey, key);
  return base::WriteJsonWithOptions(base::Value(std::move(copy)),
                                    base::JSONWriter::OPTIONS_PRETTY_PRINT,
                                    kManifestMaxDepth);
}

}  // namespace

PelvaComponentInstallerPolicy::PelvaComponentInstallerPolicy(
    const std::string& name,
    const std::string& base64_public_key,
    ReadyCallback ready_callback)
    : name_(name),
      base64_public_key_(base64_public_key),
      ready_callback_(std::move(ready_callback)) {
  // Both forms of the key are kept: the decoded bytes feed GetHash(), the Base64 text goes into
  // the manifest.
  if (!base::Base64Decode(base64_public_key_, &public_key_)) {
    public_key_.clear();
  }
}

PelvaComponentInstallerPolicy::~PelvaComponentInstallerPolicy() = default;

bool PelvaComponentInstallerPolicy::VerifyInstallation(
    const base::Value::Dict& manifest,
    const base::FilePath& install_dir) const {
  // The package's signature and hashes were checked before this runs; here
  // the manifest only gets the component's key.
  const std::optional<std::string> json =
      ManifestWithKey(manifest, base64_public_key_);
  const base::FilePath manifest_file = install_dir.AppendASCII(kManifestFile);
  // Overwrites the unpacked manifest.json in place. If the JSON could not be made, the file is not
  // touched; either failure rejects the installation.
  if (!json || !base::WriteFile(manifest_file, *json)) {
    return false;
  }
  return base::PathExists(manifest_file);
}

bool PelvaComponentInstallerPolicy::SupportsGroupPolicyEnabledComponentUpdates()
    const {
  return false;
}

bool PelvaComponentInstallerPolicy::RequiresNetworkEncryption() const {
  return false;
}

update_client::CrxInstaller::Result
PelvaComponentInstallerPolicy::OnCustomInstall(
    const base::Value::Dict& manifest,
    const base::FilePath& install_dir) {
  return update_client::CrxInstaller::Result();
}

void PelvaComponentInstallerPolicy::OnCustomUninstall() {}

void PelvaComponentInstallerPolicy::ComponentReady(
    const base::Version& version,
    const base::FilePath& install_dir,
    base::Value::Dict manifest) {
  // The callback is a repeating one because the same policy reports the installed version and
  // later updates. It runs even when the manifest cannot be written, so receivers must cope with
  // an empty text.
  ready_callback_.Run(install_dir,
                      ManifestWithKey(manifest, base64_public_key_)
                          .value_or(std::string()));
}

base::FilePath PelvaComponentInstallerPolicy::GetRelativeInstallDir() const {
  std::vector<uint8_t> hash;
  GetHash(&hash);
  // The id spells the first 16 bytes of the hash as 32 letters, one per nibble, from a for 0 to p
  // for 15; a first byte of 0xf4 gives "pe".
  return base::FilePath(update_client::GetCrxIdFromPublicKeyHash(hash));
}

void PelvaComponentInstallerPolicy::GetHash(std::vector<uint8_t>* hash) const {
  *hash = update_client::Sha256(public_key_);
}

std::string PelvaComponentInstallerPolicy::GetName() const {
  return name_;
}

component_updater::InstallerAttributes
PelvaComponentInstallerPolicy::GetInstallerAttributes() const {
  return {};
}

bool PelvaComponentInstallerPolicy::AllowCachedCopies() const {
  return true;
}

bool PelvaComponentInstallerPolicy::AllowUpdatesOnMeteredConnection() const {
  return true;
}

bool PelvaComponentInstallerPolicy::AllowUpdates() const {
  return true;
}

bool PelvaComponentInstallerPolicy::IsPelvaComponent() const {
  return true;
}

void RegisterPelvaComponent(component_updater::ComponentUpdateService* cus,
                            const std::string& name,
                            const std::string& base64_public_key,
                            base::OnceClosure registered_callback,
                            ReadyCallback ready_callback) {
  // The installer owns the policy, and the policy owns the ready callback, so whatever that
  // callback has bound lives as long as the installer does.
  auto installer = base::MakeRefCounted<component_updater::ComponentInstaller>(
      std::make_unique<PelvaComponentInstallerPolicy>(
          name, base64_public_key, std::move(ready_callback)));
  installer->Register(cus, std::move(registered_callback));
}

}  // namespace pelva_component_updater
