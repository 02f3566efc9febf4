/*
 * Lists the browsers that data can be imported from and runs an import from the one the page
 * picks. The dialog's request starts a search on the thread pool, whose result is kept in
 * source_profiles_ and sent to the page with an index for each entry. The import request sends
 * such an index back, so it is refused until a search has filled the list. StartImport hands the
 * work to a host that reports back through the observer methods, and these decide the final
 * status.
 */
#include "chrome/browser/ui/webui/settings/import_data_handler.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/thread_pool.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/importer/external_process_importer_host.h"
#include "chrome/browser/importer/importer_list.h"
#include "chrome/browser/importer/profile_writer.h"
#include "chrome/browser/profiles/profile.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"

namespace settings {

namespace {

constexpr char kInvalidInput[] = "Invalid input";

// Maps the page's keys to importer item bits. A new data type needs a row here and a flag in
// OnSourceProfilesDetected, or the page can't both offer and request it.
constexpr struct {
  const char* key;
  importer::ImportItem item;
} kChoices[] = {
    {kImportDialogHistory, importer::HISTORY},
    {kImportDialogBookmarks, importer::FAVORITES},
    {kImportDialogSavedPasswords, importer::PASSWORDS},
    {kImportDialogSearchEngine, importer::SEARCH_ENGINES},
    {kImportDialogAutofillFormData, importer::AUTOFILL_FORM_DATA},
};

}  // namespace

ImportDataHandler::ImportDataHandler() = default;

ImportDataHandler::~ImportDataHandler() {
  // The host owns itself and can outlive this handler, so it must stop pointing here before the
  // handler goes.
  if (importer_host_) {
    importer_host_->set_observer(nullptr);
  }
}

void ImportDataHandler::RegisterMessages() {
  web_ui()->RegisterMessageCallback(
      kInitializeImportDialogMessage,
      base::BindRepeating(&ImportDataHandler::HandleInitializeImportDialog,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kImportDataMessage,
      base::BindRepeating(&ImportDataHandler::HandleImportData,
                          base::Unretained(this)));
}

void ImportDataHandler::HandleInitializeImportDialog(
    const base::Value::List& args) {
  if (args.size() != 1 || !args[0].is_string()) {
    LOG(ERROR) << kInvalidInput;
    return;
  }
  AllowJavascript();
  const std::string locale =
      g_browser_process ? g_browser_process->GetApplicationLocale() : "";
  // The search may block on disk access, hence the pool. The reply is bound to a weak pointer and
  // is dropped if the handler is gone by then; the callback id is cloned because the reply runs
  // after `args` has ended.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(&DetectSourceProfilesWorker, locale,
                     /*include_interactive_profiles=*/false),
      base::BindOnce(&ImportDataHandler::OnSourceProfilesDetected,
                     weak_ptr_factory_.GetWeakPtr(), args[0].Clone()));
}

void ImportDataHandler::OnSourceProfilesDetected(
    base::Value callback_id,
    std::vector<importer::SourceProfile> profiles) {
  // Stored before the answer is built, because each "index" below is a position in this vector. A
  // later search replaces the list, and indexes then refer to the new one.
  source_profiles_ = std::move(profiles);
  base::Value::List browsers;
  for (size_t i = 0; i < source_profiles_.size(); ++i) {
    const importer::SourceProfile& source = source_profiles_[i];
    // A bit mask: a source supporting HISTORY and PASSWORDS gives true for "history" and
    // "passwords" and false for the other three.
    const uint16_t services = source.services_supported;
    browsers.Append(
        base::Value::Dict()
            .Set("name", base::UTF16ToUTF8(source.importer_name))
            .Set("index", static_cast<int>(i))
            .Set("profileName", source.profile)
            .Set("history", (services & importer::HISTORY) != 0)
            .Set("favorites", (services & importer::FAVORITES) != 0)
            .Set("passwords", (services & importer::PASSWORDS) != 0)
            .Set("search", (services & importer::SEARCH_ENGINES) != 0)
            .Set("autofillFormData",
                 (services & importer::AUTOFILL_FORM_DATA) != 0));
  }
  // The page may have gone away or reloaded during the search; resolving a callback then is not
  // allowed.
  if (IsJavascriptAllowed()) {
    ResolveJavascriptCallback(callback_id, base::Value(std::move(browsers)));
  }
}

void ImportDataHandler::HandleImportData(const base::Value::List& args) {
  if (args.size() != 2 || !args[0].is_int() || !args[1].is_dict()) {
    LOG(ERROR) << kInvalidInput;
    return;
  }
  const int index = args[0].GetInt();
  // The sign is tested first, since a negative index cast to size_t would become a huge number.
  // With an empty list even index 0 is refused.
  if (index < 0 || static_cast<size_t>(index) >= source_profiles_.size()) {
    LOG(ERROR) << kInvalidInput;
    return;
  }
  // Must come before StartImport, whose status events are dropped while JavaScript is not allowed.
  AllowJavascript();
  const importer::SourceProfile& source = source_profiles_[index];
  const base::Value::Dict& types = args[1].GetDict();
  uint16_t items = 0;
  for (const auto& choice : kChoices) {
    // A key that is absent or not a bool counts as not chosen. With history and bookmarks true the
    // mask is HISTORY | FAVORITES; if the source supports HISTORY alone, only that bit reaches
    // StartImport.
    if (types.FindBool(choice.key).value_or(false)) {
      items |= choice.item;
    }
  }
  // Only what the browser offers.
  StartImport(source, items & source.services_supported);
}

void ImportDataHandler::StartImport(
    const importer::SourceProfile& source_profile,
    uint16_t imported_items) {
  // Leaves before any state changes, so a running import keeps its observer and the page gets no
  // status event.
  if (!imported_items) {
    return;
  }
  // Detaches from an import still under way, so that its end can't be taken for the end of the new
  // one.
  if (importer_host_) {
    importer_host_->set_observer(nullptr);
  }
  // Cleared for each import; otherwise an earlier success would make a failed one report
  // "succeeded".
  import_did_succeed_ = false;
  Profile* profile = Profile::FromBrowserContext(
      web_ui()->GetWebContents()->GetBrowserContext());
  importer_host_ = new ExternalProcessImporterHost;
  importer_host_->set_observer(this);
  importer_host_->StartImportSettings(source_profile, profile, imported_items,
                                      base::MakeRefCounted<ProfileWriter>(profile));
  FireStatus(kImportStatusInProgress);
}

void ImportDataHandler::ImportItemEnded(importer::ImportItem item) {
  // One finished item is enough for the whole import to count as succeeded.
  import_did_succeed_ = true;
}

void ImportDataHandler::ImportEnded() {
  if (importer_host_) {
    // The pointer is dropped without a delete because the host owns itself; keeping it would leave
    // the destructor and the next StartImport with a dangling pointer.
    importer_host_->set_observer(nullptr);
    importer_host_ = nullptr;
  }
  FireStatus(import_did_succeed_ ? kImportStatusSucceeded
                                 : kImportStatusFailed);
}

void ImportDataHandler::FireStatus(const char* status) {
  if (IsJavascriptAllowed()) {
    FireWebUIListener(kImportDataStatusChangedEvent, base::Value(status));
  }
}

}  // namespace settings
