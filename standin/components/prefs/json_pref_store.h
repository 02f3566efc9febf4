// The user's stored preferences of one file ("Local State", or a profile's
// "Preferences"), kept as one JSON object. ReadPrefs() loads the file;
// CommitPendingWrite() writes every value back atomically (a temporary file,
// then a rename), so a crash leaves the old file or the new one.
//
//   auto store = std::make_unique<JsonPrefStore>(dir.Append("Preferences"));
//   store->ReadPrefs();
//   ...
//   store->CommitPendingWrite();  // at shutdown
//
// A file that cannot be parsed is moved aside to "<name>.bad" and the store
// starts empty; if it cannot be moved, or the file cannot be read at all, the
// store starts empty and read-only, so the file is never overwritten. Both
// are logged. Entries of the file that no registered key reads are kept and
// written back unchanged.
//
// ReadPrefs() also deletes the temporary files that a commit killed midway
// left beside the file.
//
// A change is written kCommitInterval after it (one write gathers the
// changes of the interval), as long as the store lives on a sequence with a
// task runner; the browser also commits at shutdown. Changes of lossy keys
// wait for the next other write or the shutdown commit.
//
// Threading: one sequence; ReadPrefs() and CommitPendingWrite() block on the
// disk.

#ifndef STANDIN_COMPONENTS_PREFS_JSON_PREF_STORE_H_
#define STANDIN_COMPONENTS_PREFS_JSON_PREF_STORE_H_

#include "base/files/file_path.h"
#include "base/time/time.h"
#include "base/timer/timer.h"
#include "components/prefs/in_memory_pref_store.h"

class JsonPrefStore : public InMemoryPrefStore {
 public:
  static constexpr base::TimeDelta kCommitInterval = base::Seconds(10);

  explicit JsonPrefStore(const base::FilePath& path);
  ~JsonPrefStore() override;

  // Where a file that cannot be parsed is moved.
  static base::FilePath GetBadFilePath(const base::FilePath& path);

  // PersistentPrefStore:
  PrefReadError ReadPrefs() override;
  bool ReadOnly() const override;
  bool CommitPendingWrite() override;

  const base::FilePath& path() const { return path_; }

 protected:
  // InMemoryPrefStore:
  void OnValuesChanged(uint32_t flags) override;

 private:
  // Moves the unparsable file aside; read-only when that fails.
  void MoveBadFileAside(const std::string& reason);

  const base::FilePath path_;
  bool read_only_ = false;
  base::OneShotTimer commit_timer_;
};

#endif  // STANDIN_COMPONENTS_PREFS_JSON_PREF_STORE_H_
