/*
 * Builds the attribute map for looking up a signing key in the keychain by its label.
 */
#include "platform/mac/chrome/browser/enterprise/connectors/device_trust/key_management/core/mac/secure_enclave_helper.h"

#include "mac/security/sec_item_keys.h"
#include "platform/mac/base/mac/mac_util.h"

namespace enterprise_connectors {

std::map<std::string, std::string> SigningKeyQuery(const std::string& label) {
  std::map<std::string, std::string> query = {
      {kSecClass, kSecClassKey},
      {kSecAttrKeyType, kSecAttrKeyTypeECSECPrimeRandom},
      {kSecAttrLabel, label},
      {kSecReturnRef, kCFBooleanTrue},
  };
  // The map has four entries below 10.15 and five from it; the extra one is absent, not false.
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    query[kSecUseDataProtectionKeychain.get()] = kCFBooleanTrue;
  }
  return query;
}

}  // namespace enterprise_connectors
