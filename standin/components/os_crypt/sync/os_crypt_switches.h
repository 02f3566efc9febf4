// Switches of the OS-level encryption.
//
// Threading: constants only.

#ifndef STANDIN_COMPONENTS_OS_CRYPT_SYNC_OS_CRYPT_SWITCHES_H_
#define STANDIN_COMPONENTS_OS_CRYPT_SYNC_OS_CRYPT_SWITCHES_H_

namespace os_crypt::switches {

// Keep the keychain out of the way: an in-memory one stands in for it.
inline constexpr char kUseMockKeychain[] = "use-mock-keychain";

}  // namespace os_crypt::switches

#endif  // STANDIN_COMPONENTS_OS_CRYPT_SYNC_OS_CRYPT_SWITCHES_H_
