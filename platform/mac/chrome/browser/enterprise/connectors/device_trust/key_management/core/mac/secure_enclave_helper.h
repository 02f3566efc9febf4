// The keychain query of the device-trust signing key: an elliptic-curve
// key by its label, returned as a reference; from macOS 10.15 it asks the
// data-protection keychain, below the file-based one (the key is left out).
//
//   std::map<std::string, std::string> q =
//       enterprise_connectors::SigningKeyQuery("Tessal-DT");
//
// Threading: any thread.

#ifndef PLATFORM_MAC_CHROME_BROWSER_ENTERPRISE_CONNECTORS_DEVICE_TRUST_KEY_MANAGEMENT_CORE_MAC_SECURE_ENCLAVE_HELPER_H_
#define PLATFORM_MAC_CHROME_BROWSER_ENTERPRISE_CONNECTORS_DEVICE_TRUST_KEY_MANAGEMENT_CORE_MAC_SECURE_ENCLAVE_HELPER_H_

#include <map>
#include <string>

namespace enterprise_connectors {

std::map<std::string, std::string> SigningKeyQuery(const std::string& label);

}  // namespace enterprise_connectors

#endif  // PLATFORM_MAC_CHROME_BROWSER_ENTERPRISE_CONNECTORS_DEVICE_TRUST_KEY_MANAGEMENT_CORE_MAC_SECURE_ENCLAVE_HELPER_H_
