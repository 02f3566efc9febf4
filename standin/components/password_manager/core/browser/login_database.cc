/*
 * Scans the stored logins for passwords that no longer decrypt and deletes them in a second pass.
 * The scan only collects row ids, so a veto from the process-wide keep hook or a read error ends
 * the clean-up with the table untouched. Each way out of the clean-up passes through Record, so
 * one histogram sample matches each returned result. Init must have opened the database first.
 */
#include "components/password_manager/core/browser/login_database.h"

#include <openssl/crypto.h>

#include <atomic>
#include <string>
#include <vector>

#include "base/metrics/histogram_functions.h"
#include "components/os_crypt/async/common/encryptor.h"
#include "sql/statement.h"

namespace password_manager {

namespace {

std::atomic<LoginDatabase::KeepUndecryptableHook> g_keep_hook{nullptr};

DatabaseCleanupResult Record(DatabaseCleanupResult result) {
  base::UmaHistogramEnumeration(kDeleteUndecryptableLoginsHistogram, result);
  return result;
}

}  // namespace

// static
void LoginDatabase::SetKeepUndecryptableLoginsHook(KeepUndecryptableHook hook) {
  g_keep_hook.store(hook);
}

LoginDatabase::LoginDatabase(const base::FilePath& path,
                             const os_crypt_async::Encryptor* encryptor)
    : path_(path), encryptor_(encryptor), db_(sql::DatabaseOptions(), "Login") {}

LoginDatabase::~LoginDatabase() = default;

bool LoginDatabase::Init() {
  return db_.Open(path_) &&
         db_.Execute(
             "CREATE TABLE IF NOT EXISTS logins (origin_url VARCHAR NOT NULL, "
             "username_value VARCHAR, password_value BLOB, signon_realm "
             "VARCHAR NOT NULL)");
}

DatabaseCleanupResult LoginDatabase::DeleteUndecryptableLogins() {
  if (!db_.is_open()) {
    return Record(DatabaseCleanupResult::kDatabaseUnavailable);
  }
  sql::Statement select(db_.GetUniqueStatement(
      "SELECT rowid, password_value FROM logins"));
  if (!select.is_valid()) {
    return Record(DatabaseCleanupResult::kDatabaseUnavailable);
  }
  // Loaded once, so the whole scan consults the same hook even if another is set meanwhile.
  KeepUndecryptableHook keep = g_keep_hook.load();
  std::vector<int64_t> undecryptable;
  while (select.Step()) {
    std::span<const uint8_t> blob = select.ColumnBlob(1);
    // A view into the statement's current row, with no copy; it must be used before the next Step.
    std::string_view value(reinterpret_cast<const char*>(blob.data()),
                           blob.size());
    std::string plaintext;
    bool ok = encryptor_->DecryptString(value, &plaintext);
    // The text itself is not needed, only whether decryption worked. OPENSSL_cleanse wipes it in a
    // way the optimizer may not drop, as it could a plain memset before the string is freed.
    OPENSSL_cleanse(plaintext.data(), plaintext.size());
    if (ok) {
      continue;
    }
    // One kept value stops everything: if rows 2 and 3 fail to decrypt and the hook keeps row 3,
    // row 2 stays too, because nothing has been deleted yet.
    if (keep && keep(value)) {
      return Record(DatabaseCleanupResult::kEncryptionUnavailable);
    }
    undecryptable.push_back(select.ColumnInt64(0));
  }
  // Step returns false both at the end of the rows and on an error; only this check tells them
  // apart, and it keeps a partial scan from leading to deletes.
  if (!select.Succeeded()) {
    return Record(DatabaseCleanupResult::kDatabaseUnavailable);
  }
  for (int64_t rowid : undecryptable) {
    sql::Statement remove(
        db_.GetUniqueStatement("DELETE FROM logins WHERE rowid = ?"));
    // Bind indexes start at 0. The first failure ends the loop, and rows deleted before it are not
    // restored here.
    if (!remove.BindInt64(0, rowid) || !remove.Run()) {
      return Record(DatabaseCleanupResult::kItemFailure);
    }
  }
  return Record(DatabaseCleanupResult::kSuccess);
}

}  // namespace password_manager
