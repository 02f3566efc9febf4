/*
 * Keeps the urls table through SQL on a database it does not own. Both write paths store the
 * address beside a normalized key, and the prefix search normalizes the typed text with the same
 * function, so the two sides compare alike. InitURLTable() has to succeed before the other methods
 * can find their columns. Ranking by visits also reads the visits table, joined on the row id,
 * which is why both writers update a known address in place.
 */
#include "components/history/core/browser/url_database.h"

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "sql/database.h"
#include "sql/statement.h"

namespace history {

std::string URLPrefixKey(std::string_view text) {
  const size_t separator = text.find("://");
  if (separator != std::string_view::npos) {
    text.remove_prefix(separator + 3);
  }
  std::string key = base::ToLowerASCII(text);
  if (key.starts_with("www.")) {
    key.erase(0, 4);
  }
  return key;
}

URLDatabase::URLDatabase(sql::Database* db) : db_(db) {}

URLDatabase::~URLDatabase() = default;

// CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so the title column is probed
// separately: the SELECT does not compile when the column is absent.
bool URLDatabase::InitURLTable() {
  if (!db_->is_open() ||
      !db_->Execute("CREATE TABLE IF NOT EXISTS urls("
                    "id INTEGER PRIMARY KEY AUTOINCREMENT,"
                    "url LONGVARCHAR NOT NULL UNIQUE,"
                    "prefix_key LONGVARCHAR NOT NULL,"
                    "typed_count INTEGER DEFAULT 0 NOT NULL,"
                    "title LONGVARCHAR DEFAULT '' NOT NULL)")) {
    return false;
  }
  // A file from before titles were kept gains the column.
  if (!db_->GetUniqueStatement("SELECT title FROM urls LIMIT 0").is_valid()) {
    return db_->Execute(
        "ALTER TABLE urls ADD COLUMN title LONGVARCHAR DEFAULT '' NOT NULL");
  }
  return true;
}

// The given count replaces the stored one and is not added to it: 5 followed by 1 leaves 1. The
// title stays untouched.
bool URLDatabase::AddURL(const GURL& url, int typed_count) {
  if (!db_->is_open() || !url.is_valid()) {
    return false;
  }
  // An upsert and not a replace: a replaced row would get a new id and lose
  // its visits.
  sql::Statement statement(db_->GetUniqueStatement(
      "INSERT INTO urls (url, prefix_key, typed_count) VALUES (?, ?, ?) "
      "ON CONFLICT(url) DO UPDATE SET typed_count = excluded.typed_count"));
  statement.BindString(0, url.spec());
  statement.BindString(1, URLPrefixKey(url.spec()));
  statement.BindInt(2, typed_count);
  return statement.Run();
}

std::optional<int64_t> URLDatabase::AddPage(const GURL& url,
                                            const std::u16string& title) {
  if (!db_->is_open() || !url.is_valid()) {
    return std::nullopt;
  }
  sql::Statement insert(db_->GetUniqueStatement(
      "INSERT INTO urls (url, prefix_key, title) VALUES (?, ?, ?) "
      "ON CONFLICT(url) DO UPDATE SET title = CASE WHEN excluded.title = '' "
      "THEN title ELSE excluded.title END"));
  insert.BindString(0, url.spec());
  insert.BindString(1, URLPrefixKey(url.spec()));
  insert.BindString(2, base::UTF16ToUTF8(title));
  if (!insert.Run()) {
    return std::nullopt;
  }
  // When the address was known, the upsert updated a row and inserted none, so the id is looked up
  // by address and not taken from the last insert.
  sql::Statement select(
      db_->GetUniqueStatement("SELECT id FROM urls WHERE url = ?"));
  select.BindString(0, url.spec());
  if (!select.Step()) {
    return std::nullopt;
  }
  return select.ColumnInt64(0);
}

// The inner join drops addresses without visits. With two visits to A and one each to B and C, A
// leads, and the later visited of B and C follows; the row id settles what is still equal.
MostVisitedURLList URLDatabase::GetMostVisitedURLs(int max_count) {
  MostVisitedURLList urls;
  if (!db_->is_open() || max_count <= 0) {
    return urls;
  }
  sql::Statement statement(db_->GetUniqueStatement(
      "SELECT urls.url, urls.title FROM urls JOIN visits "
      "ON visits.url = urls.id "
      "WHERE substr(urls.url, 1, 7) = 'http://' "
      "OR substr(urls.url, 1, 8) = 'https://' GROUP BY urls.id "
      "ORDER BY COUNT(visits.id) DESC, MAX(visits.visit_time) DESC, urls.id "
      "LIMIT ?"));
  statement.BindInt(0, max_count);
  while (statement.Step()) {
    urls.push_back({GURL(statement.ColumnString(0)),
                    base::UTF8ToUTF16(statement.ColumnString(1))});
  }
  return urls;
}

std::vector<GURL> URLDatabase::FindURLsWithPrefix(std::string_view prefix) {
  std::vector<GURL> urls;
  if (!db_->is_open()) {
    return urls;
  }
  // instr() and not LIKE: the typed text may hold "%" and "_".
  sql::Statement statement(db_->GetUniqueStatement(
      "SELECT url FROM urls WHERE instr(prefix_key, ?) = 1 "
      "ORDER BY typed_count DESC, id LIMIT ?"));
  statement.BindString(0, URLPrefixKey(prefix));
  statement.BindInt(1, kMaxPrefixMatches);
  while (statement.Step()) {
    urls.emplace_back(statement.ColumnString(0));
  }
  return urls;
}

}  // namespace history
