/*
 * Keeps visits, URLs, shortcuts and search terms in an SQLite database and answers quick lookups
 * from vectors in memory. For all but visits, the service appends to its vectors at once and posts
 * the matching write to HistoryBackend, whose tasks run one after another on a background runner
 * in the order posted. Init() has to come before any of the calls that post work; it also has the
 * rows of earlier runs read back, and until that reply arrives the in-memory lookups know only
 * what this run added. GetKnownToSyncCount() and ScheduleAutocomplete() ask the backend instead
 * and answer later.
 */
#include "components/history/core/browser/history_service.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/thread_pool.h"
#include "components/history/core/browser/url_database.h"
#include "components/history/core/browser/visit_database.h"
#include "sql/database.h"
#include "sql/statement.h"

namespace history {

// The database and its tables, on the backend runner only.
class HistoryBackend {
 public:
  HistoryBackend()
      : db_(sql::DatabaseOptions(), "History"), visits_(&db_), urls_(&db_) {}

  void Init(const base::FilePath& history_dir) {
    // When the open fails no table is made; ReadInMemoryRows() and Insert() then find the database
    // closed and do nothing.
    if (db_.Open(history_dir.Append(kHistoryFilename))) {
      visits_.InitVisitTable();
      urls_.InitURLTable();
      // Without these tables the shortcut and search-term rows are not
      // kept; the in-memory answers still are.
      if (!db_.Execute(
              "CREATE TABLE IF NOT EXISTS omni_box_shortcuts("
              "id INTEGER PRIMARY KEY AUTOINCREMENT,"
              "text LONGVARCHAR NOT NULL, url LONGVARCHAR NOT NULL)") ||
          !db_.Execute("CREATE TABLE IF NOT EXISTS keyword_search_terms("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "term LONGVARCHAR NOT NULL)")) {
        LOG(ERROR) << "History: the shortcut tables could not be made";
      }
    }
  }

  // What the service keeps in memory, as the tables hold it from earlier
  // runs; empty without an open database.
  HistoryService::InMemoryRows ReadInMemoryRows() {
    HistoryService::InMemoryRows rows;
    if (!db_.is_open()) {
      return rows;
    }
    sql::Statement urls(db_.GetUniqueStatement(
        "SELECT url, typed_count FROM urls ORDER BY id"));
    while (urls.Step()) {
      rows.urls.emplace_back(GURL(urls.ColumnString(0)), urls.ColumnInt(1));
    }
    sql::Statement shortcuts(db_.GetUniqueStatement(
        "SELECT text, url FROM omni_box_shortcuts ORDER BY id"));
    while (shortcuts.Step()) {
      rows.shortcuts.emplace_back(base::UTF8ToUTF16(shortcuts.ColumnString(0)),
                                  GURL(shortcuts.ColumnString(1)));
    }
    // AUTOINCREMENT gives later rows higher ids, so this order is oldest first, which
    // GetRecentSearchTerms() relies on when it reverses the list.
    sql::Statement terms(db_.GetUniqueStatement(
        "SELECT term FROM keyword_search_terms ORDER BY id"));
    while (terms.Step()) {
      rows.search_terms.push_back(base::UTF8ToUTF16(terms.ColumnString(0)));
    }
    return rows;
  }

  // One row of texts by `statement_text`.
  void Insert(const char* statement_text, std::vector<std::string> values) {
    if (!db_.is_open()) {
      return;
    }
    sql::Statement statement(db_.GetUniqueStatement(statement_text));
    // Bind positions count from 0, so values[0] fills the first "?". Callers list the values in
    // the order of the statement's columns, as AddShortcut() does with text, then url.
    for (size_t i = 0; i < values.size(); ++i) {
      statement.BindString(static_cast<int>(i), values[i]);
    }
    statement.Run();
  }

  VisitDatabase* visits() { return &visits_; }
  URLDatabase* urls() { return &urls_; }

 private:
  // Declared before the two table objects because they hold its address: it is built before them
  // and destroyed after them.
  sql::Database db_;
  VisitDatabase visits_;
  URLDatabase urls_;
};

HistoryService::HistoryService() = default;

// Without Init() there is no backend to free. Otherwise release() hands it to a deletion task
// behind all tasks already posted to its runner, which is what keeps their base::Unretained
// pointers valid. Deleting it here could pull the database from under a running task.
HistoryService::~HistoryService() {
  if (backend_task_runner_) {
    backend_task_runner_->DeleteSoon(FROM_HERE, backend_.release());
  }
}

void HistoryService::Init(const base::FilePath& history_dir) {
  // A second Init() would replace the backend while posted tasks still point at the first one.
  CHECK(!backend_task_runner_);
  // The database must be closed before exit: the backend's deletion is posted
  // from the service's destructor, which can come as the pool shuts down.
  backend_task_runner_ = base::ThreadPool::CreateSequencedTaskRunner(
      {base::MayBlock(), base::TaskShutdownBehavior::BLOCK_SHUTDOWN});
  backend_ = std::make_unique<HistoryBackend>();
  // This task and the read after it are posted before any Add call can post a write, so the read
  // returns rows of earlier runs only and nothing added in this run comes back twice. The read's
  // reply holds a weak pointer and is dropped if the service is gone.
  backend_task_runner_->PostTask(
      FROM_HERE, base::BindOnce(&HistoryBackend::Init,
                                base::Unretained(backend_.get()), history_dir));
  // What earlier runs kept comes back into memory.
  backend_task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(&HistoryBackend::ReadInMemoryRows,
                     base::Unretained(backend_.get())),
      base::BindOnce(&HistoryService::OnInMemoryRowsRead,
                     weak_factory_.GetWeakPtr()));
}

// Puts the stored rows in front, so the vectors stay oldest first. With terms a and b stored and c
// added before this reply, search_terms_ becomes a, b, c and GetRecentSearchTerms() answers c, b,
// a.
void HistoryService::OnInMemoryRowsRead(InMemoryRows rows) {
  // Rows added since Init() are newer than the stored ones.
  std::vector<std::pair<std::string, GURL>> typed_urls;
  std::vector<std::pair<std::string, GURL>> urls;
  for (const auto& [url, typed_count] : rows.urls) {
    // The same rule as in AddURL(): a URL with a count of 0 can be found by its terms but not as a
    // typed one.
    if (typed_count > 0) {
      typed_urls.emplace_back(URLPrefixKey(url.spec()), url);
    }
    urls.emplace_back(URLPrefixKey(url.spec()), url);
  }
  typed_urls_.insert(typed_urls_.begin(), typed_urls.begin(), typed_urls.end());
  urls_.insert(urls_.begin(), urls.begin(), urls.end());
  shortcuts_.insert(shortcuts_.begin(), rows.shortcuts.begin(),
                    rows.shortcuts.end());
  search_terms_.insert(search_terms_.begin(), rows.search_terms.begin(),
                       rows.search_terms.end());
}

void HistoryService::AddVisit(int64_t url_id,
                              base::Time visit_time,
                              bool is_known_to_sync) {
  CHECK(backend_task_runner_);
  // Visits have no copy in memory, so this write is all that happens.
  backend_task_runner_->PostTask(
      FROM_HERE,
      base::BindOnce(
          [](HistoryBackend* backend, int64_t url_id, base::Time time,
             bool known) { backend->visits()->AddVisit(url_id, time, known); },
          base::Unretained(backend_.get()), url_id, visit_time,
          is_known_to_sync));
}

void HistoryService::GetKnownToSyncCount(
    base::OnceCallback<void(std::optional<int64_t>)> callback) {
  CHECK(backend_task_runner_) << "the history backend is not running";
  // Runs behind the writes already posted, so earlier AddVisit() calls have been handled by then.
  // The reply comes on the calling sequence and is not tied to the service's life; whatever the
  // callback binds must allow for that.
  backend_task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(
          [](HistoryBackend* backend) {
            return backend->visits()->GetKnownToSyncCount();
          },
          base::Unretained(backend_.get())),
      std::move(callback));
}

// Memory changes before the write is posted, so a lookup straight after this call finds the URL.
// Nothing is merged in memory: a URL added twice is listed twice.
void HistoryService::AddURL(const GURL& url, int typed_count) {
  CHECK(backend_task_runner_);
  if (typed_count > 0) {
    typed_urls_.emplace_back(URLPrefixKey(url.spec()), url);
  }
  urls_.emplace_back(URLPrefixKey(url.spec()), url);
  backend_task_runner_->PostTask(
      FROM_HERE, base::BindOnce(
                     [](HistoryBackend* backend, GURL url, int typed_count) {
                       backend->urls()->AddURL(url, typed_count);
                     },
                     base::Unretained(backend_.get()), url, typed_count));
}

std::vector<GURL> HistoryService::FindTypedURLsInMemory(
    std::string_view prefix) const {
  // The prefix goes through the same function as the stored URLs did, so both sides are compared
  // in one form.
  const std::string key = URLPrefixKey(prefix);
  std::vector<GURL> found;
  for (const auto& [url_key, url] : typed_urls_) {
    if (url_key.starts_with(key)) {
      found.push_back(url);
    }
  }
  return found;
}

void HistoryService::ScheduleAutocomplete(
    base::OnceCallback<std::vector<GURL>(URLDatabase*)> task,
    base::OnceCallback<void(std::vector<GURL>)> reply) {
  CHECK(backend_task_runner_);
  // `task` runs on the backend runner, behind earlier AddURL() writes, and must not keep the
  // URLDatabase pointer after it returns, since the backend owns that object. `reply` gets the
  // URLs on the calling sequence.
  backend_task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(
          [](HistoryBackend* backend,
             base::OnceCallback<std::vector<GURL>(URLDatabase*)> task) {
            return std::move(task).Run(backend->urls());
          },
          base::Unretained(backend_.get()), std::move(task)),
      std::move(reply));
}

std::vector<GURL> HistoryService::FindURLsWithTermsInMemory(
    std::string_view text) const {
  std::vector<std::string> terms;
  // Splits at spaces and skips empty pieces. For "foo  Bar" the first space is at 3, giving "foo";
  // the rest starts with a space, found at 0 and only removed; the last piece has no space and is
  // taken whole as "bar".
  for (std::string_view rest = text; !rest.empty();) {
    const size_t space = rest.find(' ');
    if (space != 0) {
      terms.push_back(base::ToLowerASCII(rest.substr(0, space)));
    }
    rest.remove_prefix(space == std::string_view::npos ? rest.size()
                                                       : space + 1);
  }
  std::vector<GURL> found;
  // all_of() is true for an empty list, so blank text would otherwise match every URL.
  if (terms.empty()) {
    return found;
  }
  for (const auto& entry : urls_) {
    const std::string& key = entry.first;
    // Each term must occur somewhere in the key, in any order and also inside a word.
    if (std::all_of(terms.begin(), terms.end(), [&](const std::string& term) {
          return key.find(term) != std::string::npos;
        })) {
      found.push_back(entry.second);
    }
  }
  return found;
}

void HistoryService::AddShortcut(const std::u16string& text, const GURL& url) {
  CHECK(backend_task_runner_);
  // The text is kept as given; FindShortcuts() lowers both sides when it compares.
  shortcuts_.emplace_back(text, url);
  backend_task_runner_->PostTask(
      FROM_HERE,
      base::BindOnce(
          &HistoryBackend::Insert, base::Unretained(backend_.get()),
          "INSERT INTO omni_box_shortcuts (text, url) VALUES (?, ?)",
          std::vector<std::string>{base::UTF16ToUTF8(text), url.spec()}));
}

std::vector<GURL> HistoryService::FindShortcuts(
    std::u16string_view prefix) const {
  const std::string key = base::ToLowerASCII(base::UTF16ToUTF8(prefix));
  std::vector<GURL> found;
  for (const auto& [text, url] : shortcuts_) {
    // Every text starts with the empty string, so an empty prefix is ruled out here to find
    // nothing. Only ASCII letters are matched without regard to case.
    if (!key.empty() &&
        base::ToLowerASCII(base::UTF16ToUTF8(text)).starts_with(key)) {
      found.push_back(url);
    }
  }
  return found;
}

void HistoryService::AddSearchTerm(const std::u16string& term) {
  CHECK(backend_task_runner_);
  search_terms_.push_back(term);
  backend_task_runner_->PostTask(
      FROM_HERE,
      base::BindOnce(&HistoryBackend::Insert, base::Unretained(backend_.get()),
                     "INSERT INTO keyword_search_terms (term) VALUES (?)",
                     std::vector<std::string>{base::UTF16ToUTF8(term)}));
}

std::vector<std::u16string> HistoryService::GetRecentSearchTerms() const {
  // Terms are appended as they come, so reading backwards gives the newest first; repeated terms
  // stay in the list.
  return std::vector<std::u16string>(search_terms_.rbegin(),
                                     search_terms_.rend());
}

}  // namespace history
