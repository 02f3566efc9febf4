// The importer's way out: it reports progress and hands over what it read.
// In the import utility the bridge turns each call into a message to the
// browser; tests use a recording bridge.
//
// Protocol: NotifyStarted once; per item NotifyItemStarted, its data calls,
// NotifyItemEnded; NotifyEnded once, also after a cancel.
// Threading: called on the importer's thread; reference counted across
// threads.

#ifndef STANDIN_CHROME_COMMON_IMPORTER_IMPORTER_BRIDGE_H_
#define STANDIN_CHROME_COMMON_IMPORTER_IMPORTER_BRIDGE_H_

#include <string>
#include <vector>

#include "base/memory/ref_counted.h"
#include "chrome/common/importer/imported_bookmark_entry.h"
#include "chrome/common/importer/importer_data_types.h"
#include "chrome/common/importer/importer_url_row.h"
#include "components/favicon_base/favicon_usage_data.h"

class ImporterBridge : public base::RefCountedThreadSafe<ImporterBridge> {
 public:
  ImporterBridge(const ImporterBridge&) = delete;
  ImporterBridge& operator=(const ImporterBridge&) = delete;

  virtual void AddBookmarks(const std::vector<ImportedBookmarkEntry>& bookmarks,
                            const std::u16string& first_folder_name) = 0;
  virtual void SetFavicons(
      const favicon_base::FaviconUsageDataList& favicons) = 0;
  virtual void SetHistoryItems(const std::vector<ImporterURLRow>& rows,
                               importer::VisitSource visit_source) = 0;

  virtual void NotifyStarted() = 0;
  virtual void NotifyItemStarted(importer::ImportItem item) = 0;
  virtual void NotifyItemEnded(importer::ImportItem item) = 0;
  virtual void NotifyEnded() = 0;

 protected:
  friend class base::RefCountedThreadSafe<ImporterBridge>;
  ImporterBridge() = default;
  virtual ~ImporterBridge() = default;
};

#endif  // STANDIN_CHROME_COMMON_IMPORTER_IMPORTER_BRIDGE_H_
