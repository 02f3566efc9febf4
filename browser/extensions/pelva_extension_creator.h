// The packer's signing step with publisher keys: besides the developer's
// key, the keys named by "pelva-extension-publisher-key" and
// "pelva-extension-publisher-key-alt" (paths of key files in the developer
// key's format) each add a proof to the package's header, in that order.
// A package with embedded verified contents is signed as the platform signs
// it, by the developer alone.
//
//   extensions::ExtensionCreator::SetSigningStep(&CreateCrxWithPublisherKeys);
//
// Threading: as the packer's. Key material is never logged.

#ifndef BROWSER_EXTENSIONS_PELVA_EXTENSION_CREATOR_H_
#define BROWSER_EXTENSIONS_PELVA_EXTENSION_CREATOR_H_

#include <optional>
#include <string>

#include "chrome/browser/extensions/extension_creator.h"

namespace extensions {

inline constexpr char kPelvaExtensionPublisherKey[] =
    "pelva-extension-publisher-key";
inline constexpr char kPelvaExtensionPublisherKeyAlt[] =
    "pelva-extension-publisher-key-alt";

// A publisher key that cannot be read fails the pack with the reader's
// message; nothing is written.
bool CreateCrxWithPublisherKeys(
    ExtensionCreator& creator,
    const base::FilePath& crx_path,
    const base::FilePath& zip_path,
    crypto::RSAPrivateKey* private_key,
    const std::optional<std::string>& compressed_verified_contents);

}  // namespace extensions

#endif  // BROWSER_EXTENSIONS_PELVA_EXTENSION_CREATOR_H_
