/*
 * Passes imported payment cards on to a PelvaProfileWriter that the bridge creates for the same
 * profile as the base class's writer.
 */
#include "browser/importer/pelva_in_process_importer_bridge.h"

#include <utility>

// `writer` is dereferenced here to get its profile, so it must not be null. The reference held in
// `card_writer_` lasts as long as the bridge.
PelvaInProcessImporterBridge::PelvaInProcessImporterBridge(
    ProfileWriter* writer,
    base::WeakPtr<ExternalProcessImporterHost> host)
    : InProcessImporterBridge(writer, std::move(host)),
      card_writer_(base::MakeRefCounted<PelvaProfileWriter>(writer->profile())) {}

PelvaInProcessImporterBridge::~PelvaInProcessImporterBridge() = default;

void PelvaInProcessImporterBridge::ImportCreditCard(
    const std::u16string& name_on_card,
    const std::u16string& expiration_month,
    const std::u16string& expiration_year,
    const std::u16string& decrypted_card_number,
    const std::string& origin) {
  card_writer_->AddImportedCreditCard(name_on_card, expiration_month,
                                      expiration_year, decrypted_card_number,
                                      origin);
}
