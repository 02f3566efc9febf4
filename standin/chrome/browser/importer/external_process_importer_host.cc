/*
 * Carries one import from request to end, then deletes itself. StartImportSettings stores the
 * request and posts a task that builds the bridge and the client and starts the client. A normal
 * end and a cancel both go through NotifyImportEnded, so callers must not touch the host
 * afterwards.
 */
#include "chrome/browser/importer/external_process_importer_host.h"

#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"
#include "chrome/browser/importer/external_process_importer_client.h"
#include "chrome/browser/importer/in_process_importer_bridge.h"

ExternalProcessImporterHost::ExternalProcessImporterHost() = default;

ExternalProcessImporterHost::~ExternalProcessImporterHost() = default;

void ExternalProcessImporterHost::StartImportSettings(
    const importer::SourceProfile& source_profile,
    Profile* target_profile,
    uint16_t items,
    scoped_refptr<ProfileWriter> writer) {
  profile_ = target_profile;
  writer_ = std::move(writer);
  source_profile_ = source_profile;
  items_ = items;
  // The weak pointer turns the task into a no-op if Cancel has already destroyed the host.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&ExternalProcessImporterHost::OnModelsLoaded,
                                weak_ptr_factory_.GetWeakPtr()));
}

void ExternalProcessImporterHost::OnModelsLoaded() {
  LaunchImportIfReady();
}

void ExternalProcessImporterHost::LaunchImportIfReady() {
  // NotifyImportEnded is virtual: if an override puts off the end, the host outlives Cancel and
  // this task still runs.
  if (cancelled_) {
    return;
  }
  auto bridge = base::MakeRefCounted<InProcessImporterBridge>(
      writer_.get(), weak_ptr_factory_.GetWeakPtr());
  client_ = base::MakeRefCounted<ExternalProcessImporterClient>(
      weak_ptr_factory_.GetWeakPtr(), source_profile_, items_, bridge.get());
  client_->Start();
}

void ExternalProcessImporterHost::Cancel() {
  cancelled_ = true;
  if (client_) {
    // Comes before the end so that the client closes its connections and releases its own
    // reference while the host still exists.
    client_->Cancel();
  }
  NotifyImportEnded();  // May destroy this.
}

void ExternalProcessImporterHost::NotifyImportStarted() {
  if (observer_) {
    observer_->ImportStarted();
  }
}

void ExternalProcessImporterHost::NotifyImportItemStarted(
    importer::ImportItem item) {
  if (observer_) {
    observer_->ImportItemStarted(item);
  }
}

void ExternalProcessImporterHost::NotifyImportItemEnded(
    importer::ImportItem item) {
  if (observer_) {
    observer_->ImportItemEnded(item);
  }
}

void ExternalProcessImporterHost::NotifyImportEnded() {
  EndImport();
}

void ExternalProcessImporterHost::EndImport() {
  if (observer_) {
    observer_->ImportEnded();
  }
  // Destruction also invalidates the weak pointers held by the client and the bridge, so their
  // later calls find no host.
  delete this;
}
