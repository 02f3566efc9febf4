/*
 * Packs an extension directory into a signed package file. Run() drives the whole job in a fixed
 * order: check the paths, read the key, zip the directory into a temporary directory, then sign
 * and write through either the replacement step or CreateCrx(). Each stage returns false or null
 * on failure, which stops the run, and leaves its reason in error_message_. The signing step is
 * shared by the whole process, while the message belongs to one creator.
 */
#include "chrome/browser/extensions/extension_creator.h"

#include <openssl/crypto.h>
#include <openssl/pem.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "components/crx_file/crx_creator.h"
#include "crypto/rsa_private_key.h"

namespace extensions {

namespace {

// Read by Run() only once the zip is ready, so a replacement applies to every creator whose run
// reaches that point after it was set. Null selects CreateCrx().
ExtensionCreator::SigningStep g_signing_step = nullptr;

constexpr char kPemPrivateKeyName[] = "PRIVATE KEY";

}  // namespace

// static
void ExtensionCreator::SetSigningStep(SigningStep step) {
  g_signing_step = step;
}

ExtensionCreator::ExtensionCreator() = default;
ExtensionCreator::~ExtensionCreator() = default;

// The key is read before any zipping, so a bad key file ends the run before a temporary directory
// is made. The zip and the key belong to this call.
bool ExtensionCreator::Run(
    const base::FilePath& extension_dir,
    const base::FilePath& crx_path,
    const base::FilePath& private_key_path,
    const std::optional<std::string>& compressed_verified_contents,
    int run_flags) {
  if (!InitializeInput(extension_dir, crx_path, run_flags)) {
    return false;
  }
  std::unique_ptr<crypto::RSAPrivateKey> key = ReadInputKey(private_key_path);
  if (!key) {
    return false;
  }
  // Deletes the directory and the zip in it when Run() returns, on success and failure alike. A
  // signing step must therefore be done with `zip_path` before it returns.
  base::ScopedTempDir temp_dir;
  if (!temp_dir.CreateUniqueTempDir()) {
    error_message_ = kTempDirFailedError;
    return false;
  }
  const base::FilePath zip_path = temp_dir.GetPath().Append("extension.zip");
  if (!CreateZip(extension_dir, zip_path)) {
    return false;
  }
  // The replacement takes over the entire writing of the package, and its answer becomes that of
  // Run(). It borrows the raw key pointer only for the call, since `key` is destroyed on return.
  if (g_signing_step) {
    return g_signing_step(*this, crx_path, zip_path, key.get(),
                          compressed_verified_contents);
  }
  return CreateCrx(crx_path, zip_path, key.get(), compressed_verified_contents);
}

bool ExtensionCreator::InitializeInput(const base::FilePath& extension_dir,
                                       const base::FilePath& crx_path,
                                       int run_flags) {
  if (extension_dir.empty() || !base::DirectoryExists(extension_dir)) {
    error_message_ = kExtensionDirectoryMissingError;
    return false;
  }
  // The existence test runs only without the overwrite flag. With run_flags 0 and a file at
  // `crx_path` the run fails here; with run_flags 1 the same file is no obstacle at this stage.
  if (!(run_flags & kOverwriteCRX) && base::PathExists(crx_path)) {
    error_message_ = kCrxExistsError;
    return false;
  }
  return true;
}

// Takes the first PEM block of the file and accepts it only if its label matches
// kPemPrivateKeyName exactly and it carries no header lines. A block labelled "RSA PRIVATE KEY",
// for example, fails the comparison, so `key` stays null and the file is reported as invalid.
std::unique_ptr<crypto::RSAPrivateKey> ExtensionCreator::ReadInputKey(
    const base::FilePath& private_key_path) {
  if (private_key_path.empty() || !base::PathExists(private_key_path)) {
    error_message_ = kPrivateKeyMissingError;
    return nullptr;
  }
  std::string pem;
  if (!base::ReadFileToString(private_key_path, &pem)) {
    error_message_ = kPrivateKeyFailedToReadError;
    return nullptr;
  }
  std::unique_ptr<crypto::RSAPrivateKey> key;
  // The BIO reads straight from the buffer of `pem` without copying it, so `pem` must stay
  // unchanged until the BIO is freed.
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  char* name = nullptr;
  char* header = nullptr;
  unsigned char* der = nullptr;
  long der_length = 0;
  // Only an unencrypted PKCS#8 block is a key file.
  if (bio && PEM_read_bio(bio, &name, &header, &der, &der_length) == 1 &&
      std::string_view(name) == kPemPrivateKeyName && header[0] == '\0') {
    key = crypto::RSAPrivateKey::CreateFromPrivateKeyInfo(
        std::span<const uint8_t>(der, static_cast<size_t>(der_length)));
  }
  // Reached on success and failure alike. PEM_read_bio allocates these three buffers for the
  // caller to free; they are still null if no block was read, which OPENSSL_free accepts.
  OPENSSL_free(name);
  OPENSSL_free(header);
  if (der) {
    // The decoded block holds the private key, so it is zeroed before its memory is released.
    OPENSSL_clear_free(der, static_cast<size_t>(der_length));
  }
  BIO_free(bio);
  // Wipes the file's text too. It has to follow BIO_free, as the BIO points into this buffer, and
  // OPENSSL_cleanse is used because a plain memset before destruction may be optimized away.
  OPENSSL_cleanse(pem.data(), pem.size());
  if (!key) {
    error_message_ = kPrivateKeyInvalidError;
  }
  return key;
}

// Collects the regular files first, then adds them under names relative to the extension's root.
// libzip reads their contents only in zip_close, so the files must stay in place until then.
bool ExtensionCreator::CreateZip(const base::FilePath& extension_dir,
                                 const base::FilePath& zip_path) {
  int error = 0;
  zip_t* archive =
      zip_open(zip_path.value().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) {
    error_message_ = kZipFailedError;
    return false;
  }
  // Sorted, so that the same directory gives the same package.
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  const std::filesystem::path root(extension_dir.value());
  // The error_code overloads report failures through `ec` instead of throwing. An error in opening
  // or advancing the walk ends the loop.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec)) {
      files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end());
  // A walk that ended on an error gives an incomplete list, so nothing is added and the archive is
  // discarded below.
  bool ok = !ec;
  for (const std::filesystem::path& file : files) {
    if (!ok) {
      break;
    }
    // Entry names use forward slashes and leave out the root: with root /a/ext, the file
    // /a/ext/js/x.js becomes js/x.js.
    const std::string name = file.lexically_relative(root).generic_string();
    // Length -1: to the end of the file.
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
    if (!source ||
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      // The archive owns a source only once zip_file_add has succeeded; after a failure it is
      // still ours to free. Null is accepted, which covers a source that could not be made.
      zip_source_free(source);
      ok = false;
    }
  }
  if (!ok) {
    zip_discard(archive);
    error_message_ = kZipFailedError;
    return false;
  }
  // This is where the zip is actually written. When zip_close fails the archive stays open, so it
  // must still be discarded to release it.
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    error_message_ = kZipFailedError;
    return false;
  }
  return true;
}

bool ExtensionCreator::CreateCrx(
    const base::FilePath& crx_path,
    const base::FilePath& zip_path,
    crypto::RSAPrivateKey* private_key,
    const std::optional<std::string>& compressed_verified_contents) {
  // The presence of the optional picks the path, not its content.
  if (compressed_verified_contents) {
    return HandleCreatorResult(crx_file::CreateCrxWithVerifiedContentsInHeader(
        crx_path, zip_path, private_key, *compressed_verified_contents));
  }
  crypto::RSAPrivateKey* keys[] = {private_key};
  return HandleCreatorResult(crx_file::Create(crx_path, zip_path, keys));
}

// Turns the package writer's result into the creator's convention of a bool plus error_message_.
// It is public so that a replacement signing step can report in the same way.
bool ExtensionCreator::HandleCreatorResult(crx_file::CreatorResult result) {
  switch (result) {
    case crx_file::CreatorResult::OK:
      return true;
    case crx_file::CreatorResult::ERROR_SIGNING_FAILURE:
      error_message_ = kSigningFailedError;
      return false;
    case crx_file::CreatorResult::ERROR_FILE_NOT_READABLE:
      error_message_ = kCrxNotReadableError;
      return false;
    case crx_file::CreatorResult::ERROR_FILE_NOT_WRITABLE:
      error_message_ = kCrxNotWritableError;
      return false;
    case crx_file::CreatorResult::ERROR_FILE_WRITE_FAILURE:
      error_message_ = kCrxWriteFailedError;
      return false;
  }
  return false;
}

}  // namespace extensions
