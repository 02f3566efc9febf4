/*
 * Keeps one row per visit in a database it does not own and counts those flagged as known to sync.
 * InitVisitTable() has to create the table before visits can be added or counted. The url column
 * holds a row id of the urls table, which URLDatabase joins on to rank pages.
 */
#include "components/history/core/browser/visit_database.h"

#include "sql/database.h"
#include "sql/statement.h"

namespace history {

VisitDatabase::VisitDatabase(sql::Database* db) : db_(db) {}

VisitDatabase::~VisitDatabase() = default;

bool VisitDatabase::InitVisitTable() {
  return db_->is_open() &&
         db_->Execute(
             "CREATE TABLE IF NOT EXISTS visits("
             "id INTEGER PRIMARY KEY AUTOINCREMENT,"
             "url INTEGER NOT NULL,"
             "visit_time INTEGER NOT NULL,"
             "is_known_to_sync BOOLEAN NOT NULL DEFAULT FALSE)");
}

// The same address may be added repeatedly, since each call makes a new row. Times are stored as
// whole milliseconds since the Unix epoch, so anything finer is lost.
bool VisitDatabase::AddVisit(int64_t url_id,
                             base::Time visit_time,
                             bool is_known_to_sync) {
  if (!db_->is_open()) {
    return false;
  }
  sql::Statement statement(db_->GetUniqueStatement(
      "INSERT INTO visits (url, visit_time, is_known_to_sync) "
      "VALUES (?, ?, ?)"));
  statement.BindInt64(0, url_id);
  statement.BindInt64(1, visit_time.InMillisecondsSinceUnixEpoch());
  statement.BindInt(2, is_known_to_sync ? 1 : 0);
  return statement.Run();
}

std::optional<int64_t> VisitDatabase::GetKnownToSyncCount() {
  if (!db_->is_open()) {
    return std::nullopt;
  }
  sql::Statement statement(db_->GetUniqueStatement(
      "SELECT COUNT(*) FROM visits WHERE is_known_to_sync == TRUE"));
  if (!statement.Step()) {
    return 0;
  }
  return statement.ColumnInt64(0);
}

}  // namespace history
