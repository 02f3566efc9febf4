/*
 * Passes a payment card from the reader to a second observer pipe, fields unchanged, while the
 * inherited calls keep using the first observer, which goes to the base class.
 */
#include "utility/importer/pelva_external_process_importer_bridge.h"

#include <utility>

PelvaExternalProcessImporterBridge::PelvaExternalProcessImporterBridge(
    base::flat_map<uint32_t, std::string> localized_strings,
    mojo::SharedRemote<chrome::mojom::ProfileImportObserver> observer,
    mojo::SharedRemote<pelva::mojom::ProfileImportObserver> pelva_observer)
    : ExternalProcessImporterBridge(std::move(localized_strings),
                                    std::move(observer)),
      pelva_observer_(std::move(pelva_observer)) {}

// The service and the posted import task each hold a reference, so the last one can go on either
// thread.
PelvaExternalProcessImporterBridge::~PelvaExternalProcessImporterBridge() =
    default;

void PelvaExternalProcessImporterBridge::ImportCreditCard(
    const std::u16string& name_on_card,
    const std::u16string& expiration_month,
    const std::u16string& expiration_year,
    const std::u16string& decrypted_card_number,
    const std::string& origin) {
  pelva_observer_->OnCreditCardReady(name_on_card, expiration_month,
                                     expiration_year, decrypted_card_number,
                                     origin);
}
