// The browser's end of an import's data: what the importer client hears
// from the utility goes through here into the profile writer, and progress
// to the importer host (while it exists).
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_IMPORTER_IN_PROCESS_IMPORTER_BRIDGE_H_
#define STANDIN_CHROME_BROWSER_IMPORTER_IN_PROCESS_IMPORTER_BRIDGE_H_

#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "chrome/browser/importer/profile_writer.h"
#include "chrome/common/importer/importer_bridge.h"

class ExternalProcessImporterHost;

class InProcessImporterBridge : public ImporterBridge {
 public:
  InProcessImporterBridge(ProfileWriter* writer,
                          base::WeakPtr<ExternalProcessImporterHost> host);

  void AddBookmarks(const std::vector<ImportedBookmarkEntry>& bookmarks,
                    const std::u16string& first_folder_name) override;
  void SetFavicons(const favicon_base::FaviconUsageDataList& favicons) override;
  void SetHistoryItems(const std::vector<ImporterURLRow>& rows,
                       importer::VisitSource visit_source) override;
  void NotifyStarted() override;
  void NotifyItemStarted(importer::ImportItem item) override;
  void NotifyItemEnded(importer::ImportItem item) override;
  void NotifyEnded() override;

 protected:
  ~InProcessImporterBridge() override;

  const scoped_refptr<ProfileWriter> writer_;
  base::WeakPtr<ExternalProcessImporterHost> host_;
};

#endif  // STANDIN_CHROME_BROWSER_IMPORTER_IN_PROCESS_IMPORTER_BRIDGE_H_
