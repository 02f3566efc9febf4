/*
 * Wraps one SQLite connection: it opens and checks the file, runs SQL, prepares statements and
 * keeps the last error. Each statement handle is shared between the caller's Statement, which owns
 * it, and a weak list here. Close() uses that list to finalize handles before it closes the
 * connection, and the destructor goes the same way.
 */
#include "sql/database.h"

#include <sqlite3.h>

#include <utility>

#include "base/check.h"

namespace sql {

Database::Database(DatabaseOptions options, std::string_view histogram_tag)
    : options_(options), histogram_tag_(histogram_tag) {}

Database::~Database() {
  Close();
}

void Database::RecordError(int code) {
  // With a connection the text comes from the handle itself, so callers record an error before
  // closing it.
  error_code_ = code;
  error_message_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
}

bool Database::Open(const base::FilePath& path) {
  CHECK(!db_);
  int flags = options_.read_only ? SQLITE_OPEN_READONLY
                                 : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path.value().c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    RecordError(rc);
    // SQLite usually hands back a handle even when opening fails, and it must be closed.
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  // SQLite reads the header only on first use; read the schema now so that a
  // file that is no database fails to open.
  rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr,
                    nullptr, nullptr);
  if (rc != SQLITE_OK) {
    RecordError(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  return true;
}

void Database::Close() {
  for (auto& weak : statements_) {
    if (auto ref = weak.lock()) {
      ref->Finalize();
    }
  }
  statements_.clear();
  if (db_) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

bool Database::Execute(std::string_view sql) {
  CHECK(db_);
  // sqlite3_exec needs a terminating NUL, which a string_view does not promise.
  std::string text(sql);
  int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    RecordError(rc);
    return false;
  }
  return true;
}

Statement Database::GetUniqueStatement(std::string_view sql) {
  CHECK(db_);
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()),
                              &stmt, nullptr);
  // Empty SQL or a bare comment prepares with SQLITE_OK but no handle, and also gives an invalid
  // statement.
  if (rc != SQLITE_OK || !stmt) {
    RecordError(rc);
    sqlite3_finalize(stmt);
    return Statement();
  }
  auto ref = std::make_shared<internal::StatementRef>();
  ref->stmt = stmt;
  ref->database = this;
  // Drops entries whose Statement is gone, so the list does not grow with each query.
  std::erase_if(statements_, [](const auto& weak) { return weak.expired(); });
  statements_.push_back(ref);
  return Statement(std::move(ref));
}

}  // namespace sql
