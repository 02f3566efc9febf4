// The history database's URL table: one row per address, with how often it
// was typed and its page's title. The address bar's history pass searches it
// by prefix; the new tab page's tiles rank its rows by their visits.
//
//   URLDatabase urls(&db);
//   urls.InitURLTable();
//   urls.AddURL(GURL("https://a.example/"), /*typed_count=*/1);
//
// Threading: the history backend's sequence.

#ifndef STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_URL_DATABASE_H_
#define STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_URL_DATABASE_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/history/core/browser/history_types.h"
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
  // Keeps the row's id (and so its visits) when the address is known.
  bool AddURL(const GURL& url, int typed_count);
  // The id of `url`'s row, made when missing; an empty `title` keeps the
  // stored one. No value for an invalid URL or a closed database.
  std::optional<int64_t> AddPage(const GURL& url, const std::u16string& title);
  // At most `max_count` visited web pages (http and https), the most visited
  // first (ties: the most recently visited first), each with its title.
  MostVisitedURLList GetMostVisitedURLs(int max_count);
  // Addresses whose text after "scheme://" (and "www.") begins with
  // `prefix`, ignoring ASCII case.
  std::vector<GURL> FindURLsWithPrefix(std::string_view prefix);

 private:
  sql::Database* const db_;
};

}  // namespace history

#endif  // STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_URL_DATABASE_H_
