#include "platform/mac/components/persistent_cache/sqlite/sqlite_backend_impl.h"

#include <sqlite3.h>

#include <mutex>
#include <utility>

#include "base/logging.h"
#include "base/trace_event/trace_event.h"

namespace persistent_cache {
namespace {

constexpr int kIoErrLock = 3850;  // SQLITE_IOERR_LOCK

// Transaction errors of the primary codes 1 to 26; index 0 is unused.
constexpr TransactionError kByPrimaryCode[27] = {
    TransactionError::kTransient,        // 0 (not an error)
    TransactionError::kPermanent,        // 1 SQLITE_ERROR
    TransactionError::kTransient,        // 2 SQLITE_INTERNAL
    TransactionError::kTransient,        // 3 SQLITE_PERM
    TransactionError::kTransient,        // 4 SQLITE_ABORT
    TransactionError::kTransient,        // 5 SQLITE_BUSY
    TransactionError::kTransient,        // 6 SQLITE_LOCKED
    TransactionError::kTransient,        // 7 SQLITE_NOMEM
    TransactionError::kConnectionError,  // 8 SQLITE_READONLY
    TransactionError::kTransient,        // 9 SQLITE_INTERRUPT
    TransactionError::kPermanent,        // 10 SQLITE_IOERR
    TransactionError::kPermanent,        // 11 SQLITE_CORRUPT
    TransactionError::kTransient,        // 12 SQLITE_NOTFOUND
    TransactionError::kTransient,        // 13 SQLITE_FULL
    TransactionError::kConnectionError,  // 14 SQLITE_CANTOPEN
    TransactionError::kTransient,        // 15 SQLITE_PROTOCOL
    TransactionError::kTransient,        // 16 SQLITE_EMPTY
    TransactionError::kTransient,        // 17 SQLITE_SCHEMA
    TransactionError::kTransient,        // 18 SQLITE_TOOBIG
    TransactionError::kTransient,        // 19 SQLITE_CONSTRAINT
    TransactionError::kTransient,        // 20 SQLITE_MISMATCH
    TransactionError::kTransient,        // 21 SQLITE_MISUSE
    TransactionError::kTransient,        // 22 SQLITE_NOLFS
    TransactionError::kTransient,        // 23 SQLITE_AUTH
    TransactionError::kTransient,        // 24 SQLITE_FORMAT
    TransactionError::kTransient,        // 25 SQLITE_RANGE
    TransactionError::kPermanent,        // 26 SQLITE_NOTADB
};

// The backend's file system: SQLite's default one under the sandbox's name.
// Its methods take the file system they belong to, and the copy carries the
// default's state with it, so they serve the copy unchanged.
void RegisterSandboxedVfs() {
  static std::once_flag once;
  std::call_once(once, [] {
    sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
    CHECK(base);
    static sqlite3_vfs vfs = *base;
    vfs.zName = kSandboxedVfsName;
    vfs.pNext = nullptr;
    CHECK_EQ(sqlite3_vfs_register(&vfs, /*makeDflt=*/0), SQLITE_OK);
  });
}

int ErrorCode(sqlite3* db) {
  return db ? sqlite3_extended_errcode(db) : SQLITE_OK;
}

// The code of a failed call that returned `rc`: the database's, else `rc`,
// so that a failure never reads as success.
int FailureCode(sqlite3* db, int rc) {
  int code = ErrorCode(db);
  return code != SQLITE_OK ? code : rc;
}

// SQLITE_OK or the failing statement's code.
int Execute(sqlite3* db, const char* sql) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? rc : FailureCode(db, rc);
}

// Reads "PRAGMA user_version"; nullopt when the statement yields no row.
std::optional<int> ReadSchemaVersion(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  std::optional<int> version;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    version = sqlite3_column_int(stmt, 0);
  }
  sqlite3_finalize(stmt);
  return version;
}

int RebuildSchema(sqlite3* db) {
  static constexpr const char* kSteps[] = {
      "BEGIN",
      "DROP TABLE IF EXISTS entries",
      ("CREATE TABLE entries(key BLOB PRIMARY KEY UNIQUE NOT NULL, content "
       "BLOB NOT NULL, input_signature INTEGER, write_timestamp INTEGER)"),
      "PRAGMA user_version=3",
      "COMMIT",
  };
  for (const char* step : kSteps) {
    if (int rc = Execute(db, step); rc != SQLITE_OK) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return rc;
    }
  }
  return SQLITE_OK;
}

// SQLITE_OK and the database, or the code of the failure.
std::pair<int, sqlite3*> OpenAndCheckSchema(
    const SqliteBackendImpl::PendingBackend& pending) {
  RegisterSandboxedVfs();
  sqlite3* db = nullptr;
  int flags = pending.read_write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                 : SQLITE_OPEN_READONLY;
  if (sqlite3_open_v2(pending.database_path.value().c_str(), &db, flags,
                      kSandboxedVfsName) != SQLITE_OK) {
    int code = ErrorCode(db);
    sqlite3_close(db);
    return {code != SQLITE_OK ? code : SQLITE_CANTOPEN, nullptr};
  }
  sqlite3_extended_result_codes(db, 1);
  int code = SQLITE_OK;
  std::optional<int> version = ReadSchemaVersion(db);
  if (!version) {
    code = ErrorCode(db);
    // A statement that yields no row without an error still fails the
    // initialisation; it must not read as success.
    if (code == SQLITE_OK) {
      code = SQLITE_ERROR;
    }
  } else if (*version != kCurrentSchemaVersion) {
    code = pending.read_write ? RebuildSchema(db) : SQLITE_READONLY;
  }
  if (code != SQLITE_OK) {
    sqlite3_close(db);
    return {code, nullptr};
  }
  return {SQLITE_OK, db};
}

// Every failure of the three operations ends here: one line, one mapping.
base::unexpected<TransactionError> Failure(int code) {
  LogPersistentCacheSqliteError(code);
  return base::unexpected(MapSqliteResultCode(code));
}

}  // namespace

TransactionError MapSqliteResultCode(int result_code) {
  if (result_code == kIoErrLock) {
    return TransactionError::kConnectionError;
  }
  int primary = result_code & 0xff;
  if (primary >= 1 && primary <= 26) {
    return kByPrimaryCode[primary];
  }
  return TransactionError::kTransient;
}

void LogPersistentCacheSqliteError(int result_code) {
  LOG(ERROR) << "Tessal B1d: persistent cache SQLite error " << result_code;
}

SqliteBackendImpl::SqliteBackendImpl(sqlite3* db) : db_(db) {}

SqliteBackendImpl::~SqliteBackendImpl() {
  base::AutoLock guard(lock_);
  sqlite3_close(db_);
}

// static
base::expected<std::unique_ptr<SqliteBackendImpl>, TransactionError>
SqliteBackendImpl::Initialize(PendingBackend pending) {
  TRACE_EVENT0("persistent_cache", "Initialize");
  if (pending.database_path.empty() || pending.journal_path.empty()) {
    return base::unexpected(TransactionError::kConnectionError);
  }
  auto [code, db] = OpenAndCheckSchema(pending);
  if (code != SQLITE_OK) {
    return Failure(code);
  }
  return std::unique_ptr<SqliteBackendImpl>(new SqliteBackendImpl(db));
}

base::expected<std::optional<Entry>, TransactionError> SqliteBackendImpl::Find(
    std::string_view key) {
  base::AutoLock guard(lock_);
  TRACE_EVENT0("persistent_cache", "Find");
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(
      db_,
      "SELECT content, input_signature, write_timestamp FROM entries WHERE "
      "key = ?",
      -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_bind_blob(stmt, 1, key.data(), static_cast<int>(key.size()),
                           SQLITE_TRANSIENT);
  }
  std::optional<Entry> entry;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const void* blob = sqlite3_column_blob(stmt, 0);
      int size = sqlite3_column_bytes(stmt, 0);
      entry = Entry{std::string(static_cast<const char*>(blob),
                                blob ? static_cast<size_t>(size) : 0),
                    {sqlite3_column_int64(stmt, 1),
                     sqlite3_column_int64(stmt, 2)}};
      rc = SQLITE_DONE;
    }
  }
  int code = rc == SQLITE_DONE ? SQLITE_OK : FailureCode(db_, rc);
  sqlite3_finalize(stmt);
  if (code != SQLITE_OK) {
    return Failure(code);
  }
  return entry;
}

base::expected<void, TransactionError> SqliteBackendImpl::Insert(
    std::string_view key,
    std::string_view content,
    EntryMetadata metadata) {
  base::AutoLock guard(lock_);
  TRACE_EVENT0("persistent_cache", "Insert");
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(
      db_,
      "REPLACE INTO entries(key, content, input_signature, write_timestamp) "
      "VALUES(?, ?, ?, ?)",
      -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_bind_blob(stmt, 1, key.data(), static_cast<int>(key.size()),
                           SQLITE_TRANSIENT);
  }
  if (rc == SQLITE_OK) {
    // A zero-length blob from a null pointer binds NULL, which "content
    // BLOB NOT NULL" refuses; bind an empty blob explicitly.
    rc = content.empty()
             ? sqlite3_bind_zeroblob(stmt, 2, 0)
             : sqlite3_bind_blob(stmt, 2, content.data(),
                                 static_cast<int>(content.size()),
                                 SQLITE_TRANSIENT);
  }
  if (rc == SQLITE_OK) {
    rc = sqlite3_bind_int64(stmt, 3, metadata.input_signature);
  }
  if (rc == SQLITE_OK) {
    rc = sqlite3_bind_int64(stmt, 4, metadata.write_timestamp);
  }
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
  }
  int code = rc == SQLITE_DONE ? SQLITE_OK : FailureCode(db_, rc);
  sqlite3_finalize(stmt);
  if (code != SQLITE_OK) {
    return Failure(code);
  }
  return base::ok();
}

}  // namespace persistent_cache
