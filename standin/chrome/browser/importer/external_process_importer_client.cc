/*
 * Launches the import service and gathers the data it reports until a set is complete, then hands
 * the whole set to the bridge. History, bookmarks and favicons work alike: a start message empties
 * the buffer and sets the total, and group messages fill it. The reference taken in Start is given
 * back by Cleanup when the import finishes or by Cancel. A lost connection is passed to the host,
 * whose Cancel calls back into this client's Cancel.
 */
#include "chrome/browser/importer/external_process_importer_client.h"

#include "base/functional/bind.h"
#include "base/logging.h"
#include "chrome/browser/importer/external_process_importer_host.h"
#include "content/public/browser/service_process_host.h"

ExternalProcessImporterClient::ExternalProcessImporterClient(
    base::WeakPtr<ExternalProcessImporterHost> importer_host,
    const importer::SourceProfile& source_profile,
    uint16_t items,
    InProcessImporterBridge* bridge)
    : process_importer_host_(std::move(importer_host)),
      source_profile_(source_profile),
      items_(items),
      bridge_(bridge) {}

ExternalProcessImporterClient::~ExternalProcessImporterClient() = default;

void ExternalProcessImporterClient::Start() {
  AddRef();  // Released in Cleanup() or Cancel().
  auto [local, remote] = mojo::internal::PipeEndpoint::CreatePair();
  profile_import_ = std::move(local);
  // Installed before the launch, so a launch that fails at once is still noticed. The bound `this`
  // is a counted reference, held as long as the handler exists.
  profile_import_.SetDisconnectHandler(
      base::BindOnce(&ExternalProcessImporterClient::OnProcessCrashed, this));
  content::ServiceProcessHost::LaunchService(
      kPlatformServiceName, std::move(remote),
      content::ServiceProcessHost::Options().WithDisplayName(
          u"Profile Importer"));
}

void ExternalProcessImporterClient::Cancel() {
  if (cancelled_) {
    return;
  }
  // From here a second Cancel, a disconnect or a late finish message returns early, so the
  // reference from Start is not released twice.
  cancelled_ = true;
  CloseMojoHandles();
  Release();
}

void ExternalProcessImporterClient::CloseMojoHandles() {
  profile_import_.Close();
  receiver_.reset();
}

void ExternalProcessImporterClient::OnProcessCrashed() {
  if (cancelled_) {
    return;
  }
  if (process_importer_host_) {
    process_importer_host_->Cancel();
  }
}

void ExternalProcessImporterClient::Cleanup() {
  if (cancelled_) {
    return;
  }
  // The host normally deletes itself in this call and drops its reference to this client. The
  // reference from Start keeps the client alive for the steps that follow, which is why Release
  // comes last.
  if (process_importer_host_) {
    process_importer_host_->NotifyImportEnded();
  }
  CloseMojoHandles();
  Release();
}

void ExternalProcessImporterClient::OnImportStart() {
  if (!cancelled_) {
    bridge_->NotifyStarted();
  }
}

void ExternalProcessImporterClient::OnImportFinished(
    bool succeeded,
    const std::string& error_msg) {
  if (cancelled_) {
    return;
  }
  // A failed import ends like a successful one: the error goes to the log, and the host hears only
  // that the import ended.
  if (!succeeded) {
    LOG(WARNING) << "Import failed.  Error: " << error_msg;
  }
  Cleanup();
}

void ExternalProcessImporterClient::OnImportItemStart(
    importer::ImportItem item) {
  if (!cancelled_) {
    bridge_->NotifyItemStarted(item);
  }
}

void ExternalProcessImporterClient::OnImportItemFinished(
    importer::ImportItem item) {
  if (!cancelled_) {
    bridge_->NotifyItemEnded(item);
  }
}

void ExternalProcessImporterClient::OnHistoryImportStart(uint32_t total) {
  // A new start discards rows of an unfinished set; the bridge does not see them.
  history_rows_.clear();
  total_history_rows_count_ = total;
}

void ExternalProcessImporterClient::OnHistoryImportGroup(
    const std::vector<ImporterURLRow>& group,
    int visit_source) {
  // The buffer never holds more than the total, so the unsigned subtraction cannot wrap. With a
  // total of 5 and 3 rows held, a group of 2 completes the set, while a group of 3 is dropped
  // whole.
  if (cancelled_ || group.size() > total_history_rows_count_ - history_rows_.size()) {
    return;
  }
  history_rows_.insert(history_rows_.end(), group.begin(), group.end());
  history_visit_source_ = visit_source;
  if (history_rows_.size() == total_history_rows_count_) {
    // The whole set is passed on with the visit source of the group that completed it.
    bridge_->SetHistoryItems(
        history_rows_, static_cast<importer::VisitSource>(visit_source));
    history_rows_.clear();
    // With the total back at zero, further non-empty groups are dropped until the next start
    // message.
    total_history_rows_count_ = 0;
  }
}

void ExternalProcessImporterClient::OnBookmarksImportStart(
    const std::u16string& first_folder_name,
    uint32_t total) {
  bookmarks_.clear();
  // The folder name comes only with the start message, so it is kept until the set is complete.
  bookmarks_first_folder_name_ = first_folder_name;
  total_bookmarks_count_ = total;
}

void ExternalProcessImporterClient::OnBookmarksImportGroup(
    const std::vector<ImportedBookmarkEntry>& group) {
  if (cancelled_ || group.size() > total_bookmarks_count_ - bookmarks_.size()) {
    return;
  }
  bookmarks_.insert(bookmarks_.end(), group.begin(), group.end());
  if (bookmarks_.size() == total_bookmarks_count_) {
    bridge_->AddBookmarks(bookmarks_, bookmarks_first_folder_name_);
    bookmarks_.clear();
    total_bookmarks_count_ = 0;
  }
}

void ExternalProcessImporterClient::OnFaviconsImportStart(uint32_t total) {
  favicons_.clear();
  total_favicons_count_ = total;
}

void ExternalProcessImporterClient::OnFaviconsImportGroup(
    const favicon_base::FaviconUsageDataList& group) {
  if (cancelled_ || group.size() > total_favicons_count_ - favicons_.size()) {
    return;
  }
  favicons_.insert(favicons_.end(), group.begin(), group.end());
  if (favicons_.size() == total_favicons_count_) {
    bridge_->SetFavicons(favicons_);
    favicons_.clear();
    total_favicons_count_ = 0;
  }
}
