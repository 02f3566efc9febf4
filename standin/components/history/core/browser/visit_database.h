// The history database's visits table: one row per visit, with whether
// sync knows of it.
//
//   VisitDatabase visits(&db);
//   visits.InitVisitTable();
//   std::optional<int64_t> count = visits.GetKnownToSyncCount();
//
// Threading: the history backend's sequence.

#ifndef STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_VISIT_DATABASE_H_
#define STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_VISIT_DATABASE_H_

#include <stdint.h>

#include <optional>

#include "base/time/time.h"

namespace sql {
class Database;
}

namespace history {

class VisitDatabase {
 public:
  // `db` outlives the table's user.
  explicit VisitDatabase(sql::Database* db);
  VisitDatabase(const VisitDatabase&) = delete;
  VisitDatabase& operator=(const VisitDatabase&) = delete;
  ~VisitDatabase();

  bool InitVisitTable();
  bool AddVisit(int64_t url_id, base::Time visit_time, bool is_known_to_sync);
  // The visits sync knows of; no value without an open database.
  std::optional<int64_t> GetKnownToSyncCount();

 private:
  sql::Database* const db_;
};

}  // namespace history

#endif  // STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_VISIT_DATABASE_H_
