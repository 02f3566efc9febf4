/*
 * Runs one import from launch to end and adds the extension work the platform's host lacks. The
 * client does the main import and reports back through NotifyImportEnded, which records the source
 * and, if extensions were asked for, starts a chain of tasks: the ids are read on the thread pool,
 * filtered on the UI thread, their settings copied on the extension file task runner, and the
 * installs begun back on the UI thread. Replies are bound to a weak pointer, so the chain stops
 * quietly once the host is gone. Otherwise each branch closes with EndImport.
 */
#include "browser/importer/pelva_external_process_importer_host.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/metrics/histogram.h"
#include "base/task/thread_pool.h"
#include "browser/importer/chromium_family_profiles.h"
#include "browser/importer/extension_settings_import.h"
#include "browser/importer/pelva_external_process_importer_client.h"
#include "browser/importer/pelva_in_process_importer_bridge.h"
#include "chrome/browser/profiles/profile.h"
#include "extensions/browser/extension_file_task_runner.h"

namespace {

// One above the largest sample, 7. With minimum 1 and 9 buckets, the samples 0 to 7 have a bucket
// each and anything from 8 up falls into the last, so a new sample of 8 needs a higher maximum.
constexpr int kImporterSourceMaximum = 8;

void RecordImporterSource(int sample) {
  // Created on first use and kept for the life of the process.
  static base::HistogramBase* const histogram =
      base::LinearHistogram::FactoryGet(
          PelvaExternalProcessImporterHost::kImporterSourceHistogram, 1,
          kImporterSourceMaximum, kImporterSourceMaximum + 1,
          base::HistogramBase::kUmaTargetedHistogramFlag);
  histogram->Add(sample);
}

}  // namespace

PelvaExternalProcessImporterHost::PelvaExternalProcessImporterHost() = default;

PelvaExternalProcessImporterHost::~PelvaExternalProcessImporterHost() = default;

// static
int PelvaExternalProcessImporterHost::ImporterSourceSample(
    importer::ImporterType type) {
  // The samples are codes of their own, not the type numbers. Vivaldi, Yandex and Whale share 7,
  // and a type not listed counts as 0.
  switch (type) {
    case importer::TYPE_CHROME:
      return 2;
    case importer::TYPE_FIREFOX:
      return 3;
    case importer::TYPE_SAFARI:
      return 6;
    case importer::TYPE_BOOKMARKS_FILE:
      return 1;
    case importer::TYPE_EDGE_CHROMIUM:
      return 4;
    case importer::TYPE_VIVALDI:
      return 7;
    case importer::TYPE_OPERA:
      return 5;
    case importer::TYPE_YANDEX:
      return 7;
    case importer::TYPE_WHALE:
      return 7;
    default:
      return 0;
  }
}

void PelvaExternalProcessImporterHost::LaunchImportIfReady() {
  if (cancelled_) {
    return;
  }
  auto bridge = base::MakeRefCounted<PelvaInProcessImporterBridge>(
      writer_.get(), weak_ptr_factory_.GetWeakPtr());
  // Stored before Start, so that client_ is already set for whatever runs during that call.
  client_ = base::MakeRefCounted<PelvaExternalProcessImporterClient>(
      weak_ptr_factory_.GetWeakPtr(), source_profile_, items_, bridge.get());
  client_->Start();
}

void PelvaExternalProcessImporterHost::NotifyImportEnded() {
  if (cancelled_) {
    EndImport();
    return;
  }
  // Recorded ahead of the extension work, so the import counts once however that work turns out.
  RecordImporterSource(ImporterSourceSample(source_profile_.importer_type));
  // The client is finishing its own clean-up; a cancel during the extension
  // import must not cancel it a second time.
  client_ = nullptr;
  if (items_ & importer::EXTENSIONS) {
    LaunchExtensionsImport();
    return;
  }
  EndImport();
}

void PelvaExternalProcessImporterHost::LaunchExtensionsImport() {
  // Reading the source profile may block, which the UI thread must not do.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock(), base::TaskPriority::USER_VISIBLE},
      base::BindOnce(&ReadImportableExtensionIds, source_profile_.source_path),
      base::BindOnce(
          &PelvaExternalProcessImporterHost::OnGetChromeExtensionsList,
          pelva_weak_factory_.GetWeakPtr()));
}

void PelvaExternalProcessImporterHost::OnGetChromeExtensionsList(
    std::optional<std::vector<std::string>> extension_ids) {
  if (extension_ids) {
    // The ids come from the source profile and go on to name settings folders and web store items,
    // so malformed ones are dropped first.
    std::erase_if(*extension_ids, [](const std::string& id) {
      return !IsWellFormedExtensionId(id);
    });
  }
  if (!extension_ids || extension_ids->empty()) {
    EndImport();
    return;
  }
  // Copied in a statement of its own: the list itself is moved into the copy task below, while the
  // reply still needs the ids, including those whose settings were not copied.
  std::vector<std::string> ids = *extension_ids;
  extensions::GetExtensionFileTaskRunner()->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(&CopyExtensionSettings, source_profile_.source_path,
                     profile_->GetPath(), std::move(*extension_ids)),
      base::BindOnce(
          &PelvaExternalProcessImporterHost::InstallImportedExtensions,
          pelva_weak_factory_.GetWeakPtr(), std::move(ids)));
}

void PelvaExternalProcessImporterHost::InstallImportedExtensions(
    const std::vector<std::string>& extension_ids,
    std::set<std::string> copied_ids) {
  // The callback carries the path, the id and whether this import copied that id's settings, all
  // by value, so it can run after the host has ended.
  for (const std::string& id : extension_ids) {
    auto installer =
        base::MakeRefCounted<extensions::WebstoreInstallWithPrompt>(
            id, profile_, gfx::NativeWindow(),
            base::BindOnce(&PelvaExternalProcessImporterHost::OnExtensionInstalled,
                           profile_->GetPath(), id, copied_ids.count(id) > 0));
    installer->BeginInstall();
  }
  // Reported once for the whole list, when the installs have begun and not when they have
  // finished. It must come before EndImport, after which nothing here touches the host.
  if (!extension_ids.empty() && observer_) {
    observer_->ImportItemEnded(importer::EXTENSIONS);
  }
  EndImport();
}

// static
void PelvaExternalProcessImporterHost::OnExtensionInstalled(
    base::FilePath target_profile_folder,
    std::string extension_id,
    bool settings_copied,
    bool success,
    const std::string& error,
    extensions::webstore_install::Result result) {
  if (success) {
    return;
  }
  VLOG(1) << "Extension " << extension_id << " import failed";
  // False when the copy left this id out, for instance because the target already had a store;
  // what lies there is not this import's to remove.
  if (!settings_copied) {
    return;
  }
  // Runs on the same task runner as the copy, so that work on these stores stays in sequence and
  // off the UI thread.
  extensions::GetExtensionFileTaskRunner()->PostTask(
      FROM_HERE, base::BindOnce(&DeleteExtensionSettings,
                                std::move(target_profile_folder),
                                std::move(extension_id)));
}
