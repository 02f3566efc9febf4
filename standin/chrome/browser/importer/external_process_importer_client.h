// The browser's end of one import that runs in a utility process: it
// launches the profile-import service and turns its progress messages into
// calls on the in-process bridge. It holds a reference to itself from
// Start until the import's cleanup or a cancel.
//
// The platform's own service runs imports from Firefox, Safari and bookmark
// files; none of those importers exists here, so its launch fails at once
// and the import is cancelled.
//
// Threading: the UI thread; reference counted there.

#ifndef STANDIN_CHROME_BROWSER_IMPORTER_EXTERNAL_PROCESS_IMPORTER_CLIENT_H_
#define STANDIN_CHROME_BROWSER_IMPORTER_EXTERNAL_PROCESS_IMPORTER_CLIENT_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "chrome/browser/importer/in_process_importer_bridge.h"
#include "chrome/common/importer/importer_data_types.h"
#include "chrome/common/importer/profile_import.mojom.h"
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"
#include "mojo/public/cpp/bindings/receiver.h"

class ExternalProcessImporterHost;

class ExternalProcessImporterClient
    : public base::RefCounted<ExternalProcessImporterClient>,
      public chrome::mojom::ProfileImportObserver {
 public:
  // The platform's service, in the utility process.
  static constexpr char kPlatformServiceName[] = "chrome.mojom.ProfileImport";

  ExternalProcessImporterClient(
      base::WeakPtr<ExternalProcessImporterHost> importer_host,
      const importer::SourceProfile& source_profile,
      uint16_t items,
      InProcessImporterBridge* bridge);
  ExternalProcessImporterClient(const ExternalProcessImporterClient&) = delete;
  ExternalProcessImporterClient& operator=(
      const ExternalProcessImporterClient&) = delete;

  virtual void Start();
  // Once; afterwards every message is ignored.
  virtual void Cancel();

  // chrome::mojom::ProfileImportObserver:
  void OnImportStart() override;
  void OnImportFinished(bool succeeded, const std::string& error_msg) override;
  void OnImportItemStart(importer::ImportItem item) override;
  void OnImportItemFinished(importer::ImportItem item) override;
  void OnHistoryImportStart(uint32_t total_history_rows_count) override;
  void OnHistoryImportGroup(const std::vector<ImporterURLRow>& history_rows_group,
                            int visit_source) override;
  void OnBookmarksImportStart(const std::u16string& first_folder_name,
                              uint32_t total_bookmarks_count) override;
  void OnBookmarksImportGroup(
      const std::vector<ImportedBookmarkEntry>& bookmarks_group) override;
  void OnFaviconsImportStart(uint32_t total_favicons_count) override;
  void OnFaviconsImportGroup(
      const favicon_base::FaviconUsageDataList& favicons_group) override;

 protected:
  friend class base::RefCounted<ExternalProcessImporterClient>;
  ~ExternalProcessImporterClient() override;

  virtual void CloseMojoHandles();
  // The utility went away: unless cancelled, the host cancels the import.
  void OnProcessCrashed();
  // After the import finished: the host hears of it, the connections close
  // and the reference taken at Start goes.
  void Cleanup();

  base::WeakPtr<ExternalProcessImporterHost> process_importer_host_;
  importer::SourceProfile source_profile_;
  uint16_t items_ = 0;
  scoped_refptr<InProcessImporterBridge> bridge_;
  bool cancelled_ = false;
  mojo::Receiver<chrome::mojom::ProfileImportObserver> receiver_{this};
  // The platform's service; held only to be closed.
  mojo::internal::PipeEndpoint profile_import_;

 private:
  // Data arrives in groups after a start that gives the total; a full set
  // goes to the bridge at once. Groups past the total are dropped.
  std::vector<ImporterURLRow> history_rows_;
  size_t total_history_rows_count_ = 0;
  int history_visit_source_ = 0;
  std::vector<ImportedBookmarkEntry> bookmarks_;
  std::u16string bookmarks_first_folder_name_;
  size_t total_bookmarks_count_ = 0;
  favicon_base::FaviconUsageDataList favicons_;
  size_t total_favicons_count_ = 0;
};

#endif  // STANDIN_CHROME_BROWSER_IMPORTER_EXTERNAL_PROCESS_IMPORTER_CLIENT_H_
