// The import utility's bridge: each call of an importer becomes a message
// of chrome.mojom.ProfileImportObserver to the browser. History rows,
// bookmarks and favicons go as one start message with the total, then in
// groups of at most 100.
//
//   auto bridge = base::MakeRefCounted<ExternalProcessImporterBridge>(
//       std::move(localized_strings), std::move(observer));
//
// Threading: constructed on the service's thread, called on the import
// thread; the observer remote may be used from any thread.

#ifndef STANDIN_CHROME_UTILITY_IMPORTER_EXTERNAL_PROCESS_IMPORTER_BRIDGE_H_
#define STANDIN_CHROME_UTILITY_IMPORTER_EXTERNAL_PROCESS_IMPORTER_BRIDGE_H_

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "base/containers/flat_map.h"
#include "chrome/common/importer/importer_bridge.h"
#include "chrome/common/importer/profile_import.mojom.h"
#include "mojo/public/cpp/bindings/shared_remote.h"

class ExternalProcessImporterBridge : public ImporterBridge {
 public:
  // The most rows, entries or favicons in one group message.
  static constexpr size_t kItemsPerGroup = 100;

  ExternalProcessImporterBridge(
      base::flat_map<uint32_t, std::string> localized_strings,
      mojo::SharedRemote<chrome::mojom::ProfileImportObserver> observer);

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
  ~ExternalProcessImporterBridge() override;

 private:
  const base::flat_map<uint32_t, std::string> localized_strings_;
  mojo::SharedRemote<chrome::mojom::ProfileImportObserver> observer_;
};

#endif  // STANDIN_CHROME_UTILITY_IMPORTER_EXTERNAL_PROCESS_IMPORTER_BRIDGE_H_
