// Runs one import for the page that started it: once the target profile's
// models are ready it starts an importer client, passes the client's
// progress to the progress observer, and destroys itself when the import
// has ended (NotifyImportEnded).
//
//   auto* host = new ExternalProcessImporterHost;  // owns itself
//   host->set_observer(observer);
//   host->StartImportSettings(source, profile, items, writer);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_IMPORTER_EXTERNAL_PROCESS_IMPORTER_HOST_H_
#define STANDIN_CHROME_BROWSER_IMPORTER_EXTERNAL_PROCESS_IMPORTER_HOST_H_

#include <stdint.h>

#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "chrome/browser/importer/importer_progress_observer.h"
#include "chrome/browser/importer/profile_writer.h"
#include "chrome/common/importer/importer_data_types.h"

class ExternalProcessImporterClient;
class Profile;

class ExternalProcessImporterHost {
 public:
  ExternalProcessImporterHost();
  ExternalProcessImporterHost(const ExternalProcessImporterHost&) = delete;
  ExternalProcessImporterHost& operator=(const ExternalProcessImporterHost&) =
      delete;

  // `observer` outlives the host, or is reset to null first.
  void set_observer(importer::ImporterProgressObserver* observer) {
    observer_ = observer;
  }

  // Launches as soon as the target's models are loaded; the in-memory models
  // here always are, so the launch is the next task.
  void StartImportSettings(const importer::SourceProfile& source_profile,
                           Profile* target_profile,
                           uint16_t items,
                           scoped_refptr<ProfileWriter> writer);

  // Stops the import: the client is cancelled and the import ends.
  virtual void Cancel();

  void NotifyImportStarted();
  void NotifyImportItemStarted(importer::ImportItem item);
  void NotifyImportItemEnded(importer::ImportItem item);
  // The import is over: ImportEnded to the observer, and the host is gone.
  virtual void NotifyImportEnded();

 protected:
  virtual ~ExternalProcessImporterHost();

  // Creates the bridge and the client and starts the client.
  virtual void LaunchImportIfReady();
  // The end itself, for overrides of NotifyImportEnded.
  void EndImport();

  Profile* profile_ = nullptr;
  scoped_refptr<ProfileWriter> writer_;
  scoped_refptr<ExternalProcessImporterClient> client_;
  importer::SourceProfile source_profile_;
  uint16_t items_ = 0;
  bool cancelled_ = false;
  importer::ImporterProgressObserver* observer_ = nullptr;

 private:
  void OnModelsLoaded();

 protected:
  base::WeakPtrFactory<ExternalProcessImporterHost> weak_ptr_factory_{this};
};

#endif  // STANDIN_CHROME_BROWSER_IMPORTER_EXTERNAL_PROCESS_IMPORTER_HOST_H_
