// The user's keychain, generic passwords only: items of (service, account,
// data) kept in one file of the user's Library folder,
// <DIR_USER_LIBRARY>/Keychains/login.keychain, readable by the user alone
// (0600). Tests point base::DIR_USER_LIBRARY at a temporary directory.
//
//   std::vector<uint8_t> data;
//   OSStatus status = SecKeychainFindGenericPassword(service, account, &data);
//   if (status == errSecItemNotFound) {
//     status = SecKeychainAddGenericPassword(service, account, new_data);
//   }
//
// Every change is written to a temporary file that replaces the store,
// under an exclusive lock on a lock file beside it, so that processes and
// threads sharing the store see whole states and two adds of one item
// cannot both succeed. A store that cannot be read or parsed answers every
// call with an error status (and a log line); it is never overwritten.
// Threading: any thread; calls block on file I/O.

#ifndef STANDIN_MAC_SECURITY_SEC_KEYCHAIN_H_
#define STANDIN_MAC_SECURITY_SEC_KEYCHAIN_H_

#include <stdint.h>

#include <string_view>
#include <vector>

#include "base/containers/span.h"
#include "base/files/file_path.h"

using OSStatus = int32_t;

inline constexpr OSStatus errSecSuccess = 0;
inline constexpr OSStatus errSecIO = -36;
inline constexpr OSStatus errSecAuthFailed = -25293;
inline constexpr OSStatus errSecInvalidKeychain = -25295;
inline constexpr OSStatus errSecDuplicateItem = -25299;
inline constexpr OSStatus errSecItemNotFound = -25300;

// The store's file; empty when the Library folder is unknown.
base::FilePath SecKeychainStorePath();

// On success sets `data` to the item's bytes. The caller wipes them.
OSStatus SecKeychainFindGenericPassword(std::string_view service,
                                        std::string_view account,
                                        std::vector<uint8_t>* data);

// Creates the item; errSecDuplicateItem, store unchanged, when an item with
// the same service and account exists.
OSStatus SecKeychainAddGenericPassword(std::string_view service,
                                       std::string_view account,
                                       base::span<const uint8_t> data);

#endif  // STANDIN_MAC_SECURITY_SEC_KEYCHAIN_H_
