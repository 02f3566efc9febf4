// The saved-password store's database, as far as its start-up clean-up
// goes: the "logins" table (origin_url, username_value, password_value,
// signon_realm), whose password values the OS-crypt encryptor encrypted.
//
//   password_manager::LoginDatabase db(path, &encryptor);
//   if (db.Init()) db.DeleteUndecryptableLogins();
//
// The embedder may mark undecryptable values that must stop the clean-up
// (SetKeepUndecryptableLoginsHook): values whose key may come back.
// Threading: one sequence that may block.

#ifndef STANDIN_COMPONENTS_PASSWORD_MANAGER_CORE_BROWSER_LOGIN_DATABASE_H_
#define STANDIN_COMPONENTS_PASSWORD_MANAGER_CORE_BROWSER_LOGIN_DATABASE_H_

#include <string_view>

#include "base/files/file_path.h"
#include "sql/database.h"

namespace os_crypt_async {
class Encryptor;
}

namespace password_manager {

inline constexpr char kDeleteUndecryptableLoginsHistogram[] =
    "PasswordManager.DeleteUndecryptableLoginsReturnValue";

// The values of kDeleteUndecryptableLoginsHistogram.
enum class DatabaseCleanupResult {
  kSuccess = 0,
  kItemFailure = 1,
  kDatabaseUnavailable = 2,
  kEncryptionUnavailable = 3,
  kMaxValue = kEncryptionUnavailable,
};

class LoginDatabase {
 public:
  // True when the undecryptable `password_value` must not be removed: the
  // clean-up then removes nothing at all.
  using KeepUndecryptableHook = bool (*)(std::string_view password_value);
  static void SetKeepUndecryptableLoginsHook(KeepUndecryptableHook hook);

  // `encryptor` outlives the database.
  LoginDatabase(const base::FilePath& path,
                const os_crypt_async::Encryptor* encryptor);
  LoginDatabase(const LoginDatabase&) = delete;
  LoginDatabase& operator=(const LoginDatabase&) = delete;
  ~LoginDatabase();

  // Opens the file, creating the table when missing.
  [[nodiscard]] bool Init();

  // Removes the rows whose password cannot be decrypted and records the
  // result in kDeleteUndecryptableLoginsHistogram.
  DatabaseCleanupResult DeleteUndecryptableLogins();

  sql::Database& db() { return db_; }

 private:
  const base::FilePath path_;
  const os_crypt_async::Encryptor* const encryptor_;
  sql::Database db_;
};

}  // namespace password_manager

#endif  // STANDIN_COMPONENTS_PASSWORD_MANAGER_CORE_BROWSER_LOGIN_DATABASE_H_
