/*
 * Turns an importer's calls into text lines and keeps the data they carried. Methods that receive
 * data append it to their own field under the lock, then call Record, which adds the line and runs
 * the test's hook; plain notifications go straight to Record. So a line's data is stored before
 * the line itself appears. The getters return copies made under the same lock.
 */
#include "browser/importer/test/recording_importer_bridge.h"

RecordingImporterBridge::RecordingImporterBridge() = default;
RecordingImporterBridge::~RecordingImporterBridge() = default;

void RecordingImporterBridge::Record(std::string call) {
  {
    // The inner block releases the lock before the hook runs: base::Lock is not recursive, so a
    // hook that reads calls() would otherwise deadlock.
    base::AutoLock hold(lock_);
    calls_.push_back(call);
  }
  if (on_call_) {
    on_call_(call);
  }
}

void RecordingImporterBridge::AddBookmarks(
    const std::vector<ImportedBookmarkEntry>& bookmarks,
    const std::u16string& first_folder_name) {
  {
    base::AutoLock hold(lock_);
    bookmarks_.insert(bookmarks_.end(), bookmarks.begin(), bookmarks.end());
    // Bookmarks add up over several calls, but only the latest folder name is kept.
    first_folder_name_ = first_folder_name;
  }
  Record("bookmarks " + std::to_string(bookmarks.size()));
}

void RecordingImporterBridge::SetFavicons(
    const favicon_base::FaviconUsageDataList& favicons) {
  {
    base::AutoLock hold(lock_);
    favicons_.insert(favicons_.end(), favicons.begin(), favicons.end());
  }
  Record("favicons " + std::to_string(favicons.size()));
}

void RecordingImporterBridge::SetHistoryItems(
    const std::vector<ImporterURLRow>& rows,
    importer::VisitSource visit_source) {
  {
    base::AutoLock hold(lock_);
    history_.insert(history_.end(), rows.begin(), rows.end());
  }
  // The visit source survives only in this line. Batches of 3 and 2 rows from source 4 give
  // "history 3 source 4" and "history 2 source 4", while history() returns all 5 rows.
  Record("history " + std::to_string(rows.size()) + " source " +
         std::to_string(visit_source));
}

void RecordingImporterBridge::NotifyStarted() {
  Record("started");
}

void RecordingImporterBridge::NotifyItemStarted(importer::ImportItem item) {
  Record("item_started " + std::to_string(item));
}

void RecordingImporterBridge::NotifyItemEnded(importer::ImportItem item) {
  Record("item_ended " + std::to_string(item));
}

void RecordingImporterBridge::NotifyEnded() {
  Record("ended");
}

std::vector<std::string> RecordingImporterBridge::calls() const {
  base::AutoLock hold(lock_);
  return calls_;
}

std::vector<ImporterURLRow> RecordingImporterBridge::history() const {
  base::AutoLock hold(lock_);
  return history_;
}

std::vector<ImportedBookmarkEntry> RecordingImporterBridge::bookmarks() const {
  base::AutoLock hold(lock_);
  return bookmarks_;
}

std::u16string RecordingImporterBridge::first_folder_name() const {
  base::AutoLock hold(lock_);
  return first_folder_name_;
}

favicon_base::FaviconUsageDataList RecordingImporterBridge::favicons() const {
  base::AutoLock hold(lock_);
  return favicons_;
}
