// The cookie store's database, as far as loading goes: the rows of the
// "cookies" table become cookies, a batch per host_key. A row whose
// encrypted_value cannot be decrypted fails its batch ("Cookie.LoadProblem"
// 0), and the cookies of the batch's domains are deleted; rows that give no
// cookie are queued and deleted by their key after the batch.
//
//   net::SQLitePersistentCookieStore store(path, &encryptor);
//   std::vector<net::LoadedCookie> cookies = store.Load();
//
// The embedder may handle an undecryptable value otherwise
// (SetUndecryptableValueHook): delete that row alone, or skip it this run.
// Threading: one sequence that may block.

#ifndef STANDIN_NET_EXTRAS_SQLITE_SQLITE_PERSISTENT_COOKIE_STORE_H_
#define STANDIN_NET_EXTRAS_SQLITE_SQLITE_PERSISTENT_COOKIE_STORE_H_

#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "sql/database.h"

namespace os_crypt_async {
class Encryptor;
}

namespace net {

inline constexpr char kCookieLoadProblemHistogram[] = "Cookie.LoadProblem";

struct LoadedCookie {
  std::string name;
  std::string host_key;
  std::string top_frame_site_key;
  std::string path;
  int source_scheme = 0;
  int source_port = -1;
  bool has_cross_site_ancestor = false;
  std::string value;
};

class SQLitePersistentCookieStore {
 public:
  enum class UndecryptableValueAction {
    kFailBatch,  // the platform's handling
    kDeleteRow,  // no cookie; the row alone is queued for deletion
    kSkipRow,    // no cookie; the row stays
  };
  // `temporarily_unavailable`: the value's tag is known but has no key.
  using UndecryptableValueHook =
      UndecryptableValueAction (*)(std::string_view encrypted_value,
                                   bool temporarily_unavailable);
  static void SetUndecryptableValueHook(UndecryptableValueHook hook);

  // `encryptor` outlives the store.
  SQLitePersistentCookieStore(const base::FilePath& path,
                              const os_crypt_async::Encryptor* encryptor);
  SQLitePersistentCookieStore(const SQLitePersistentCookieStore&) = delete;
  SQLitePersistentCookieStore& operator=(const SQLitePersistentCookieStore&) =
      delete;
  ~SQLitePersistentCookieStore();

  // Opens the file, creating the table when missing.
  [[nodiscard]] bool Init();
  std::vector<LoadedCookie> Load();

  sql::Database& db() { return db_; }

 private:
  // Makes the cookies of one batch; false when the batch failed.
  bool MakeCookiesFromRows(const std::vector<LoadedCookie>& rows,
                           const std::vector<std::string>& encrypted_values,
                           std::vector<LoadedCookie>* cookies,
                           std::vector<LoadedCookie>* to_delete);
  void DeleteRows(const std::vector<LoadedCookie>& rows);
  void DeleteDomain(const std::string& host_key);

  const base::FilePath path_;
  const os_crypt_async::Encryptor* const encryptor_;
  sql::Database db_;
};

}  // namespace net

#endif  // STANDIN_NET_EXTRAS_SQLITE_SQLITE_PERSISTENT_COOKIE_STORE_H_
