/*
 * Steps one prepared SQLite statement, binds its parameters and reads its columns. The handle sits
 * in a StatementRef that the database can empty at any time, so binding, stepping and resetting
 * first ask is_valid(). Bind and step errors go to the owning Database. Step() sets two flags: one
 * lets the column accessors run, the other tells a normal end from a failure.
 */
#include "sql/statement.h"

#include <sqlite3.h>

#include <utility>

#include "base/check.h"
#include "sql/database.h"

namespace sql {

namespace internal {

StatementRef::~StatementRef() {
  Finalize();
}

// Runs on Database::Close() and again on destruction; nulling the handle makes the second call
// harmless. Clearing the database pointer keeps a surviving Statement from reaching a destroyed
// Database.
void StatementRef::Finalize() {
  if (stmt) {
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
  database = nullptr;
}

}  // namespace internal

Statement::Statement() = default;
Statement::Statement(std::shared_ptr<internal::StatementRef> ref)
    : ref_(std::move(ref)) {}
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;
Statement::~Statement() = default;

sqlite3_stmt* Statement::stmt() const {
  return ref_ ? ref_->stmt : nullptr;
}

bool Statement::is_valid() const {
  return stmt() != nullptr;
}

// Turns a bind's result code into success or failure, and records a failure such as an index out
// of range with the database.
bool Statement::CheckBind(int rc) {
  if (rc != SQLITE_OK && ref_ && ref_->database) {
    ref_->database->RecordError(rc);
  }
  return rc == SQLITE_OK;
}

bool Statement::BindInt(int param, int value) {
  // SQLite counts parameters from 1, so param 0 becomes 1.
  return is_valid() && CheckBind(sqlite3_bind_int(stmt(), param + 1, value));
}

bool Statement::BindInt64(int param, int64_t value) {
  return is_valid() &&
         CheckBind(sqlite3_bind_int64(stmt(), param + 1, value));
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may go away after the call.
bool Statement::BindString(int param, std::string_view value) {
  return is_valid() &&
         CheckBind(sqlite3_bind_text64(stmt(), param + 1, value.data(),
                                       value.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8));
}

// A span whose data pointer is null binds SQL NULL, not an empty blob.
bool Statement::BindBlob(int param, std::span<const uint8_t> value) {
  return is_valid() &&
         CheckBind(sqlite3_bind_blob64(stmt(), param + 1, value.data(),
                                       value.size(), SQLITE_TRANSIENT));
}

bool Statement::Step() {
  // Both flags are cleared first, so a failed step leaves no readable row and no old success.
  stepped_row_ = false;
  succeeded_ = false;
  if (!is_valid()) {
    return false;
  }
  int rc = sqlite3_step(stmt());
  if (rc == SQLITE_ROW) {
    stepped_row_ = true;
    return true;
  }
  succeeded_ = rc == SQLITE_DONE;
  if (!succeeded_ && ref_->database) {
    ref_->database->RecordError(rc);
  }
  return false;
}

// A statement that yields a row makes this false, even though nothing went wrong.
bool Statement::Run() {
  return !Step() && Succeeded();
}

void Statement::Reset(bool clear_bound_vars) {
  stepped_row_ = false;
  succeeded_ = false;
  if (!is_valid()) {
    return;
  }
  // The result is ignored because sqlite3_reset repeats the error of the last step, which Step()
  // has already recorded.
  sqlite3_reset(stmt());
  if (clear_bound_vars) {
    sqlite3_clear_bindings(stmt());
  }
}

int Statement::ColumnInt(int column) const {
  CHECK(stepped_row_);
  return sqlite3_column_int(stmt(), column);
}

int64_t Statement::ColumnInt64(int column) const {
  CHECK(stepped_row_);
  return sqlite3_column_int64(stmt(), column);
}

std::string Statement::ColumnString(int column) const {
  CHECK(stepped_row_);
  // The text is fetched before its size because the call may convert the value and so change its
  // length. SQL NULL gives a null pointer, returned as an empty string.
  const unsigned char* text = sqlite3_column_text(stmt(), column);
  int size = sqlite3_column_bytes(stmt(), column);
  return text ? std::string(reinterpret_cast<const char*>(text), size)
              : std::string();
}

std::span<const uint8_t> Statement::ColumnBlob(int column) const {
  CHECK(stepped_row_);
  const void* data = sqlite3_column_blob(stmt(), column);
  int size = sqlite3_column_bytes(stmt(), column);
  // SQLite returns a null pointer for a zero-length blob as well as for NULL, so the two look
  // alike to the caller.
  if (!data || size <= 0) {
    return {};
  }
  return {static_cast<const uint8_t*>(data), static_cast<size_t>(size)};
}

int Statement::ColumnType(int column) const {
  // Ask for the type before reading the value: SQLite leaves it undefined once an accessor has
  // converted the column.
  CHECK(stepped_row_);
  return sqlite3_column_type(stmt(), column);
}

}  // namespace sql
