// The settings page's import dialog: the browsers found to import from,
// and an import of the chosen data from one of them into the page's
// profile, reported to the page as "import-data-status-changed" with
// "inProgress", then "succeeded" or "failed".
//
//   web_ui->AddMessageHandler(std::make_unique<settings::ImportDataHandler>());
//
// Messages: "initializeImportDialog" (callback id) answers the browsers,
// each {"name", "index", "profileName", "history", "favorites",
// "passwords", "search", "autofillFormData"}; "importData" (browser index,
// {"import_dialog_history": bool, ... }) starts the import.
//
// Threading: the UI thread; the browsers are looked for on the thread pool.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_IMPORT_DATA_HANDLER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_IMPORT_DATA_HANDLER_H_

#include <stdint.h>

#include <vector>

#include "base/memory/weak_ptr.h"
#include "base/values.h"
#include "chrome/browser/importer/importer_progress_observer.h"
#include "chrome/browser/ui/webui/settings/settings_page_ui_handler.h"
#include "chrome/common/importer/importer_data_types.h"

class ExternalProcessImporterHost;

namespace settings {

inline constexpr char kInitializeImportDialogMessage[] =
    "initializeImportDialog";
inline constexpr char kImportDataMessage[] = "importData";
inline constexpr char kImportDataStatusChangedEvent[] =
    "import-data-status-changed";
inline constexpr char kImportStatusInProgress[] = "inProgress";
inline constexpr char kImportStatusSucceeded[] = "succeeded";
inline constexpr char kImportStatusFailed[] = "failed";

// The keys of the data types the page chooses.
inline constexpr char kImportDialogHistory[] = "import_dialog_history";
inline constexpr char kImportDialogBookmarks[] = "import_dialog_bookmarks";
inline constexpr char kImportDialogSavedPasswords[] =
    "import_dialog_saved_passwords";
inline constexpr char kImportDialogSearchEngine[] =
    "import_dialog_search_engine";
inline constexpr char kImportDialogAutofillFormData[] =
    "import_dialog_autofill_form_data";

class ImportDataHandler : public SettingsPageUIHandler,
                          public importer::ImporterProgressObserver {
 public:
  ImportDataHandler();
  ~ImportDataHandler() override;

  // content::WebUIMessageHandler:
  void RegisterMessages() override;

 protected:
  // "importData": the chosen browser's source profile and the item mask of
  // the chosen types it offers go to StartImport(). Wrong arguments and an
  // index the dialog did not list are refused ("Invalid input").
  void HandleImportData(const base::Value::List& args);

  // The browsers the dialog listed, by index.
  const std::vector<importer::SourceProfile>& source_profiles() const {
    return source_profiles_;
  }

  // Imports `imported_items` from `source_profile` into the page's
  // profile; an empty mask does nothing.
  virtual void StartImport(const importer::SourceProfile& source_profile,
                           uint16_t imported_items);

  // importer::ImporterProgressObserver:
  void ImportStarted() override {}
  void ImportItemStarted(importer::ImportItem item) override {}
  void ImportItemEnded(importer::ImportItem item) override;
  void ImportEnded() override;

  void OnJavascriptAllowed() override {}
  void OnJavascriptDisallowed() override {}

 private:
  void HandleInitializeImportDialog(const base::Value::List& args);
  void OnSourceProfilesDetected(base::Value callback_id,
                                std::vector<importer::SourceProfile> profiles);
  void FireStatus(const char* status);

  std::vector<importer::SourceProfile> source_profiles_;
  // The running import's host, which owns itself.
  ExternalProcessImporterHost* importer_host_ = nullptr;
  bool import_did_succeed_ = false;
  base::WeakPtrFactory<ImportDataHandler> weak_ptr_factory_{this};
};

}  // namespace settings

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_IMPORT_DATA_HANDLER_H_
