// The keys and values of keychain query dictionaries that the system
// builds, as text. kSecUseDataProtectionKeychain appeared in macOS 10.15.
//
//   query[kSecClass] = kSecClassKey;
//
// Threading: constants.

#ifndef STANDIN_MAC_SECURITY_SEC_ITEM_KEYS_H_
#define STANDIN_MAC_SECURITY_SEC_ITEM_KEYS_H_

#include "mac/os_version.h"

inline constexpr char kSecClass[] = "class";
inline constexpr char kSecClassKey[] = "keys";
inline constexpr char kSecAttrKeyType[] = "type";
inline constexpr char kSecAttrKeyTypeECSECPrimeRandom[] = "73";
inline constexpr char kSecAttrLabel[] = "labl";
inline constexpr char kSecReturnRef[] = "r_Ref";
inline constexpr char kCFBooleanTrue[] = "true";
// macOS 10.15.
inline constexpr mac::NewerConstant kSecUseDataProtectionKeychain{
    {"nleg", 10, 15}};

#endif  // STANDIN_MAC_SECURITY_SEC_ITEM_KEYS_H_
