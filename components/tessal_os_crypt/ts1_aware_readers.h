// How the readers of stored secrets treat values they cannot decrypt, now
// that values may carry "ts1": the saved-password clean-up removes nothing
// while any undecryptable value carries "ts1" or "v10" (its key may come
// back), and the cookie loader drops a "ts1" cookie alone, deleting its row
// only when the ts1 key was there and still failed.
//
//   InstallTs1AwareReaders();  // at start-up, before the stores load
//
// Threading: the hooks are pure functions; install before the stores run.

#ifndef COMPONENTS_TESSAL_OS_CRYPT_TS1_AWARE_READERS_H_
#define COMPONENTS_TESSAL_OS_CRYPT_TS1_AWARE_READERS_H_

#include <string_view>

#include "net/extras/sqlite/sqlite_persistent_cookie_store.h"

namespace tessal_os_crypt {

// Whether the undecryptable saved password must stop the clean-up.
bool KeepUndecryptableLogin(std::string_view password_value);

net::SQLitePersistentCookieStore::UndecryptableValueAction
HandleUndecryptableCookie(std::string_view encrypted_value,
                          bool temporarily_unavailable);

void InstallTs1AwareReaders();

}  // namespace tessal_os_crypt

#endif  // COMPONENTS_TESSAL_OS_CRYPT_TS1_AWARE_READERS_H_
