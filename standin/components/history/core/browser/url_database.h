// The history database's URL table: one row per address, with how often it
// was typed. The address bar's history pass searches it by prefix.
//
//   URLDatabase urls(&db);
//   urls.InitURLTable();
//   urls.AddURL(GURL("https://a.example/"), /*typed_count=*/1);
//
// Threading: the history backend's sequence.

#ifndef STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_URL_DATABASE_H_
#define STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_URL_DATABASE_H_

#include <string>
#include <string_view>
#include <vector>

#include "url/gurl.h"

namespace sql {
class Database;
}

namespace history {

// What a prefix search compares: the address (or typed text) without its
// "scheme://" and "www.", in lower case.
std::string URLPrefixKey(std::string_view text);

class URLDatabase {
 public:
  // Rows a prefix search returns at most, most typed first.
  static constexpr int kMaxPrefixMatches = 20;

  // `db` outlives the table's user.
  explicit URLDatabase(sql::Database* db);
  URLDatabase(const URLDatabase&) = delete;
  URLDatabase& operator=(const URLDatabase&) = delete;
  ~URLDatabase();

  bool InitURLTable();
  bool AddURL(const GURL& url, int typed_count);
  // Addresses whose text after "scheme://" (and "www.") begins with
  // `prefix`, ignoring ASCII case.
  std::vector<GURL> FindURLsWithPrefix(std::string_view prefix);

 private:
  sql::Database* const db_;
};

}  // namespace history

#endif  // STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_URL_DATABASE_H_
