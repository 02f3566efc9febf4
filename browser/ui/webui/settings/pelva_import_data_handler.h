// The import dialog of the settings and welcome pages with the system's
// steps: before reading Safari's files it checks that the browser may read
// them (macOS grants this with Full Disk Access) and otherwise explains
// how to grant it in a dialog over the tab; each import runs with an
// observer of its own, whose progress the page hears as
// "pelva-import-data-status-changed".
//
//   web_ui->AddMessageHandler(std::make_unique<PelvaImportDataHandler>());
//   web_ui->AddMessageHandler(std::make_unique<PelvaBulkImportDataHandler>());
//
// Threading: the UI thread; the file probe on the thread pool.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_IMPORT_DATA_HANDLER_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_IMPORT_DATA_HANDLER_H_

#include <stdint.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/values.h"
#include "chrome/browser/importer/importer_progress_observer.h"
#include "chrome/browser/ui/tab_modal_confirm_dialog_delegate.h"
#include "chrome/browser/ui/webui/settings/import_data_handler.h"
#include "chrome/common/importer/importer_data_types.h"
#include "content/public/browser/web_contents_observer.h"

class Browser;
class ExternalProcessImporterHost;
class Profile;

inline constexpr char kPelvaImportDataStatusChangedEvent[] =
    "pelva-import-data-status-changed";
inline constexpr char kImportDataBulkMessage[] = "importDataBulk";

// The keys and events of the progress information.
inline constexpr char kImporterNameKey[] = "importer_name";
inline constexpr char kImporterTypeKey[] = "importer_type";
inline constexpr char kItemsToImportKey[] = "items_to_import";
inline constexpr char kEventKey[] = "event";
inline constexpr char kItemKey[] = "item";
inline constexpr char kImportStartedEvent[] = "ImportStarted";
inline constexpr char kImportItemStartedEvent[] = "ImportItemStarted";
inline constexpr char kImportItemEndedEvent[] = "ImportItemEnded";
inline constexpr char kImportEndedEvent[] = "ImportEnded";

// The dialog's texts.
inline constexpr int IDS_FULL_DISK_ACCESS_CONFIRM_DIALOG_TITLE = 59321;
inline constexpr int IDS_FULL_DISK_ACCESS_CONFIRM_DIALOG_MESSAGE = 59322;
inline constexpr int IDS_FULL_DISK_ACCESS_CONFIRM_DIALOG_LINK_TEXT = 59323;
inline constexpr int IDS_FULL_DISK_ACCESS_CONFIRM_DIALOG_OPEN_PREFS_BUTTON_TEXT =
    59324;

// The system preferences' Full Disk Access section.
inline constexpr char kFullDiskAccessSettingsURL[] =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles";

// Whether this process may open `path` for reading. Tests run as root read
// every file, so they replace it.
using ReadableProbe = bool (*)(const base::FilePath& path);
void SetReadableProbeForTesting(ReadableProbe probe);

// Opens the Full Disk Access section of the system preferences.
void OpenFullDiskAccessSettings();

// Explains how to grant Full Disk Access: accepting opens the system
// preferences' section, the link the help centre's import page in a tab
// of `browser` right after its active one.
class FullDiskAccessConfirmDialogDelegate
    : public TabModalConfirmDialogDelegate {
 public:
  FullDiskAccessConfirmDialogDelegate(content::WebContents* contents,
                                      Browser* browser);
  ~FullDiskAccessConfirmDialogDelegate() override;

  // TabModalConfirmDialogDelegate:
  std::u16string GetTitle() override;
  std::u16string GetDialogMessage() override;
  std::u16string GetLinkText() const override;
  std::u16string GetAcceptButtonTitle() override;

 private:
  void OnAccepted() override;
  void OnLinkClicked(WindowOpenDisposition disposition) override;

  Browser* const browser_;
};

// Follows one import and passes each notice, with the progress
// information, to `callback`.
class PelvaImporterObserver : public importer::ImporterProgressObserver {
 public:
  using ReportProgressCallback =
      base::RepeatingCallback<void(const importer::SourceProfile&,
                                   const base::Value::Dict&)>;

  // Becomes `host`'s observer; `host` owns itself and ends the import.
  PelvaImporterObserver(ExternalProcessImporterHost* host,
                        const importer::SourceProfile& source_profile,
                        uint16_t imported_items,
                        ReportProgressCallback callback);
  ~PelvaImporterObserver() override;

  // importer::ImporterProgressObserver:
  void ImportStarted() override;
  void ImportItemStarted(importer::ImportItem item) override;
  void ImportItemEnded(importer::ImportItem item) override;
  void ImportEnded() override;

 private:
  base::Value::Dict Info(const char* event) const;

  const importer::SourceProfile source_profile_;
  const uint16_t imported_items_;
  ReportProgressCallback callback_;
  bool import_started_ = false;
  // Null once the import ended.
  ExternalProcessImporterHost* host_;
};

class PelvaImportDataHandler : public settings::ImportDataHandler,
                               public content::WebContentsObserver {
 public:
  PelvaImportDataHandler();
  ~PelvaImportDataHandler() override;

  // How many imports the handler follows.
  size_t import_observer_count_for_testing() const {
    return import_observers_.size();
  }

 protected:
  using ContinueImportCallback = base::OnceClosure;

  // settings::ImportDataHandler:
  void StartImport(const importer::SourceProfile& source_profile,
                   uint16_t imported_items) override;

  // One notice of the import from `source_profile`.
  void NotifyImportProgress(const importer::SourceProfile& source_profile,
                            const base::Value::Dict& info);
  virtual void OnImportEnded(const importer::SourceProfile& source_profile);

  // Runs `callback` when the browser may read what the import needs; else
  // reports the failure and shows the dialog once the tab stops loading.
  void CheckDiskAccess(uint16_t imported_items,
                       const base::FilePath& source_path,
                       importer::ImporterType importer_type,
                       ContinueImportCallback callback);
  void StartImportWithProfile(const importer::SourceProfile& source_profile,
                              uint16_t imported_items,
                              Profile* profile);
  // Forgets the observer of `source_path`'s import, if any.
  void RemoveObserver(const base::FilePath& source_path);

  // content::WebContentsObserver:
  void DidStopLoading() override;

  Profile* page_profile() const;

  // The sources whose running import has had an item end: kept per
  // import, forgotten when one of that source starts.
  std::set<base::FilePath> succeeded_sources_;

  base::WeakPtrFactory<PelvaImportDataHandler> weak_ptr_factory_{this};

 private:
  void OnCheckDiskAccess(const base::FilePath& source_path,
                         ContinueImportCallback callback,
                         bool allowed);

  bool dialog_pending_ = false;
  std::map<base::FilePath, std::unique_ptr<PelvaImporterObserver>>
      import_observers_;
};

// The welcome page's import of several browsers at once, each into a
// browser profile of its own name when it is one of a bulk request.
class PelvaBulkImportDataHandler : public PelvaImportDataHandler {
 public:
  PelvaBulkImportDataHandler();
  ~PelvaBulkImportDataHandler() override;

  // content::WebUIMessageHandler:
  void RegisterMessages() override;

 private:
  // PelvaImportDataHandler:
  void StartImport(const importer::SourceProfile& source_profile,
                   uint16_t imported_items) override;
  void OnImportEnded(const importer::SourceProfile& source_profile) override;

  void HandleImportDataBulk(const base::Value::List& args);

  std::set<int> bulk_indices_;
};

// Runs `callback` with the first listed profile named `name` exactly,
// loading it when needed, or with a new one of that name (a random avatar
// of 56 to 89, its welcome page already seen); null when neither works.
void FindOrCreateImportProfile(const std::u16string& name,
                               base::OnceCallback<void(Profile*)> callback);

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_IMPORT_DATA_HANDLER_H_
