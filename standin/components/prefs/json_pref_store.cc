/*
 * Loads a JSON file into the values held by InMemoryPrefStore and writes the whole set back when
 * it has changed. ReadPrefs() comes first, since it replaces the values and decides whether the
 * store becomes read-only, which later stops both the timer and the commit. After that, a change
 * reaches OnValuesChanged(), which starts the timer, and the timer ends in the same
 * CommitPendingWrite() that other callers use directly.
 */
#include "components/prefs/json_pref_store.h"

#include <errno.h>

#include <string>
#include <utility>

#include "base/files/file_util.h"
#include "base/files/important_file_writer.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/logging.h"
#include "base/task/sequenced_task_runner.h"
#include "components/prefs/pref_registry.h"

JsonPrefStore::JsonPrefStore(const base::FilePath& path) : path_(path) {}

JsonPrefStore::~JsonPrefStore() = default;

// static
base::FilePath JsonPrefStore::GetBadFilePath(const base::FilePath& path) {
  // Added to the whole name, so "Preferences" becomes "Preferences.bad" in the same directory.
  return base::FilePath(path.value() + ".bad");
}

PersistentPrefStore::PrefReadError JsonPrefStore::ReadPrefs() {
  // Emptied first, so that each early return below leaves no values from before.
  ReplaceValues(base::Value::Dict());
  // A run killed mid-commit leaves its temporary file; nothing else would
  // ever remove it.
  base::ImportantFileWriter::DeleteLeftoverTemporaryFiles(path_);
  // A missing file does not make the store read-only; the first commit creates it.
  if (!base::PathExists(path_)) {
    set_read_error(PREF_READ_ERROR_NO_FILE);
    return GetReadError();
  }
  std::string contents;
  if (!base::ReadFileToString(path_, &contents)) {
    // Copied at once, because later calls may change errno.
    const int err = errno;
    set_read_error(err == EACCES || err == EPERM ? PREF_READ_ERROR_ACCESS_DENIED
                                                 : PREF_READ_ERROR_FILE_OTHER);
    read_only_ = true;
    PLOG(ERROR) << "Cannot read the preferences file " << path_
                << "; starting from defaults, and the file is left untouched";
    return GetReadError();
  }
  auto parsed = base::JSONReader::ReadAndReturnValueWithError(contents);
  if (!parsed.has_value()) {
    set_read_error(PREF_READ_ERROR_JSON_PARSE);
    MoveBadFileAside(parsed.error().message);
    return GetReadError();
  }
  if (!parsed->is_dict()) {
    set_read_error(PREF_READ_ERROR_JSON_TYPE);
    MoveBadFileAside("the file does not hold a JSON object");
    return GetReadError();
  }
  ReplaceValues(std::move(*parsed).TakeDict());
  set_read_error(PREF_READ_ERROR_NONE);
  return GetReadError();
}

bool JsonPrefStore::ReadOnly() const {
  return read_only_;
}

void JsonPrefStore::OnValuesChanged(uint32_t flags) {
  // A running timer is left alone, not restarted, so steady changes cannot put off the write:
  // changes at 0 s and 9 s are both written at 10 s. A lossy change starts no timer but is written
  // along with the next commit.
  if ((flags & PrefRegistry::LOSSY_PREF) || read_only_ ||
      commit_timer_.IsRunning() ||
      !base::SequencedTaskRunner::HasCurrentDefault()) {
    return;
  }
  // The timer is a member, so destroying the store cancels the callback before its unretained
  // pointer could dangle.
  commit_timer_.Start(FROM_HERE, kCommitInterval,
                      base::BindOnce(
                          [](JsonPrefStore* store) {
                            // Logged inside when it fails; the shutdown
                            // commit tries again.
                            store->CommitPendingWrite();
                          },
                          base::Unretained(this)));
}

bool JsonPrefStore::CommitPendingWrite() {
  // This commit covers what the timer was waiting for. If it fails, the stopped timer lets the
  // next change that is not lossy start a new one.
  commit_timer_.Stop();
  if (read_only_) {
    if (has_pending_write()) {
      LOG(ERROR) << "Preference changes are not saved: " << path_
                 << " could not be read at start-up and is kept as it was";
    }
    return false;
  }
  if (!has_pending_write()) {
    return true;
  }
  std::optional<std::string> json = base::WriteJson(values());
  if (!json) {
    LOG(ERROR) << "Cannot serialize the preferences of " << path_;
    return false;
  }
  // The directory may not exist yet in a new profile, and the temporary file needs it.
  if (!base::CreateDirectory(path_.DirName()) ||
      !base::ImportantFileWriter::WriteFileAtomically(path_, *json,
                                                      "Preferences")) {
    LOG(ERROR) << "Cannot write the preferences file " << path_;
    return false;
  }
  // Reached only after a successful write; the failures above keep the changes pending for a later
  // commit.
  clear_pending_write();
  return true;
}

void JsonPrefStore::MoveBadFileAside(const std::string& reason) {
  const base::FilePath bad = GetBadFilePath(path_);
  // On success the original name is free and the store stays writable, so the next commit creates
  // a new file there.
  if (!base::Move(path_, bad)) {
    read_only_ = true;
    LOG(ERROR) << "The preferences file " << path_ << " is corrupt (" << reason
               << ") and cannot be moved aside; starting from defaults, and "
                  "the file is left untouched";
    return;
  }
  LOG(ERROR) << "The preferences file " << path_ << " is corrupt (" << reason
             << "); it was moved to " << bad << " and defaults are used";
}
