// Registration of the filter-list service's update components: the
// resources component, the list-catalog component and one component per
// catalog list. Each installed version's directory reaches the ready
// callback; a fresh registration asks for one foreground update at once.
//
//   RegisterAdBlockFiltersComponent(cus, entry.base64_public_key,
//                                   entry.component_id, entry.title,
//                                   base::BindRepeating(&OnReady));
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_COMPONENT_INSTALLER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_COMPONENT_INSTALLER_H_

#include <cstdint>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "components/component_updater/component_installer.h"

namespace component_updater {
class ComponentUpdateService;
}

namespace pelva_palisar {

inline constexpr char kAdBlockResourceComponentName[] =
    "Tessal Palisar: resources";
inline constexpr char kAdBlockResourceComponentId[] =
    "bmfbmghmhdnbbmnbfloglacfmpdjncmi";
inline constexpr char kAdBlockResourceComponentBase64PublicKey[] =
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEApIuzAXGEd2VaIQNV2kWRm84vCRcx"
    "8wFvaZMe79Y7VG1NXj39U8WaYFR+Zs47bksRjLIklEFEZabJlObqR9GyF1FFYszKj086lckE"
    "jaQUEuRGKtUOJIS7lsjKUgrTr4vdDiNwhFymmOgcRA7vsFwf5BfQfMsQsMXNRS5uvQ8GzFsS"
    "xYsVeXMf+gprDEs7WkL6+PKBymIwNMN0Z36ET5xl4p8lNBM3LStXczv4hyw4kQfYjqwiWYX2"
    "AKrgSt6fubSujK9XjFomoX1ar3IHwtbzIOWpbtyVtfRVOHsi9PPTOyFUANJVtpADNwfe4bEW"
    "UWOdKN+7ZAXs8atT8WGmKm8R8wIDAQAB";
inline constexpr char kAdBlockFilterListCatalogComponentName[] =
    "Tessal Palisar: list catalog";
inline constexpr char kAdBlockFilterListCatalogComponentId[] =
    "jipadknnfgpgfdohfanjmighofjohobm";
inline constexpr char kAdBlockFilterListCatalogComponentBase64PublicKey[] =
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAmz5q4I5Z5bUrgX2bYmGBzpSrBqn6"
    "u/xEBBkWEKSiisxNGsOqWVnYT3UOGfRtySV4ntoW37plaKStl9eXct50YaP5teWGmJMDP8aE"
    "3vWln8ngKO0w1Ivf167qGCg2hhO1dGsiGruayrITalQ9p8lhpkLya75q3VBnCbAfignTFxS4"
    "ZgIAzleqt1lCkcmpDyw6xxuzqNmzOPlhdviXZ04JO8ASTl+Kq/d16217KSvviESaGQ98blVU"
    "cL/ydwygJ8SrIeizYponqLg6PNtFbnf1gWXlWpcVSmlIr+rw1cLdYnwVz0FfRltZKs4581s3"
    "RmPA3+Rfm8b1pkxfreHNbKQH9QIDAQAB";

// The install directory of a ready version.
using OnComponentReadyCallback =
    base::RepeatingCallback<void(const base::FilePath&)>;

class AdBlockComponentInstallerPolicy
    : public component_updater::ComponentInstallerPolicy {
 public:
  // REQUIRES: `public_key` is the DER key's bytes (already decoded).
  AdBlockComponentInstallerPolicy(const std::string& public_key,
                                  const std::string& component_id,
                                  const std::string& component_name,
                                  OnComponentReadyCallback ready_callback);
  AdBlockComponentInstallerPolicy(const AdBlockComponentInstallerPolicy&) =
      delete;
  AdBlockComponentInstallerPolicy& operator=(
      const AdBlockComponentInstallerPolicy&) = delete;
  ~AdBlockComponentInstallerPolicy() override;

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

 private:
  const std::string component_id_;
  const std::string component_name_;
  const OnComponentReadyCallback ready_callback_;
  const std::vector<uint8_t> component_hash_;
};

// Reads `file` whole as text on the thread pool (may block) and replies on
// the calling sequence; an unreadable file gives "" and a log line.
void ReadComponentFileAsString(
    const base::FilePath& file,
    base::OnceCallback<void(const std::string&)> reply);

// Each does nothing (the callback is dropped) without `cus`.
void RegisterAdBlockDefaultResourceComponent(
    component_updater::ComponentUpdateService* cus,
    OnComponentReadyCallback callback);
void RegisterAdBlockFilterListCatalogComponent(
    component_updater::ComponentUpdateService* cus,
    OnComponentReadyCallback callback);
// A key that is not valid Base64 registers nothing (logged).
void RegisterAdBlockFiltersComponent(
    component_updater::ComponentUpdateService* cus,
    const std::string& base64_public_key,
    const std::string& component_id,
    const std::string& component_name,
    OnComponentReadyCallback callback);

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_COMPONENT_INSTALLER_H_
