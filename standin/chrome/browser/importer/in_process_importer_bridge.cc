/*
 * Passes an import's data to the profile writer and its progress to the host, without buffering or
 * filtering either. The writer is held by a counted reference, so data can still be written once
 * the host is gone. The host is held weakly, because it deletes itself when the import ends.
 */
#include "chrome/browser/importer/in_process_importer_bridge.h"

#include "chrome/browser/importer/external_process_importer_host.h"

// The raw `writer` becomes a reference of the bridge's own, so the host may drop its one first.
InProcessImporterBridge::InProcessImporterBridge(
    ProfileWriter* writer,
    base::WeakPtr<ExternalProcessImporterHost> host)
    : writer_(writer), host_(std::move(host)) {}

InProcessImporterBridge::~InProcessImporterBridge() = default;

void InProcessImporterBridge::AddBookmarks(
    const std::vector<ImportedBookmarkEntry>& bookmarks,
    const std::u16string& first_folder_name) {
  writer_->AddBookmarks(bookmarks, first_folder_name);
}

void InProcessImporterBridge::SetFavicons(
    const favicon_base::FaviconUsageDataList& favicons) {
  writer_->AddFavicons(favicons);
}

void InProcessImporterBridge::SetHistoryItems(
    const std::vector<ImporterURLRow>& rows,
    importer::VisitSource visit_source) {
  writer_->AddHistoryPage(rows, visit_source);
}

void InProcessImporterBridge::NotifyStarted() {
  // Progress that arrives after the host is gone is dropped silently.
  if (host_) {
    host_->NotifyImportStarted();
  }
}

void InProcessImporterBridge::NotifyItemStarted(importer::ImportItem item) {
  if (host_) {
    host_->NotifyImportItemStarted(item);
  }
}

void InProcessImporterBridge::NotifyItemEnded(importer::ImportItem item) {
  if (host_) {
    host_->NotifyImportItemEnded(item);
  }
}

void InProcessImporterBridge::NotifyEnded() {
  // The client's cleanup ends the import at the host.
}
