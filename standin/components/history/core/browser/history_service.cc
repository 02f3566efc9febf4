#include "components/history/core/browser/history_service.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/task/thread_pool.h"
#include "components/history/core/browser/url_database.h"
#include "components/history/core/browser/visit_database.h"
#include "sql/database.h"

namespace history {

// The database and its tables, on the backend runner only.
class HistoryBackend {
 public:
  HistoryBackend()
      : db_(sql::DatabaseOptions(), "History"), visits_(&db_), urls_(&db_) {}

  void Init(const base::FilePath& history_dir) {
    if (db_.Open(history_dir.Append(kHistoryFilename))) {
      visits_.InitVisitTable();
      urls_.InitURLTable();
    }
  }

  VisitDatabase* visits() { return &visits_; }
  URLDatabase* urls() { return &urls_; }

 private:
  sql::Database db_;
  VisitDatabase visits_;
  URLDatabase urls_;
};

HistoryService::HistoryService() = default;

HistoryService::~HistoryService() {
  if (backend_task_runner_) {
    backend_task_runner_->DeleteSoon(FROM_HERE, backend_.release());
  }
}

void HistoryService::Init(const base::FilePath& history_dir) {
  CHECK(!backend_task_runner_);
  // The database must be closed before exit: the backend's deletion is posted
  // from the service's destructor, which can come as the pool shuts down.
  backend_task_runner_ = base::ThreadPool::CreateSequencedTaskRunner(
      {base::MayBlock(), base::TaskShutdownBehavior::BLOCK_SHUTDOWN});
  backend_ = std::make_unique<HistoryBackend>();
  backend_task_runner_->PostTask(
      FROM_HERE, base::BindOnce(&HistoryBackend::Init,
                                base::Unretained(backend_.get()), history_dir));
}

void HistoryService::AddVisit(int64_t url_id,
                              base::Time visit_time,
                              bool is_known_to_sync) {
  CHECK(backend_task_runner_);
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
  backend_task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(
          [](HistoryBackend* backend) {
            return backend->visits()->GetKnownToSyncCount();
          },
          base::Unretained(backend_.get())),
      std::move(callback));
}

void HistoryService::AddURL(const GURL& url, int typed_count) {
  CHECK(backend_task_runner_);
  if (typed_count > 0) {
    typed_urls_.emplace_back(URLPrefixKey(url.spec()), url);
  }
  backend_task_runner_->PostTask(
      FROM_HERE, base::BindOnce(
                     [](HistoryBackend* backend, GURL url, int typed_count) {
                       backend->urls()->AddURL(url, typed_count);
                     },
                     base::Unretained(backend_.get()), url, typed_count));
}

std::vector<GURL> HistoryService::FindTypedURLsInMemory(
    std::string_view prefix) const {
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

}  // namespace history
