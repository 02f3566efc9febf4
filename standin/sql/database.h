// A connection to one SQLite database file, and the statements run on it.
//
//   sql::Database db(sql::DatabaseOptions{.read_only = true}, "History");
//   if (!db.Open(path)) LOG(WARNING) << db.GetErrorMessage();
//   sql::Statement s(db.GetUniqueStatement("SELECT url FROM urls"));
//   while (s.Step()) Use(s.ColumnString(0));
//   if (!s.Succeeded()) ...  // the loop ended on an error, not the last row
//
// Open() checks that the file really is a database (SQLite itself opens any
// file lazily), so garbage fails here rather than at the first query.
// Close() finalizes every statement still alive; they turn invalid.
// Threading: one sequence; not copyable or movable (statements point back).

#ifndef STANDIN_SQL_DATABASE_H_
#define STANDIN_SQL_DATABASE_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "sql/statement.h"

struct sqlite3;

namespace sql {

struct DatabaseOptions {
  // Opens without write access: no journal is created and nothing written.
  bool read_only = false;
};

class Database {
 public:
  // `histogram_tag` names the database in diagnostics ("History").
  Database(DatabaseOptions options, std::string_view histogram_tag);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // Opens (or, unless read-only, creates) the file. False on failure, with
  // the reason in GetErrorMessage().
  [[nodiscard]] bool Open(const base::FilePath& path);
  bool is_open() const { return db_ != nullptr; }
  void Close();

  // Runs `sql` (one or more statements) to completion.
  [[nodiscard]] bool Execute(std::string_view sql);

  // A prepared statement; invalid (is_valid() false) when preparing fails.
  // REQUIRES: is_open().
  Statement GetUniqueStatement(std::string_view sql);

  // The last SQLite result code and its message ("file is not a database").
  int GetErrorCode() const { return error_code_; }
  const std::string& GetErrorMessage() const { return error_message_; }
  const std::string& histogram_tag() const { return histogram_tag_; }

 private:
  friend class Statement;
  void RecordError(int code);

  const DatabaseOptions options_;
  const std::string histogram_tag_;
  sqlite3* db_ = nullptr;
  std::vector<std::weak_ptr<internal::StatementRef>> statements_;
  int error_code_ = 0;
  std::string error_message_;
};

}  // namespace sql

#endif  // STANDIN_SQL_DATABASE_H_
