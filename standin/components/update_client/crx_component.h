// A component's registration data: what the update client is told about it
// at every run.
#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_CRX_COMPONENT_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_CRX_COMPONENT_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/memory/scoped_refptr.h"
#include "base/version.h"
#include "components/update_client/crx_installer.h"

namespace update_client {

struct CrxComponent {
  CrxComponent();
  CrxComponent(const CrxComponent&);
  CrxComponent& operator=(const CrxComponent&);
  ~CrxComponent();

  // SHA-256 of the component's public key (32 bytes); the package's key
  // must hash to it.
  std::vector<uint8_t> pk_hash;
  scoped_refptr<CrxInstaller> installer;
  std::string app_id;
  base::Version version;
  std::string fingerprint;
  std::string name;
};

// The component id of a public-key hash: its first 16 bytes, each nibble a
// letter from 'a' (0) to 'p' (15). Empty when `hash` is shorter.
std::string GetCrxIdFromPublicKeyHash(const std::vector<uint8_t>& hash);

// The inverse, for a component known only by its id: a 32-byte hash whose
// first 16 bytes are the id's nibbles and whose rest is zero.
// REQUIRES: `id` is 32 letters from 'a' to 'p'.
std::vector<uint8_t> GetPublicKeyHashPrefixFromCrxId(std::string_view id);

}  // namespace update_client

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_CRX_COMPONENT_H_
