#include "components/history/core/browser/url_database.h"

#include "base/strings/string_util.h"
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

bool URLDatabase::InitURLTable() {
  return db_->is_open() && db_->Execute(
                               "CREATE TABLE IF NOT EXISTS urls("
                               "id INTEGER PRIMARY KEY AUTOINCREMENT,"
                               "url LONGVARCHAR NOT NULL UNIQUE,"
                               "prefix_key LONGVARCHAR NOT NULL,"
                               "typed_count INTEGER DEFAULT 0 NOT NULL)");
}

bool URLDatabase::AddURL(const GURL& url, int typed_count) {
  if (!db_->is_open() || !url.is_valid()) {
    return false;
  }
  sql::Statement statement(db_->GetUniqueStatement(
      "INSERT OR REPLACE INTO urls (url, prefix_key, typed_count) "
      "VALUES (?, ?, ?)"));
  statement.BindString(0, url.spec());
  statement.BindString(1, URLPrefixKey(url.spec()));
  statement.BindInt(2, typed_count);
  return statement.Run();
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
