// The profile's history: its database lives on a backend sequence of its
// own; questions are posted there and answered on the asking sequence.
//
//   HistoryService history;
//   history.Init(profile_dir);
//   history.GetKnownToSyncCount(base::BindOnce(&OnCount));
//
// Threading: the UI thread; the database on the backend runner.

#ifndef STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_SERVICE_H_
#define STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_SERVICE_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "base/time/time.h"
#include "components/keyed_service/core/keyed_service.h"
#include "url/gurl.h"

namespace history {

class HistoryBackend;
class URLDatabase;

inline constexpr char kHistoryFilename[] = "History";

class HistoryService : public KeyedService {
 public:
  HistoryService();
  HistoryService(const HistoryService&) = delete;
  HistoryService& operator=(const HistoryService&) = delete;
  ~HistoryService() override;

  // Opens "History" in `history_dir` on the backend runner; a database that
  // does not open leaves every answer empty. The in-memory answers get what
  // the database kept from earlier runs once it has been read, in a reply
  // posted to this sequence.
  void Init(const base::FilePath& history_dir);

  void AddVisit(int64_t url_id, base::Time visit_time, bool is_known_to_sync);
  // REQUIRES: Init() ran. The number of visits sync knows of, or no value
  // without an open database.
  void GetKnownToSyncCount(
      base::OnceCallback<void(std::optional<int64_t>)> callback);

  // The address bar's history: addresses with how often they were typed.
  // Typed ones are also kept in memory, for answers without the database.
  // REQUIRES: Init() ran.
  void AddURL(const GURL& url, int typed_count);
  // Typed addresses whose prefix key (URLPrefixKey) begins with that of
  // `prefix`, from memory, in the order they were added.
  std::vector<GURL> FindTypedURLsInMemory(std::string_view prefix) const;
  // REQUIRES: Init() ran. `task` runs with the URL table on the backend
  // runner; `reply` gets its answer on this sequence.
  void ScheduleAutocomplete(
      base::OnceCallback<std::vector<GURL>(URLDatabase*)> task,
      base::OnceCallback<void(std::vector<GURL>)> reply);

  // Addresses whose prefix key holds every space-separated term of `text`,
  // from memory, in the order they were added.
  std::vector<GURL> FindURLsWithTermsInMemory(std::string_view text) const;

  // The address bar's shortcuts: a text the user typed and the address it
  // chose. REQUIRES: Init() ran.
  void AddShortcut(const std::u16string& text, const GURL& url);
  // Shortcuts whose text begins with `prefix` (ASCII case ignored), in the
  // order they were added.
  std::vector<GURL> FindShortcuts(std::u16string_view prefix) const;

  // Searches the user made, for suggestions on an empty address bar.
  // REQUIRES: Init() ran.
  void AddSearchTerm(const std::u16string& term);
  // The most recent first.
  std::vector<std::u16string> GetRecentSearchTerms() const;

 private:
  friend class HistoryBackend;
  // The stored rows of what is kept in memory, oldest first.
  struct InMemoryRows {
    std::vector<std::pair<GURL, int>> urls;  // (URL, typed count)
    std::vector<std::pair<std::u16string, GURL>> shortcuts;
    std::vector<std::u16string> search_terms;
  };
  void OnInMemoryRowsRead(InMemoryRows rows);

  std::vector<std::pair<std::string, GURL>> typed_urls_;  // (key, URL)
  std::vector<std::pair<std::string, GURL>> urls_;        // (key, URL)
  std::vector<std::pair<std::u16string, GURL>> shortcuts_;
  std::vector<std::u16string> search_terms_;  // oldest first
  scoped_refptr<base::SequencedTaskRunner> backend_task_runner_;
  // Deleted on the backend runner.
  std::unique_ptr<HistoryBackend> backend_;
  base::WeakPtrFactory<HistoryService> weak_factory_{this};
};

}  // namespace history

#endif  // STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_SERVICE_H_
