// What the update client needs of a component's installer: install an
// unpacked version, answer the installed files, and say whether the
// component is the embedder's own.
//
//   installer->Install(unpack_dir, public_key, std::move(done));
//
// Threading: Install() is called on the update client's sequence and may
// reply on any sequence that the installer chooses (the client posts back).

#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_CRX_INSTALLER_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_CRX_INSTALLER_H_

#include <string>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/ref_counted.h"
#include "components/update_client/update_client_errors.h"

namespace update_client {

class CrxInstaller : public base::RefCountedThreadSafe<CrxInstaller> {
 public:
  struct Result {
    Result() = default;
    explicit Result(InstallError error)
        : category(error == InstallError::NONE ? ErrorCategory::kNone
                                               : ErrorCategory::kInstall),
          code(static_cast<int>(error)) {}
    ErrorCategory category = ErrorCategory::kNone;
    int code = 0;
  };
  using Callback = base::OnceCallback<void(const Result&)>;

  CrxInstaller() = default;
  CrxInstaller(const CrxInstaller&) = delete;
  CrxInstaller& operator=(const CrxInstaller&) = delete;

  virtual void OnUpdateError(int error) = 0;
  // Takes ownership of `unpack_path`: it is gone (moved or deleted) when
  // `callback` runs.
  virtual void Install(const base::FilePath& unpack_path,
                       const std::string& public_key,
                       Callback callback) = 0;
  virtual bool GetInstalledFile(const std::string& file,
                                base::FilePath* installed_file) = 0;
  // Whether the component belongs to the embedder's own installer policies.
  virtual bool IsPelvaComponent() const = 0;
  virtual bool Uninstall() = 0;

 protected:
  friend class base::RefCountedThreadSafe<CrxInstaller>;
  virtual ~CrxInstaller() = default;
};

}  // namespace update_client

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_CRX_INSTALLER_H_
