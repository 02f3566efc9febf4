/*
 * Finds, checks and replaces the version directories of one component, splitting the work between
 * two sequences. File tasks run on blocking_runner_ and hand back an optional Installed; a reply
 * on the calling sequence copies it into the current_* fields and tells the policy. Register()
 * must come first, because it sets install_root_, which the later file tasks build their paths
 * from. An empty Installed means that nothing usable was found or that an update was refused, and
 * then the current_* fields stay as they were.
 */
#include "components/component_updater/component_installer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "base/task/thread_pool.h"
#include "components/component_updater/component_updater_paths.h"
#include "components/component_updater/component_updater_service.h"
#include "components/update_client/crx_component.h"

namespace component_updater {

namespace {

using update_client::CrxInstaller;
using update_client::InstallError;

constexpr char kManifestFile[] = "manifest.json";
constexpr char kUnpackPrefix[] = ".unpack_";

// Null lets every id through. Register() asks it before any file work, so a filtered component
// leaves its directories untouched.
ComponentRegistrationFilter g_registration_filter = nullptr;

// The manifest of a version directory, or why it is not one.
base::expected<base::Value::Dict, InstallError> ReadManifest(
    const base::FilePath& dir,
    base::Version* version) {
  std::string text;
  // Reading stops at 1 << 20 = 1,048,576 bytes; a larger manifest is refused just like a missing
  // one, which bounds the memory used for parsing.
  if (!base::ReadFileToStringWithMaxSize(dir.AppendASCII(kManifestFile), &text,
                                         1 << 20)) {
    return base::unexpected(InstallError::BAD_MANIFEST);
  }
  std::optional<base::Value::Dict> manifest =
      base::JSONReader::ReadDict(text, base::JSON_PARSE_RFC);
  if (!manifest) {
    return base::unexpected(InstallError::BAD_MANIFEST);
  }
  const std::string* version_text = manifest->FindString("version");
  // A missing version and one that does not parse give the same error. *version is written only
  // after this check, so it keeps its old value on every failure.
  if (!version_text || !base::Version(*version_text).IsValid()) {
    return base::unexpected(InstallError::INVALID_VERSION);
  }
  *version = base::Version(*version_text);
  return std::move(*manifest);
}

// The version directories below `root`, newest first. Leftover unpack
// directories of an interrupted update are removed on the way.
std::vector<std::pair<base::Version, base::FilePath>> ListVersions(
    const base::FilePath& root) {
  std::vector<std::pair<base::Version, base::FilePath>> versions;
  std::error_code error;
  // With the error_code overload a root that does not exist yet yields an empty iteration instead
  // of an exception, so a first run simply finds no versions.
  for (const auto& entry :
       std::filesystem::directory_iterator(root.value(), error)) {
    // Symbolic links are skipped even when they point to directories, so neither the version list
    // nor the deletions below start from a link's target.
    if (!entry.is_directory(error) || entry.is_symlink(error)) {
      continue;
    }
    const std::string name = entry.path().filename().string();
    const base::FilePath path(entry.path().string());
    if (name.starts_with(kUnpackPrefix)) {
      base::DeletePathRecursively(path);
      continue;
    }
    base::Version version(name);
    // The name must be the exact text that the version prints. "1.02" parses but prints as "1.2",
    // so it is ignored; otherwise a path rebuilt from the version would miss the directory.
    if (version.IsValid() && version.GetString() == name) {
      versions.emplace_back(std::move(version), path);
    }
  }
  // Versions compare number by number, not as text: 1.10 sorts before 1.9 here.
  std::sort(versions.begin(), versions.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  return versions;
}

// Directories equal to or newer than `keep` stay, as do names that ListVersions() does not accept
// as versions.
void DeleteVersionsOlderThan(const base::FilePath& root,
                             const base::Version& keep) {
  for (const auto& [version, path] : ListVersions(root)) {
    if (version < keep) {
      base::DeletePathRecursively(path);
    }
  }
}

}  // namespace

bool ComponentInstallerPolicy::AllowCachedCopies() const {
  return true;
}

bool ComponentInstallerPolicy::AllowUpdatesOnMeteredConnection() const {
  return true;
}

bool ComponentInstallerPolicy::AllowUpdates() const {
  return true;
}

bool ComponentInstallerPolicy::IsPelvaComponent() const {
  return false;
}

void SetComponentRegistrationFilter(ComponentRegistrationFilter filter) {
  g_registration_filter = filter;
}

// Carries one usable version from the blocking sequence to the reply, so that file tasks never
// write the current_* fields themselves.
struct ComponentInstaller::Installed {
  base::Version version;
  base::FilePath dir;
  base::Value::Dict manifest;
};

// One sequenced runner per installer keeps its file tasks in posting order without overlap; a
// cleanup posted after an install cannot run in the middle of the next one.
ComponentInstaller::ComponentInstaller(
    std::unique_ptr<ComponentInstallerPolicy> installer_policy)
    : installer_policy_(std::move(installer_policy)),
      blocking_runner_(base::ThreadPool::CreateSequencedTaskRunner(
          {base::MayBlock(), base::TaskPriority::USER_VISIBLE})) {}

ComponentInstaller::~ComponentInstaller() = default;

// Works out the id and the install root, then posts the disk scan; FinishRegistration() does the
// rest. `callback` runs only if the service accepts the component, so none of the early returns
// here runs it.
void ComponentInstaller::Register(ComponentUpdateService* cus,
                                  base::OnceClosure callback) {
  if (!installer_policy_) {
    LOG(ERROR) << "A ComponentInstaller has been created but "
               << "has no installer policy.";
    return;
  }
  std::vector<uint8_t> hash;
  installer_policy_->GetHash(&hash);
  const std::string id = update_client::GetCrxIdFromPublicKeyHash(hash);
  if (g_registration_filter && g_registration_filter(id)) {
    return;
  }
  base::FilePath root;
  if (id.empty() ||
      !base::PathService::Get(component_updater::DIR_COMPONENT_USER, &root)) {
    LOG(ERROR) << "Component " << installer_policy_->GetName()
               << " not registered: no component directory";
    return;
  }
  // Set before the task is posted, since the scan reads it on the other sequence.
  install_root_ = root.Append(installer_policy_->GetRelativeInstallDir());
  blocking_runner_->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(
          [](scoped_refptr<ComponentInstaller> self) -> std::optional<Installed> {
            // The first directory that passes wins, and the list is newest first. With 3.0 failing
            // verification, 2.0 good and 1.0 older, 2.0 is chosen, 1.0 is deleted and 3.0 stays on
            // disk. An update to 3.0 is then still newer than the current version, and Install()
            // clears the old directory before moving the new one in.
            for (auto& [version, dir] : ListVersions(self->install_root_)) {
              base::Version read_version;
              base::expected<base::Value::Dict, InstallError> manifest =
                  ReadManifest(dir, &read_version);
              // The manifest must agree with the directory name; otherwise a renamed or
              // half-replaced directory would register under a version it does not contain.
              if (!manifest.has_value() || read_version != version ||
                  !self->installer_policy_->VerifyInstallation(*manifest,
                                                               dir)) {
                continue;
              }
              DeleteVersionsOlderThan(self->install_root_, version);
              return Installed{version, dir, std::move(*manifest)};
            }
            return std::nullopt;
          },
          scoped_refptr<ComponentInstaller>(this)),
      base::BindOnce(&ComponentInstaller::FinishRegistration,
                     scoped_refptr<ComponentInstaller>(this),
                     cus->GetWeakPtr(), std::move(callback)));
}

void ComponentInstaller::FinishRegistration(
    base::WeakPtr<ComponentUpdateService> cus,
    base::OnceClosure callback,
    std::optional<Installed> installed) {
  // The installed versions are read on a blocking sequence; the service may
  // have shut down meanwhile, and then there is nothing to register with.
  if (!cus) {
    return;
  }
  std::vector<uint8_t> hash;
  installer_policy_->GetHash(&hash);
  ComponentRegistration registration;
  registration.app_id = update_client::GetCrxIdFromPublicKeyHash(hash);
  registration.name = installer_policy_->GetName();
  registration.public_key_hash = hash;
  registration.version = installed ? installed->version : base::Version("0.0.0.0");
  registration.installer = this;
  if (installed) {
    current_version_ = installed->version;
    current_install_dir_ = installed->dir;
    current_manifest_ = std::move(installed->manifest);
  }
  if (!cus->RegisterComponent(registration)) {
    LOG(ERROR) << "Component " << registration.name
               << " not registered: its id is registered already";
    return;
  }
  if (callback) {
    std::move(callback).Run();
  }
  if (installed) {
    ComponentReady();
  }
}

void ComponentInstaller::OnUpdateError(int error) {
  LOG(ERROR) << "Component " << installer_policy_->GetName()
             << " update error " << error;
}

void ComponentInstaller::Install(const base::FilePath& unpack_path,
                                 const std::string& public_key,
                                 Callback callback) {
  // current_version_ is copied into the task here, on the calling sequence, so the blocking task
  // has no need to read a field that replies may change.
  blocking_runner_->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(
          [](scoped_refptr<ComponentInstaller> self, base::FilePath unpack,
             base::Version current)
              -> std::pair<CrxInstaller::Result, std::optional<Installed>> {
            // Each refusal goes through here: the unpacked files are deleted, and the empty
            // Installed tells FinishInstall() to keep the present version.
            auto fail = [&unpack](InstallError error) {
              base::DeletePathRecursively(unpack);
              return std::make_pair(CrxInstaller::Result(error),
                                    std::optional<Installed>());
            };
            base::Version version;
            base::expected<base::Value::Dict, InstallError> manifest =
                ReadManifest(unpack, &version);
            if (!manifest.has_value()) {
              return fail(manifest.error());
            }
            // Equal versions are refused as well: with 1.9 current, 1.9 and 1.8 fail while 1.10
            // passes. When nothing is installed, the invalid `current` skips the comparison.
            if (current.IsValid() && version <= current) {
              return fail(InstallError::VERSION_NOT_UPGRADED);
            }
            // The custom step gets the unpack directory, not the final one, so if it fails the
            // installed version has not been touched.
            if (self->installer_policy_->OnCustomInstall(*manifest, unpack)
                    .category != update_client::ErrorCategory::kNone) {
              return fail(InstallError::CUSTOM_INSTALL_FAILED);
            }
            if (!self->installer_policy_->VerifyInstallation(*manifest,
                                                             unpack)) {
              return fail(InstallError::VERIFICATION_FAILED);
            }
            const base::FilePath target =
                self->install_root_.AppendASCII(version.GetString());
            // A directory of the same version that did not verify at start.
            base::DeletePathRecursively(target);
            // The parent must exist before the move, which on a first install it may not. Until
            // the move succeeds, no Installed is returned and the old version remains current.
            if (!base::CreateDirectory(self->install_root_) ||
                !base::Move(unpack, target)) {
              return fail(InstallError::MOVE_FILES_ERROR);
            }
            return std::make_pair(
                CrxInstaller::Result(),
                std::optional<Installed>(
                    Installed{version, target, std::move(*manifest)}));
          },
          scoped_refptr<ComponentInstaller>(this), unpack_path,
          current_version_),
      base::BindOnce(
          [](scoped_refptr<ComponentInstaller> self, Callback callback,
             std::pair<CrxInstaller::Result, std::optional<Installed>> done) {
            self->FinishInstall(std::move(callback), done.first,
                                std::move(done.second));
          },
          scoped_refptr<ComponentInstaller>(this), std::move(callback)));
}

void ComponentInstaller::FinishInstall(
    Callback callback,
    update_client::CrxInstaller::Result result,
    std::optional<Installed> installed) {
  // The fields are set before ComponentReady(), which reads them. Cleanup is posted only
  // afterwards, so the policy has been given the new directory before the old ones disappear.
  if (installed) {
    current_version_ = installed->version;
    current_install_dir_ = installed->dir;
    current_manifest_ = std::move(installed->manifest);
    ComponentReady();
    blocking_runner_->PostTask(
        FROM_HERE, base::BindOnce(&DeleteVersionsOlderThan, install_root_,
                                  current_version_));
  }
  // Runs on success and on failure alike, after the state has been updated, so GetInstalledFile()
  // already answers for the new version inside the callback.
  std::move(callback).Run(result);
}

void ComponentInstaller::ComponentReady() {
  // The policy takes the manifest by value; the clone leaves this object's copy intact.
  installer_policy_->ComponentReady(current_version_, current_install_dir_,
                                    current_manifest_.Clone());
}

// Builds the path without checking that the file exists. False means only that no version is
// current, and *installed_file is then left alone.
bool ComponentInstaller::GetInstalledFile(const std::string& file,
                                          base::FilePath* installed_file) {
  if (!current_version_.IsValid() || current_install_dir_.empty()) {
    return false;
  }
  *installed_file = current_install_dir_.AppendASCII(file);
  return true;
}

bool ComponentInstaller::IsPelvaComponent() const {
  return installer_policy_ && installer_policy_->IsPelvaComponent();
}

bool ComponentInstaller::Uninstall() {
  installer_policy_->OnCustomUninstall();
  current_version_ = base::Version();
  current_install_dir_.clear();
  // The root is empty if Register() never got as far as setting it. Otherwise the whole root goes,
  // with every version in it, after the file tasks already queued.
  if (!install_root_.empty()) {
    blocking_runner_->PostTask(
        FROM_HERE,
        base::BindOnce(base::IgnoreResult(&base::DeletePathRecursively),
                       install_root_));
  }
  return true;
}

}  // namespace component_updater
