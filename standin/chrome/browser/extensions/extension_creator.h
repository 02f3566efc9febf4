// The extension packer: zips an extension directory in a unique temporary
// directory and writes it as a package signed with the developer's private
// key (a PEM PKCS#8 RSA key file). The signing step may be replaced by the
// embedder, which gets the same inputs and reports through this object.
//
//   extensions::ExtensionCreator creator;
//   if (!creator.Run(dir, crx_path, key_path, std::nullopt,
//                    ExtensionCreator::kOverwriteCRX)) {
//     LOG(ERROR) << creator.error_message();
//   }
//
// Key material is never logged or kept after the run.
// Threading: blocking file I/O, one sequence.

#ifndef STANDIN_CHROME_BROWSER_EXTENSIONS_EXTENSION_CREATOR_H_
#define STANDIN_CHROME_BROWSER_EXTENSIONS_EXTENSION_CREATOR_H_

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/files/file_path.h"

namespace crypto {
class RSAPrivateKey;
}

namespace crx_file {
enum class CreatorResult;
}

namespace extensions {

// The packer's texts for what went wrong.
inline constexpr char kExtensionDirectoryMissingError[] =
    "The extension directory does not exist.";
inline constexpr char kCrxExistsError[] =
    "A package already exists at the output path; allow overwriting to replace it.";
inline constexpr char kPrivateKeyMissingError[] =
    "The private key file does not exist.";
inline constexpr char kPrivateKeyFailedToReadError[] =
    "The private key file could not be read.";
inline constexpr char kPrivateKeyInvalidError[] =
    "The private key file does not hold a valid private key.";
inline constexpr char kZipFailedError[] = "Failed to create the zip file.";
inline constexpr char kTempDirFailedError[] =
    "Failed to create a temporary directory.";
inline constexpr char kSigningFailedError[] = "Failed to sign the package.";
inline constexpr char kCrxNotReadableError[] = "Failed to read the zip file.";
inline constexpr char kCrxNotWritableError[] =
    "Failed to open the package for writing.";
inline constexpr char kCrxWriteFailedError[] = "Failed to write the package.";

class ExtensionCreator {
 public:
  enum RunFlags {
    kNoRunFlags = 0,
    kOverwriteCRX = 1 << 0,
  };

  // Writes the package at `crx_path` from the zip at `zip_path`; false with
  // the creator's error message set on failure.
  using SigningStep =
      bool (*)(ExtensionCreator& creator,
               const base::FilePath& crx_path,
               const base::FilePath& zip_path,
               crypto::RSAPrivateKey* private_key,
               const std::optional<std::string>& compressed_verified_contents);
  // Null restores the platform's step.
  static void SetSigningStep(SigningStep step);

  ExtensionCreator();
  ExtensionCreator(const ExtensionCreator&) = delete;
  ExtensionCreator& operator=(const ExtensionCreator&) = delete;
  ~ExtensionCreator();

  bool Run(const base::FilePath& extension_dir,
           const base::FilePath& crx_path,
           const base::FilePath& private_key_path,
           const std::optional<std::string>& compressed_verified_contents,
           int run_flags);

  const std::string& error_message() const { return error_message_; }

  // For the signing step. The key of a PEM PKCS#8 file; null with the error
  // message set (missing, unreadable, not a private key).
  std::unique_ptr<crypto::RSAPrivateKey> ReadInputKey(
      const base::FilePath& private_key_path);
  // The platform's step.
  bool CreateCrx(const base::FilePath& crx_path,
                 const base::FilePath& zip_path,
                 crypto::RSAPrivateKey* private_key,
                 const std::optional<std::string>& compressed_verified_contents);
  // True for OK; otherwise sets the message for `result`.
  bool HandleCreatorResult(crx_file::CreatorResult result);

 private:
  bool InitializeInput(const base::FilePath& extension_dir,
                       const base::FilePath& crx_path,
                       int run_flags);
  bool CreateZip(const base::FilePath& extension_dir,
                 const base::FilePath& zip_path);

  std::string error_message_;
};

}  // namespace extensions

#endif  // STANDIN_CHROME_BROWSER_EXTENSIONS_EXTENSION_CREATOR_H_
