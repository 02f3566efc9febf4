/*
 * Forwards an import to the browser one message per event and cuts long lists into groups. Each
 * list method first announces the total, then passes its items through SendInGroups, so the
 * receiver can tell from the total when the last group has come. Nothing here checks or reorders
 * the calls; the sequence is the caller's.
 */
#include "chrome/utility/importer/external_process_importer_bridge.h"

#include <algorithm>
#include <utility>

namespace {

// Sends `items` to `send` in groups of at most `per_group`.
template <typename T, typename Send>
void SendInGroups(const std::vector<T>& items, size_t per_group, Send send) {
  // With 250 items and groups of 100 the ranges are 0 to 100, 100 to 200 and 200 to 250. An empty
  // list sends no group, so its start message with total 0 stands alone. `per_group` must not be
  // 0, or the loop would not advance.
  for (size_t begin = 0; begin < items.size(); begin += per_group) {
    const size_t end = std::min(items.size(), begin + per_group);
    send(std::vector<T>(items.begin() + begin, items.begin() + end));
  }
}

}  // namespace

ExternalProcessImporterBridge::ExternalProcessImporterBridge(
    base::flat_map<uint32_t, std::string> localized_strings,
    mojo::SharedRemote<chrome::mojom::ProfileImportObserver> observer)
    : localized_strings_(std::move(localized_strings)),
      observer_(std::move(observer)) {}

ExternalProcessImporterBridge::~ExternalProcessImporterBridge() = default;

void ExternalProcessImporterBridge::AddBookmarks(
    const std::vector<ImportedBookmarkEntry>& bookmarks,
    const std::u16string& first_folder_name) {
  observer_->OnBookmarksImportStart(first_folder_name,
                                    static_cast<uint32_t>(bookmarks.size()));
  SendInGroups(bookmarks, kItemsPerGroup,
               [this](const std::vector<ImportedBookmarkEntry>& group) {
                 observer_->OnBookmarksImportGroup(group);
               });
}

void ExternalProcessImporterBridge::SetFavicons(
    const favicon_base::FaviconUsageDataList& favicons) {
  observer_->OnFaviconsImportStart(static_cast<uint32_t>(favicons.size()));
  SendInGroups(favicons, kItemsPerGroup,
               [this](const favicon_base::FaviconUsageDataList& group) {
                 observer_->OnFaviconsImportGroup(group);
               });
}

void ExternalProcessImporterBridge::SetHistoryItems(
    const std::vector<ImporterURLRow>& rows,
    importer::VisitSource visit_source) {
  observer_->OnHistoryImportStart(static_cast<uint32_t>(rows.size()));
  SendInGroups(rows, kItemsPerGroup,
               [this, visit_source](const std::vector<ImporterURLRow>& group) {
                 // The start message carries only the count, so the visit source travels with each
                 // group.
                 observer_->OnHistoryImportGroup(group, visit_source);
               });
}

void ExternalProcessImporterBridge::NotifyStarted() {
  observer_->OnImportStart();
}

void ExternalProcessImporterBridge::NotifyItemStarted(
    importer::ImportItem item) {
  observer_->OnImportItemStart(item);
}

void ExternalProcessImporterBridge::NotifyItemEnded(importer::ImportItem item) {
  observer_->OnImportItemFinished(item);
}

void ExternalProcessImporterBridge::NotifyEnded() {
  observer_->OnImportFinished(/*succeeded=*/true, std::string());
}
