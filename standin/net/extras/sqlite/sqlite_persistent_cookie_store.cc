/*
 * Loads cookies from an SQLite table, decrypting their values, and deletes rows that cannot be
 * used. Init must succeed before Load returns anything. Load groups the rows by host key and
 * passes each group to MakeCookiesFromRows, which either yields cookies plus a list of rows to
 * delete or fails the whole group, whose domain is then deleted. A process-wide hook can choose a
 * milder outcome for a value that does not decrypt.
 */
#include "net/extras/sqlite/sqlite_persistent_cookie_store.h"

#include <openssl/crypto.h>

#include <atomic>
#include <map>

#include "base/metrics/histogram_functions.h"
#include "components/os_crypt/async/common/encryptor.h"
#include "sql/statement.h"

namespace net {

namespace {

// Shared by all stores in the process, and atomic so that it can be set while another thread
// loads. Null means that an undecryptable value fails its batch.
std::atomic<SQLitePersistentCookieStore::UndecryptableValueHook> g_hook{
    nullptr};

// The platform's CookieLoadProblem values in use here.
constexpr int kDecryptFailed = 0;
constexpr int kCookieLoadProblemCount = 8;

}  // namespace

// static
void SQLitePersistentCookieStore::SetUndecryptableValueHook(
    UndecryptableValueHook hook) {
  g_hook.store(hook);
}

SQLitePersistentCookieStore::SQLitePersistentCookieStore(
    const base::FilePath& path,
    const os_crypt_async::Encryptor* encryptor)
    : path_(path), encryptor_(encryptor), db_(sql::DatabaseOptions(), "Cookie") {}

SQLitePersistentCookieStore::~SQLitePersistentCookieStore() = default;

// The table is created just when the open succeeds; IF NOT EXISTS keeps the rows of an existing
// file.
bool SQLitePersistentCookieStore::Init() {
  return db_.Open(path_) &&
         db_.Execute(
             "CREATE TABLE IF NOT EXISTS cookies (host_key TEXT NOT NULL, "
             "top_frame_site_key TEXT NOT NULL, name TEXT NOT NULL, value "
             "TEXT NOT NULL, encrypted_value BLOB NOT NULL, path TEXT NOT "
             "NULL, source_scheme INTEGER NOT NULL, source_port INTEGER NOT "
             "NULL, has_cross_site_ancestor INTEGER NOT NULL)");
}

std::vector<LoadedCookie> SQLitePersistentCookieStore::Load() {
  std::vector<LoadedCookie> cookies;
  if (!db_.is_open()) {
    return cookies;
  }
  // One batch per domain, as the store loads them.
  std::map<std::string, std::pair<std::vector<LoadedCookie>,
                                  std::vector<std::string>>>
      batches;
  // The column numbers read below follow the order of this SELECT, so change both together.
  sql::Statement select(db_.GetUniqueStatement(
      "SELECT name, host_key, top_frame_site_key, path, source_scheme, "
      "source_port, has_cross_site_ancestor, value, encrypted_value FROM "
      "cookies"));
  while (select.Step()) {
    LoadedCookie row;
    row.name = select.ColumnString(0);
    row.host_key = select.ColumnString(1);
    row.top_frame_site_key = select.ColumnString(2);
    row.path = select.ColumnString(3);
    row.source_scheme = select.ColumnInt(4);
    row.source_port = select.ColumnInt(5);
    row.has_cross_site_ancestor = select.ColumnInt(6) != 0;
    row.value = select.ColumnString(7);
    // The span points into the statement's current row, so the bytes are copied into the batch
    // before the next Step.
    std::span<const uint8_t> blob = select.ColumnBlob(8);
    // Looked up before `row` is moved from, since the key is read from it. The two vectors grow
    // together, so one index finds a row and its encrypted value.
    auto& batch = batches[row.host_key];
    batch.first.push_back(std::move(row));
    batch.second.emplace_back(blob.begin(), blob.end());
  }
  for (auto& [host_key, batch] : batches) {
    std::vector<LoadedCookie> made;
    std::vector<LoadedCookie> to_delete;
    // Deletion waits until the SELECT has been read to its end. A failed batch adds no cookies and
    // loses every row of its host key, including those that did decrypt.
    if (MakeCookiesFromRows(batch.first, batch.second, &made, &to_delete)) {
      cookies.insert(cookies.end(), made.begin(), made.end());
    } else {
      DeleteDomain(host_key);
    }
    DeleteRows(to_delete);
  }
  return cookies;
}

bool SQLitePersistentCookieStore::MakeCookiesFromRows(
    const std::vector<LoadedCookie>& rows,
    const std::vector<std::string>& encrypted_values,
    std::vector<LoadedCookie>* cookies,
    std::vector<LoadedCookie>* to_delete) {
  // Read once, so the whole batch is judged by the same hook even if it is replaced meanwhile.
  UndecryptableValueHook hook = g_hook.load();
  bool ok = true;
  for (size_t i = 0; i < rows.size(); ++i) {
    LoadedCookie cookie = rows[i];
    const std::string& encrypted = encrypted_values[i];
    // A row with no encrypted value keeps the text of its plain value column.
    if (!encrypted.empty()) {
      os_crypt_async::Encryptor::DecryptFlags flags;
      if (!encryptor_->DecryptString(encrypted, &cookie.value, &flags)) {
        UndecryptableValueAction action =
            hook ? hook(encrypted, flags.temporarily_unavailable)
                 : UndecryptableValueAction::kFailBatch;
        if (action == UndecryptableValueAction::kDeleteRow) {
          to_delete->push_back(rows[i]);
          continue;
        }
        // The row stays in the table and is tried again at the next Load, which suits a key that
        // is temporarily unavailable.
        if (action == UndecryptableValueAction::kSkipRow) {
          continue;
        }
        base::UmaHistogramExactLinear(kCookieLoadProblemHistogram,
                                      kDecryptFailed, kCookieLoadProblemCount);
        ok = false;
        break;
      }
    }
    // Tested after decryption, because an encrypted row may have an empty plain value column.
    if (cookie.name.empty() && cookie.value.empty()) {
      // Gives no valid cookie.
      to_delete->push_back(rows[i]);
      continue;
    }
    cookies->push_back(std::move(cookie));
  }
  if (!ok) {
    // Wipes the values already decrypted before their memory is released; OPENSSL_cleanse is not
    // optimized away as a plain memset could be.
    for (LoadedCookie& cookie : *cookies) {
      OPENSSL_cleanse(cookie.value.data(), cookie.value.size());
    }
    cookies->clear();
  }
  return ok;
}

void SQLitePersistentCookieStore::DeleteRows(
    const std::vector<LoadedCookie>& rows) {
  for (const LoadedCookie& row : rows) {
    sql::Statement remove(db_.GetUniqueStatement(
        "DELETE FROM cookies WHERE name=? AND host_key=? AND "
        "top_frame_site_key=? AND path=? AND source_scheme=? AND "
        "source_port=? AND has_cross_site_ancestor=?"));
    // Bind indexes start at 0. The chain stops at the first failure, and the delete is then not
    // run.
    bool bound = remove.BindString(0, row.name) &&
                 remove.BindString(1, row.host_key) &&
                 remove.BindString(2, row.top_frame_site_key) &&
                 remove.BindString(3, row.path) &&
                 remove.BindInt(4, row.source_scheme) &&
                 remove.BindInt(5, row.source_port) &&
                 remove.BindInt(6, row.has_cross_site_ancestor ? 1 : 0);
    if (bound) {
      (void)remove.Run();
    }
  }
}

void SQLitePersistentCookieStore::DeleteDomain(const std::string& host_key) {
  sql::Statement remove(
      db_.GetUniqueStatement("DELETE FROM cookies WHERE host_key=?"));
  if (remove.BindString(0, host_key)) {
    (void)remove.Run();
  }
}

}  // namespace net
