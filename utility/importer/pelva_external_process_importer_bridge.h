// The import utility's bridge of the system: the platform's bridge (progress
// and data to chrome.mojom.ProfileImportObserver), plus payment cards to
// pelva.mojom.ProfileImportObserver.
//
//   auto bridge = base::MakeRefCounted<PelvaExternalProcessImporterBridge>(
//       strings, std::move(observer), std::move(pelva_observer));
//   importer->StartImport(profile, items, bridge.get());
//
// Threading: called on the import thread; both remotes are thread-safe.

#ifndef UTILITY_IMPORTER_PELVA_EXTERNAL_PROCESS_IMPORTER_BRIDGE_H_
#define UTILITY_IMPORTER_PELVA_EXTERNAL_PROCESS_IMPORTER_BRIDGE_H_

#include <stdint.h>

#include <string>

#include "base/containers/flat_map.h"
#include "chrome/utility/importer/external_process_importer_bridge.h"
#include "common/importer/pelva_importer_bridge.h"
#include "common/importer/pelva_profile_import.mojom.h"
#include "mojo/public/cpp/bindings/shared_remote.h"

class PelvaExternalProcessImporterBridge : public ExternalProcessImporterBridge,
                                           public PelvaImporterBridge {
 public:
  PelvaExternalProcessImporterBridge(
      base::flat_map<uint32_t, std::string> localized_strings,
      mojo::SharedRemote<chrome::mojom::ProfileImportObserver> observer,
      mojo::SharedRemote<pelva::mojom::ProfileImportObserver> pelva_observer);

  // PelvaImporterBridge: sends OnCreditCardReady with the five arguments.
  void ImportCreditCard(const std::u16string& name_on_card,
                        const std::u16string& expiration_month,
                        const std::u16string& expiration_year,
                        const std::u16string& decrypted_card_number,
                        const std::string& origin) override;

 private:
  ~PelvaExternalProcessImporterBridge() override;

  mojo::SharedRemote<pelva::mojom::ProfileImportObserver> pelva_observer_;
};

#endif  // UTILITY_IMPORTER_PELVA_EXTERNAL_PROCESS_IMPORTER_BRIDGE_H_
