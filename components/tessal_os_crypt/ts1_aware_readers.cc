#include "components/tessal_os_crypt/ts1_aware_readers.h"

#include "components/os_crypt/async/browser/keychain_key_provider.h"
#include "components/password_manager/core/browser/login_database.h"
#include "components/tessal_os_crypt/ts1_key_provider_mac.h"

namespace tessal_os_crypt {

using Action = net::SQLitePersistentCookieStore::UndecryptableValueAction;

bool KeepUndecryptableLogin(std::string_view password_value) {
  return password_value.starts_with(kTs1KeyTag) ||
         password_value.starts_with(os_crypt_async::kKeychainKeyTag);
}

Action HandleUndecryptableCookie(std::string_view encrypted_value,
                                 bool temporarily_unavailable) {
  if (!encrypted_value.starts_with(kTs1KeyTag)) {
    return Action::kFailBatch;
  }
  // Without the key this run the value may still be good: keep the row for
  // the next start.
  return temporarily_unavailable ? Action::kSkipRow : Action::kDeleteRow;
}

void InstallTs1AwareReaders() {
  password_manager::LoginDatabase::SetKeepUndecryptableLoginsHook(
      &KeepUndecryptableLogin);
  net::SQLitePersistentCookieStore::SetUndecryptableValueHook(
      &HandleUndecryptableCookie);
}

}  // namespace tessal_os_crypt
