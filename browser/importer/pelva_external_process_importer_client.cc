/*
 * Runs a profile import through a separate service process and passes its results to a bridge.
 * Start(), Cancel(), CloseMojoHandles() and OnImportItemFinished() first ask uses_pelva_service()
 * and hand over to the base class when it says no. Otherwise Start() takes a reference on the
 * client, launches the service and binds the pipes, and Cancel() closes them and drops the
 * reference. Results that arrive after cancellation are ignored.
 */
#include "browser/importer/pelva_external_process_importer_client.h"

#include <utility>

#include "base/functional/bind.h"
#include "content/public/browser/service_process_host.h"

// static
bool PelvaExternalProcessImporterClient::IsPelvaImporterType(
    importer::ImporterType type) {
  // The mask has one bit per importer type: type 3 shifts it right by three and tests the lowest
  // bit. The range check comes first because shifting by a negative count is undefined.
  return type >= 0 && type < 32 && ((kPelvaImporterTypes >> type) & 1);
}

PelvaExternalProcessImporterClient::PelvaExternalProcessImporterClient(
    base::WeakPtr<ExternalProcessImporterHost> importer_host,
    const importer::SourceProfile& source_profile,
    uint16_t items,
    PelvaInProcessImporterBridge* bridge)
    : ExternalProcessImporterClient(std::move(importer_host),
                                    source_profile,
                                    items,
                                    bridge),
      pelva_bridge_(bridge) {}

PelvaExternalProcessImporterClient::~PelvaExternalProcessImporterClient() =
    default;

void PelvaExternalProcessImporterClient::Start() {
  if (!uses_pelva_service()) {
    ExternalProcessImporterClient::Start();
    return;
  }
  AddRef();  // Released in Cleanup() or Cancel().
  content::ServiceProcessHost::Launch(
      pelva_profile_import_.BindNewPipeAndPassReceiver(),
      content::ServiceProcessHost::Options().WithDisplayName(
          u"Profile Importer"));
  // The remote lives in this client, so the handler cannot outlive it.
  pelva_profile_import_.set_disconnect_handler(
      base::BindOnce(&PelvaExternalProcessImporterClient::OnProcessCrashed,
                     base::Unretained(this)));
  pelva_profile_import_->StartImport(
      source_profile_, items_, {}, receiver_.BindNewPipeAndPassRemote(),
      pelva_receiver_.BindNewPipeAndPassRemote());
}

void PelvaExternalProcessImporterClient::Cancel() {
  if (!uses_pelva_service()) {
    ExternalProcessImporterClient::Cancel();
    return;
  }
  // A second call must end here, or Release() would drop a reference that Start() did not take.
  if (cancelled_) {
    return;
  }
  cancelled_ = true;
  // StopImport() has to be sent before the handles close, since a reset remote cannot be called.
  if (pelva_profile_import_.is_bound()) {
    pelva_profile_import_->StopImport();
  }
  CloseMojoHandles();
  Release();  // May destroy this.
}

void PelvaExternalProcessImporterClient::CloseMojoHandles() {
  if (!uses_pelva_service()) {
    ExternalProcessImporterClient::CloseMojoHandles();
    return;
  }
  pelva_profile_import_.reset();
  pelva_receiver_.reset();
  receiver_.reset();
}

void PelvaExternalProcessImporterClient::OnImportItemFinished(
    importer::ImportItem item) {
  if (!uses_pelva_service()) {
    ExternalProcessImporterClient::OnImportItemFinished(item);
    return;
  }
  if (cancelled_) {
    return;
  }
  bridge_->NotifyItemEnded(item);
  pelva_profile_import_->AcknowledgeItemEnded(item);
}

void PelvaExternalProcessImporterClient::OnCreditCardReady(
    const std::u16string& card_holder_name,
    const std::u16string& expiry_month,
    const std::u16string& expiry_year,
    const std::u16string& card_number,
    const std::string& origin) {
  if (cancelled_) {
    return;
  }
  pelva_bridge_->ImportCreditCard(card_holder_name, expiry_month, expiry_year,
                                  card_number, origin);
}
