/*
 * Runs imports from other browsers for a page and reports their progress. An import passes a
 * disk-access check, which opens files just for Safari, then gets a target profile and starts a
 * host whose notices a PelvaImporterObserver turns into dictionaries for NotifyImportProgress.
 * Observers and success marks are keyed by source path, so a path has at most one observer at a
 * time. The bulk handler differs in its target: it finds or creates a profile named after the
 * source, where the plain one uses the page's own. Steps that finish later reach the handler
 * through weak pointers.
 */
#include "browser/ui/webui/settings/pelva_import_data_handler.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "app/pelva_help_center.h"
#include "base/base_paths.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "base/rand_util.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/thread_pool.h"
#include "browser/importer/pelva_external_process_importer_host.h"
#include "browser/importer/pelva_profile_writer.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/tab_modal_confirm_dialog.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "mac/app_kit/ns_workspace.h"
#include "ui/base/l10n/l10n_util.h"
#include "url/gurl.h"

namespace {

constexpr char kInvalidInput[] = "Invalid input";
// The avatars a profile made for an import chooses from.
constexpr int kFirstImportAvatar = 56;
// Part of the range, as base::RandInt includes both ends: 56 to 89 gives 34 possible avatars.
constexpr int kLastImportAvatar = 89;

// Opens the file instead of asking for its mode bits, since macOS privacy protection can refuse an
// open that the permissions would allow. A file that does not exist counts as unreadable too.
bool IsReadable(const base::FilePath& path) {
  // O_CLOEXEC keeps the descriptor from passing to a program started meanwhile.
  const int fd = open(path.value().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  close(fd);
  return true;
}

// Read on a thread-pool thread without a lock, so a test has to set it before an import starts and
// leave it alone until the check is done.
ReadableProbe g_readable_probe = &IsReadable;

// Whether the files the import of `imported_items` from Safari reads can be
// read. The import only reads them, so reading is what is asked.
bool HasProperDiskAccessPermission(uint16_t imported_items) {
  base::FilePath library;
  // Without a library folder there is nothing to probe, and the answer is no access.
  if (!base::PathService::Get(base::DIR_USER_LIBRARY, &library)) {
    return false;
  }
  const base::FilePath safari = library.Append("Safari");
  const struct {
    importer::ImportItem item;
    const char* file;
  } kFiles[] = {{importer::FAVORITES, "Bookmarks.plist"},
                {importer::HISTORY, "History.plist"}};
  for (const auto& entry : kFiles) {
    // `imported_items` is a bit mask, so a file is probed when its kind was chosen. With HISTORY
    // alone, Bookmarks.plist is not opened; with neither bit set the function returns true.
    if (!(imported_items & entry.item)) {
      continue;
    }
    const base::FilePath path = safari.Append(entry.file);
    // One unreadable file refuses the whole import, including the kinds that could be read.
    if (!g_readable_probe(path)) {
      LOG(ERROR) << "HasProperDiskAccessPermission " << path;
      return false;
    }
  }
  return true;
}

// Makes a visible profile called `name` and hands it to `callback`. Without a profile manager the
// callback gets null before this function returns, so callers have to cope with both.
void CreateImportProfile(const std::u16string& name,
                         base::OnceCallback<void(Profile*)> callback) {
  ProfileManager* manager =
      g_browser_process ? g_browser_process->profile_manager() : nullptr;
  if (!manager) {
    std::move(callback).Run(nullptr);
    return;
  }
  manager->CreateMultiProfileAsync(
      name, base::RandInt(kFirstImportAvatar, kLastImportAvatar),
      /*is_hidden=*/false,
      base::BindOnce(
          [](base::OnceCallback<void(Profile*)> callback, Profile* profile) {
            // The imported profile opens on its data, not on the welcome
            // page.
            if (profile) {
              // Written before the callback runs, so the preference is in place by the time the
              // import begins.
              profile->GetPrefs()->SetBoolean(kHasSeenPelvaWelcomePage, true);
            }
            std::move(callback).Run(profile);
          },
          std::move(callback)));
}

// The notice of `event` in the import of `imported_items` from
// `source_profile`.
base::Value::Dict ProgressInfo(const importer::SourceProfile& source_profile,
                               uint16_t imported_items,
                               const char* event) {
  // The page gets these keys, and NotifyImportProgress reads kEventKey back to choose its next
  // step. The casts are there because a base::Value holds whole numbers as int.
  return base::Value::Dict()
      .Set(kImporterNameKey, base::UTF16ToUTF8(source_profile.importer_name))
      .Set(kImporterTypeKey, static_cast<int>(source_profile.importer_type))
      .Set(kItemsToImportKey, static_cast<int>(imported_items))
      .Set(kEventKey, event);
}

}  // namespace

// Null brings back the real probe, so the pointer can be called without a test.
void SetReadableProbeForTesting(ReadableProbe probe) {
  g_readable_probe = probe ? probe : &IsReadable;
}

void OpenFullDiskAccessSettings() {
  NSWorkspace::sharedWorkspace().openURL(kFullDiskAccessSettingsURL);
}

// FullDiskAccessConfirmDialogDelegate -----------------------------------

FullDiskAccessConfirmDialogDelegate::FullDiskAccessConfirmDialogDelegate(
    content::WebContents* contents,
    Browser* browser)
    : TabModalConfirmDialogDelegate(contents), browser_(browser) {}

FullDiskAccessConfirmDialogDelegate::~FullDiskAccessConfirmDialogDelegate() =
    default;

std::u16string FullDiskAccessConfirmDialogDelegate::GetTitle() {
  return l10n_util::GetStringUTF16(IDS_FULL_DISK_ACCESS_CONFIRM_DIALOG_TITLE);
}

std::u16string FullDiskAccessConfirmDialogDelegate::GetDialogMessage() {
  return l10n_util::GetStringUTF16(IDS_FULL_DISK_ACCESS_CONFIRM_DIALOG_MESSAGE);
}

std::u16string FullDiskAccessConfirmDialogDelegate::GetLinkText() const {
  return l10n_util::GetStringUTF16(
      IDS_FULL_DISK_ACCESS_CONFIRM_DIALOG_LINK_TEXT);
}

std::u16string FullDiskAccessConfirmDialogDelegate::GetAcceptButtonTitle() {
  return l10n_util::GetStringUTF16(
      IDS_FULL_DISK_ACCESS_CONFIRM_DIALOG_OPEN_PREFS_BUTTON_TEXT);
}

// Opens the system settings and nothing more; the refused import is not resumed from here.
void FullDiskAccessConfirmDialogDelegate::OnAccepted() {
  OpenFullDiskAccessSettings();
}

void FullDiskAccessConfirmDialogDelegate::OnLinkClicked(
    WindowOpenDisposition disposition) {
  // The help tab goes right after the active one: active index 2 gives 3. With no active tab it
  // goes to index 0.
  const int active = browser_->tab_strip_model()->active_index();
  chrome::AddTabAt(
      browser_,
      GURL(std::string(pelva::kHelpCenterURL) + pelva::kImportHelpAnchor),
      active == TabStripModel::kNoTab ? 0 : active + 1, /*foreground=*/true);
}

// PelvaImporterObserver -------------------------------------------------

PelvaImporterObserver::PelvaImporterObserver(
    ExternalProcessImporterHost* host,
    const importer::SourceProfile& source_profile,
    uint16_t imported_items,
    ReportProgressCallback callback)
    : source_profile_(source_profile),
      imported_items_(imported_items),
      callback_(std::move(callback)),
      host_(host) {
  // The host keeps a pointer to this observer without owning it, so the pointer has to be cleared
  // before the observer is destroyed. The destructor and ImportEnded both see to that.
  host_->set_observer(this);
}

PelvaImporterObserver::~PelvaImporterObserver() {
  // Null once ImportEnded has let go of the host. Otherwise the observer is going before its
  // import has ended, and the host must not call it again.
  if (host_) {
    host_->set_observer(nullptr);
  }
}

// Builds a fresh dictionary for each notice, which lets the item notices add kItemKey without
// changing a shared one.
base::Value::Dict PelvaImporterObserver::Info(const char* event) const {
  return ProgressInfo(source_profile_, imported_items_, event);
}

void PelvaImporterObserver::ImportStarted() {
  // A second start notice from the host is dropped, so the page sees one start per observer.
  if (import_started_) {
    return;
  }
  import_started_ = true;
  callback_.Run(source_profile_, Info(kImportStartedEvent));
}

void PelvaImporterObserver::ImportItemStarted(importer::ImportItem item) {
  callback_.Run(source_profile_, Info(kImportItemStartedEvent)
                                     .Set(kItemKey, static_cast<int>(item)));
}

void PelvaImporterObserver::ImportItemEnded(importer::ImportItem item) {
  callback_.Run(source_profile_,
                Info(kImportItemEndedEvent).Set(kItemKey, static_cast<int>(item)));
}

void PelvaImporterObserver::ImportEnded() {
  // Detaches before reporting, because the host need not outlive its end notice and the destructor
  // would otherwise reach for it later.
  if (host_) {
    host_->set_observer(nullptr);
    host_ = nullptr;
  }
  callback_.Run(source_profile_, Info(kImportEndedEvent));
}

// PelvaImportDataHandler ------------------------------------------------

PelvaImportDataHandler::PelvaImportDataHandler() = default;
PelvaImportDataHandler::~PelvaImportDataHandler() = default;

Profile* PelvaImportDataHandler::page_profile() const {
  return Profile::FromBrowserContext(
      web_ui()->GetWebContents()->GetBrowserContext());
}

// Imports into the page's own profile. That profile is looked up now and bound with copies of the
// arguments, since the check for Safari finishes in a later task.
void PelvaImportDataHandler::StartImport(
    const importer::SourceProfile& source_profile,
    uint16_t imported_items) {
  // Nothing chosen means no check, no observer and no notice to the page.
  if (!imported_items) {
    return;
  }
  CheckDiskAccess(
      imported_items, source_profile.source_path, source_profile.importer_type,
      base::BindOnce(&PelvaImportDataHandler::StartImportWithProfile,
                     weak_ptr_factory_.GetWeakPtr(), source_profile,
                     imported_items, page_profile()));
}

// Runs `callback` if the source may be read. For a type other than TYPE_SAFARI it runs at once,
// before this method returns; for Safari it runs from a later task, or not at all when access is
// refused or the handler has gone.
void PelvaImportDataHandler::CheckDiskAccess(
    uint16_t imported_items,
    const base::FilePath& source_path,
    importer::ImporterType importer_type,
    ContinueImportCallback callback) {
  // A new import withdraws a dialog that still waits from an earlier refusal.
  dialog_pending_ = false;
  if (importer_type != importer::TYPE_SAFARI) {
    std::move(callback).Run();
    return;
  }
  // Opening files can block, so the probe runs on a pool thread and its answer returns to the
  // calling sequence.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(&HasProperDiskAccessPermission, imported_items),
      base::BindOnce(&PelvaImportDataHandler::OnCheckDiskAccess,
                     weak_ptr_factory_.GetWeakPtr(), source_path,
                     std::move(callback)));
}

// On refusal `callback` is dropped without running, so no host starts and the page has to be told
// the outcome from here.
void PelvaImportDataHandler::OnCheckDiskAccess(
    const base::FilePath& source_path,
    ContinueImportCallback callback,
    bool allowed) {
  if (allowed) {
    std::move(callback).Run();
    return;
  }
  if (IsJavascriptAllowed()) {
    FireWebUIListener(settings::kImportDataStatusChangedEvent,
                      base::Value(settings::kImportStatusFailed));
  }
  // The refused import has no observer yet, as StartImportWithProfile makes one after the check.
  // An observer found here belongs to an earlier import of the same path.
  if (auto it = import_observers_.find(source_path);
      it != import_observers_.end()) {
    it->second->ImportEnded();
  }
  // The dialog is put off until the contents report DidStopLoading, and dialog_pending_ tells that
  // method that it is still wanted.
  Observe(web_ui()->GetWebContents());
  dialog_pending_ = true;
}

void PelvaImportDataHandler::DidStopLoading() {
  // Fetched before Observe(nullptr), after which web_contents() is null.
  content::WebContents* contents = web_contents();
  // One stop is enough: later loads of the page bring up no dialog until another refusal.
  Observe(nullptr);
  if (!dialog_pending_ || !contents) {
    return;
  }
  dialog_pending_ = false;
  Browser* browser = chrome::FindBrowserWithTab(contents);
  // The delegate opens its help link in the browser's tab strip, so contents without a browser get
  // no dialog.
  if (!browser) {
    return;
  }
  TabModalConfirmDialog::Create(
      std::make_unique<FullDiskAccessConfirmDialogDelegate>(contents, browser),
      contents);
}

// The last step of both the plain and the bulk route. It expects the access check to be done and
// takes a null `profile` as the sign that none could be had.
void PelvaImportDataHandler::StartImportWithProfile(
    const importer::SourceProfile& source_profile,
    uint16_t imported_items,
    Profile* profile) {
  const base::FilePath& source_path = source_profile.source_path;
  // The old observer goes first, so its host is detached before another is registered under this
  // path.
  RemoveObserver(source_path);
  if (!profile) {
    LOG(ERROR) << "No profile to import into";
    // No observer exists that could send the end notice, so it is sent from here; the page would
    // otherwise hear nothing of the end.
    NotifyImportProgress(
        source_profile,
        ProgressInfo(source_profile, imported_items, kImportEndedEvent));
    return;
  }
  // A new import of the source: its success is its own.
  succeeded_sources_.erase(source_path);
  // No smart pointer holds the host, as this kind of host manages its own lifetime. The observer
  // has to be attached before StartImportSettings, or early notices could be missed.
  auto* host = new PelvaExternalProcessImporterHost;
  import_observers_[source_path] = std::make_unique<PelvaImporterObserver>(
      host, source_profile, imported_items,
      base::BindRepeating(&PelvaImportDataHandler::NotifyImportProgress,
                          weak_ptr_factory_.GetWeakPtr()));
  host->StartImportSettings(source_profile, profile, imported_items,
                            base::MakeRefCounted<PelvaProfileWriter>(profile));
}

// Destroys the observer, which detaches itself from a host that has not ended. A path without an
// observer is no error.
void PelvaImportDataHandler::RemoveObserver(const base::FilePath& source_path) {
  import_observers_.erase(source_path);
}

void PelvaImportDataHandler::NotifyImportProgress(
    const importer::SourceProfile& source_profile,
    const base::Value::Dict& info) {
  // The page may be out of reach, yet the bookkeeping below still has to run.
  if (IsJavascriptAllowed()) {
    FireWebUIListener(kPelvaImportDataStatusChangedEvent,
                      base::Value(info.Clone()));
  }
  const std::string* event = info.FindString(kEventKey);
  if (!event) {
    return;
  }
  if (*event == kImportEndedEvent) {
    // Posted, not called, since this can run inside the observer's own ImportEnded, and
    // OnImportEnded destroys that observer. The source profile is bound as a copy because the
    // reference may point into the observer.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(&PelvaImportDataHandler::OnImportEnded,
                                  weak_ptr_factory_.GetWeakPtr(),
                                  source_profile));
  } else if (*event == kImportItemEndedEvent) {
    // One finished item is enough for success: if favorites end and history does not, the import
    // still counts as succeeded.
    succeeded_sources_.insert(source_profile.source_path);
  }
}

void PelvaImportDataHandler::OnImportEnded(
    const importer::SourceProfile& source_profile) {
  RemoveObserver(source_profile.source_path);
  // erase returns how many entries it removed, so this both reads the mark and clears it for the
  // next import: 1 gives succeeded, 0 gives failed.
  const bool succeeded =
      succeeded_sources_.erase(source_profile.source_path) > 0;
  if (IsJavascriptAllowed()) {
    FireWebUIListener(settings::kImportDataStatusChangedEvent,
                      base::Value(succeeded ? settings::kImportStatusSucceeded
                                            : settings::kImportStatusFailed));
  }
}

// PelvaBulkImportDataHandler --------------------------------------------

PelvaBulkImportDataHandler::PelvaBulkImportDataHandler() = default;
PelvaBulkImportDataHandler::~PelvaBulkImportDataHandler() = default;

void PelvaBulkImportDataHandler::RegisterMessages() {
  // Keeps the single-import messages working beside the bulk one.
  PelvaImportDataHandler::RegisterMessages();
  web_ui()->RegisterMessageCallback(
      kImportDataBulkMessage,
      base::BindRepeating(&PelvaBulkImportDataHandler::HandleImportDataBulk,
                          base::Unretained(this)));
}

// Takes a list of indices into source_profiles() and a dictionary, and turns them into one
// ordinary import per index.
void PelvaBulkImportDataHandler::HandleImportDataBulk(
    const base::Value::List& args) {
  if (args.size() < 2 || !args[0].is_list() || !args[1].is_dict()) {
    LOG(ERROR) << kInvalidInput;
    return;
  }
  for (const base::Value& index : args[0].GetList()) {
    // A bad index is skipped and the rest go on: with three sources, [0, 5, 2] starts 0 and 2 and
    // logs an error for 5.
    if (!index.is_int() || index.GetInt() < 0 ||
        static_cast<size_t>(index.GetInt()) >= source_profiles().size()) {
      LOG(ERROR) << kInvalidInput;
      continue;
    }
    // Marked before HandleImportData, because StartImport looks in this set to tell a bulk import
    // from a single one.
    bulk_indices_.insert(index.GetInt());
    // Rebuilds the arguments of a single import, with the dictionary cloned because each index
    // needs its own.
    HandleImportData(
        base::Value::List().Append(index.GetInt()).Append(args[1].Clone()));
  }
}

void PelvaBulkImportDataHandler::StartImport(
    const importer::SourceProfile& source_profile,
    uint16_t imported_items) {
  if (!imported_items) {
    return;
  }
  const importer::SourceProfile* bulk_source = nullptr;
  // StartImport is given a source and not an index, so the match is made by path. The bound is
  // tested again in case the source list has become shorter since the index was stored.
  for (int index : bulk_indices_) {
    if (static_cast<size_t>(index) < source_profiles().size() &&
        source_profiles()[index].source_path == source_profile.source_path) {
      bulk_source = &source_profiles()[index];
      break;
    }
  }
  // Not asked for in bulk, so it goes into the page's own profile.
  if (!bulk_source) {
    PelvaImportDataHandler::StartImport(source_profile, imported_items);
    return;
  }
  // Names the target profile: a source profile called "Work" gives "Work", and an empty one falls
  // back to the importer's name.
  const std::u16string name = bulk_source->profile.empty()
                                  ? bulk_source->importer_name
                                  : base::UTF8ToUTF16(bulk_source->profile);
  // A chain of three steps: access, then profile, then import. The profile step is a free function
  // not tied to the handler, so a profile being made when the handler goes is still made, but no
  // import starts into it.
  CheckDiskAccess(
      imported_items, source_profile.source_path, source_profile.importer_type,
      base::BindOnce(
          &FindOrCreateImportProfile, name,
          base::BindOnce(&PelvaBulkImportDataHandler::StartImportWithProfile,
                         weak_ptr_factory_.GetWeakPtr(), source_profile,
                         imported_items)));
}

void PelvaBulkImportDataHandler::OnImportEnded(
    const importer::SourceProfile& source_profile) {
  // The ended import's observer goes, as the settings page's does, but the
  // welcome page hears no final status.
  RemoveObserver(source_profile.source_path);
  // Cleared without being read, so no mark is left over for this path.
  succeeded_sources_.erase(source_profile.source_path);
}

// FindOrCreateImportProfile ---------------------------------------------

void FindOrCreateImportProfile(const std::u16string& name,
                               base::OnceCallback<void(Profile*)> callback) {
  ProfileManager* manager =
      g_browser_process ? g_browser_process->profile_manager() : nullptr;
  if (!manager) {
    std::move(callback).Run(nullptr);
    return;
  }
  // The first entry in display order with exactly this name is taken, so a second import under the
  // same name reuses the profile of the first.
  for (ProfileAttributesEntry* entry :
       manager->GetProfileAttributesStorage()
           .GetAllProfilesAttributesSortedForDisplay()) {
    if (entry->GetLocalProfileName() != name) {
      continue;
    }
    // A profile already in memory is handed over before this function returns; one that has to be
    // loaded arrives through the callback later.
    if (Profile* loaded = manager->GetProfileByPath(entry->GetPath())) {
      std::move(callback).Run(loaded);
      return;
    }
    manager->LoadProfileByPath(
        entry->GetPath(),
        base::BindOnce(
            [](const std::u16string& name,
               base::OnceCallback<void(Profile*)> callback, Profile* profile) {
              // A profile that is listed but cannot be loaded leads to a new one of the same name.
              if (profile) {
                std::move(callback).Run(profile);
              } else {
                CreateImportProfile(name, std::move(callback));
              }
            },
            name, std::move(callback)));
    // `callback` has been moved away by now, so going on to another entry or to the creation below
    // would use an empty one.
    return;
  }
  CreateImportProfile(name, std::move(callback));
}
