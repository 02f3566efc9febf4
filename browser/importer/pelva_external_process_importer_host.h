// The importer host of every import the settings page starts. Beyond the
// platform's host it records where the import came from
// ("Pelva.Importer.ImporterSource.2") and imports extensions (item 0x80):
// it reads the source profile's importable extensions, copies their local
// settings into the target profile and installs each from the web store.
//
//   auto* host = new PelvaExternalProcessImporterHost;  // owns itself
//   host->set_observer(handler);
//   host->StartImportSettings(source, profile, items,
//                             base::MakeRefCounted<PelvaProfileWriter>(profile));
//
// A cancelled import ends at once, with no sample and no extension work.
// Threading: the UI thread; file work on the thread pool and the extension
// file task runner, whose replies reach the host only while it exists.

#ifndef BROWSER_IMPORTER_PELVA_EXTERNAL_PROCESS_IMPORTER_HOST_H_
#define BROWSER_IMPORTER_PELVA_EXTERNAL_PROCESS_IMPORTER_HOST_H_

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/memory/weak_ptr.h"
#include "chrome/browser/extensions/webstore_install_with_prompt.h"
#include "chrome/browser/importer/external_process_importer_host.h"
#include "chrome/common/importer/importer_type.h"

class PelvaExternalProcessImporterHost : public ExternalProcessImporterHost {
 public:
  static constexpr char kImporterSourceHistogram[] =
      "Pelva.Importer.ImporterSource.2";

  PelvaExternalProcessImporterHost();

  // The histogram's sample for an import from `type`.
  static int ImporterSourceSample(importer::ImporterType type);

  // ExternalProcessImporterHost:
  void NotifyImportEnded() override;

 private:
  ~PelvaExternalProcessImporterHost() override;

  // ExternalProcessImporterHost:
  void LaunchImportIfReady() override;

  void LaunchExtensionsImport();
  void OnGetChromeExtensionsList(
      std::optional<std::vector<std::string>> extension_ids);
  void InstallImportedExtensions(const std::vector<std::string>& extension_ids,
                                 std::set<std::string> copied_ids);
  // Bound to the target folder, not to the host: a failure after the host
  // is gone still removes what this import copied, and never a store the
  // user had before.
  static void OnExtensionInstalled(base::FilePath target_profile_folder,
                                   std::string extension_id,
                                   bool settings_copied,
                                   bool success,
                                   const std::string& error,
                                   extensions::webstore_install::Result result);

  base::WeakPtrFactory<PelvaExternalProcessImporterHost> pelva_weak_factory_{
      this};
};

#endif  // BROWSER_IMPORTER_PELVA_EXTERNAL_PROCESS_IMPORTER_HOST_H_
