// One prepared SQL statement of a sql::Database (see database.h).
//
// Step() is true while a row is available; when it returns false,
// Succeeded() tells the end of the rows (true) from an error (false), so a
// failing query is never mistaken for a short one. Column accessors read the
// current row. Reset(true) rewinds and clears the bindings.
// Threading: the database's sequence. Movable, not copyable.

#ifndef STANDIN_SQL_STATEMENT_H_
#define STANDIN_SQL_STATEMENT_H_

#include <stdint.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace sql {

class Database;

namespace internal {
// The prepared handle, shared with the database so that closing the database
// can finalize it under a statement that still exists.
struct StatementRef {
  sqlite3_stmt* stmt = nullptr;
  Database* database = nullptr;
  ~StatementRef();
  void Finalize();
};
}  // namespace internal

class Statement {
 public:
  Statement();  // An invalid statement.
  explicit Statement(std::shared_ptr<internal::StatementRef> ref);
  Statement(Statement&&) noexcept;
  Statement& operator=(Statement&&) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // False when preparing failed or the database was closed.
  bool is_valid() const;

  // Parameters count from 0. False when the statement is invalid or the
  // index is out of range.
  bool BindInt(int param, int value);
  bool BindInt64(int param, int64_t value);
  bool BindString(int param, std::string_view value);
  bool BindBlob(int param, std::span<const uint8_t> value);

  // True when a row is ready; false at the end or on an error.
  [[nodiscard]] bool Step();
  // After Step() returned false: whether it ended normally.
  bool Succeeded() const { return succeeded_; }
  bool Run();  // One step that must end without a row (INSERT, ...).

  void Reset(bool clear_bound_vars);

  // REQUIRES: the last Step() returned true.
  int ColumnInt(int column) const;
  int64_t ColumnInt64(int column) const;
  std::string ColumnString(int column) const;
  // Bytes of a BLOB (or text) column; valid until the next step or reset.
  std::span<const uint8_t> ColumnBlob(int column) const;
  // The column's declared-at-run-time kind: SQLITE_INTEGER, SQLITE_TEXT, ...
  int ColumnType(int column) const;

 private:
  sqlite3_stmt* stmt() const;
  bool CheckBind(int rc);

  std::shared_ptr<internal::StatementRef> ref_;
  bool stepped_row_ = false;
  bool succeeded_ = false;
};

}  // namespace sql

#endif  // STANDIN_SQL_STATEMENT_H_
