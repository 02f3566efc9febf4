// The SQLite backend of the persistent cache: one database per cache, its
// entries in the table "entries", schema version 3. Each failure of its
// three operations is logged once with its SQLite result code and reported
// to the caller as a transaction error by one fixed table
// (MapSqliteResultCode).
//
//   auto backend = SqliteBackendImpl::Initialize({.database_path = path,
//                                                 .journal_path = journal,
//                                                 .read_write = true});
//   if (backend.has_value()) (*backend)->Insert("key", content, {});
//
// Threading: every operation takes the backend's lock, so any thread may
// call it.

#ifndef PLATFORM_MAC_COMPONENTS_PERSISTENT_CACHE_SQLITE_SQLITE_BACKEND_IMPL_H_
#define PLATFORM_MAC_COMPONENTS_PERSISTENT_CACHE_SQLITE_SQLITE_BACKEND_IMPL_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"
#include "base/types/expected.h"

struct sqlite3;

namespace persistent_cache {

// How a caller may react to a failed operation.
enum class TransactionError {
  // Try again later; nothing is known to be wrong with the cache.
  kTransient = 0,
  // The connection cannot serve: cannot open, read-only, a lock I/O error.
  kConnectionError = 1,
  // The stored data is bad: a generic error, an I/O error, a corrupt or
  // foreign file.
  kPermanent = 2,
};

// The transaction error of a SQLite result code (extended codes included).
TransactionError MapSqliteResultCode(int result_code);
// Logs "Tessal B1d: persistent cache SQLite error <code>" at error
// severity.
void LogPersistentCacheSqliteError(int result_code);

// The name under which the backend's file system is registered with SQLite.
inline constexpr char kSandboxedVfsName[] = "sqlite_sandboxed_vfs";
inline constexpr int kCurrentSchemaVersion = 3;

struct EntryMetadata {
  int64_t input_signature = 0;
  int64_t write_timestamp = 0;
};

struct Entry {
  std::string content;
  EntryMetadata metadata;
};

class SqliteBackendImpl {
 public:
  // The files a cache's owner hands over to open its backend.
  struct PendingBackend {
    base::FilePath database_path;
    base::FilePath journal_path;
    bool read_write = false;
  };

  SqliteBackendImpl(const SqliteBackendImpl&) = delete;
  SqliteBackendImpl& operator=(const SqliteBackendImpl&) = delete;
  ~SqliteBackendImpl();

  // Opens the database and checks its schema; a writable database of
  // another schema version is rebuilt empty.
  static base::expected<std::unique_ptr<SqliteBackendImpl>, TransactionError>
  Initialize(PendingBackend pending);

  // The entry under `key`, or nullopt when there is none.
  base::expected<std::optional<Entry>, TransactionError> Find(
      std::string_view key);
  // Stores `content` under `key`, replacing any earlier entry.
  base::expected<void, TransactionError> Insert(std::string_view key,
                                                std::string_view content,
                                                EntryMetadata metadata);

 private:
  explicit SqliteBackendImpl(sqlite3* db);

  base::Lock lock_;
  sqlite3* const db_ GUARDED_BY(lock_);
};

}  // namespace persistent_cache

#endif  // PLATFORM_MAC_COMPONENTS_PERSISTENT_CACHE_SQLITE_SQLITE_BACKEND_IMPL_H_
