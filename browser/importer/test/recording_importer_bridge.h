// A bridge that records every call of an importer, in order, for tests.
//
//   auto bridge = base::MakeRefCounted<RecordingImporterBridge>();
//   importer->StartImport(profile, importer::HISTORY, bridge.get());
//   EXPECT_EQ(bridge->calls(), (std::vector<std::string>{"started", ...}));
//
// Threading: calls are recorded under a lock; read them once the import is
// over.

#ifndef BROWSER_IMPORTER_TEST_RECORDING_IMPORTER_BRIDGE_H_
#define BROWSER_IMPORTER_TEST_RECORDING_IMPORTER_BRIDGE_H_

#include <functional>
#include <string>
#include <vector>

#include "base/synchronization/lock.h"
#include "chrome/common/importer/importer_bridge.h"

class RecordingImporterBridge : public ImporterBridge {
 public:
  RecordingImporterBridge();

  void AddBookmarks(const std::vector<ImportedBookmarkEntry>& bookmarks,
                    const std::u16string& first_folder_name) override;
  void SetFavicons(const favicon_base::FaviconUsageDataList& favicons) override;
  void SetHistoryItems(const std::vector<ImporterURLRow>& rows,
                       importer::VisitSource visit_source) override;
  void NotifyStarted() override;
  void NotifyItemStarted(importer::ImportItem item) override;
  void NotifyItemEnded(importer::ImportItem item) override;
  void NotifyEnded() override;

  // Runs after each recorded call with its name (a test cancels there).
  void set_on_call(std::function<void(const std::string&)> on_call) {
    on_call_ = std::move(on_call);
  }

  // "started", "item_started 1", "history 3 source 4", "bookmarks 2",
  // "favicons 0", "item_ended 1", "ended".
  std::vector<std::string> calls() const;
  std::vector<ImporterURLRow> history() const;
  std::vector<ImportedBookmarkEntry> bookmarks() const;
  std::u16string first_folder_name() const;
  favicon_base::FaviconUsageDataList favicons() const;

 private:
  ~RecordingImporterBridge() override;
  void Record(std::string call);

  mutable base::Lock lock_;
  std::vector<std::string> calls_;
  std::vector<ImporterURLRow> history_;
  std::vector<ImportedBookmarkEntry> bookmarks_;
  std::u16string first_folder_name_;
  favicon_base::FaviconUsageDataList favicons_;
  std::function<void(const std::string&)> on_call_;
};

#endif  // BROWSER_IMPORTER_TEST_RECORDING_IMPORTER_BRIDGE_H_
