/*
 * Signs a package with the developer's key and up to two publisher keys read from files named on
 * the command line. Every key is loaded before the package is created, so a failed read returns
 * early with no file written.
 */
#include "browser/extensions/pelva_extension_creator.h"

#include <memory>
#include <vector>

#include "base/command_line.h"
#include "components/crx_file/crx_creator.h"
#include "crypto/rsa_private_key.h"

namespace extensions {

bool CreateCrxWithPublisherKeys(
    ExtensionCreator& creator,
    const base::FilePath& crx_path,
    const base::FilePath& zip_path,
    crypto::RSAPrivateKey* private_key,
    const std::optional<std::string>& compressed_verified_contents) {
  if (compressed_verified_contents) {
    return creator.CreateCrx(crx_path, zip_path, private_key,
                             compressed_verified_contents);
  }
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  std::vector<std::unique_ptr<crypto::RSAPrivateKey>> publisher_keys;
  std::vector<crypto::RSAPrivateKey*> keys = {private_key};
  for (const char* key_switch :
       {kPelvaExtensionPublisherKey, kPelvaExtensionPublisherKeyAlt}) {
    if (!command_line.HasSwitch(key_switch)) {
      continue;
    }
    std::unique_ptr<crypto::RSAPrivateKey> key =
        creator.ReadInputKey(command_line.GetSwitchValuePath(key_switch));
    if (!key) {
      return false;
    }
    // The signing list holds plain pointers, while publisher_keys owns the keys and must live
    // until Create returns. Moving the unique_ptr leaves the key's address unchanged.
    keys.push_back(key.get());
    publisher_keys.push_back(std::move(key));
  }
  return creator.HandleCreatorResult(
      crx_file::Create(crx_path, zip_path, keys));
}

}  // namespace extensions
