// The importer client of the system: imports from the Chromium-family
// browsers (types 1 and 10 to 14) run in the system's profile-import
// service, "pelva.mojom.ProfileImport", which also sends payment cards;
// every other type runs as the platform's client runs it.
//
//   auto client = base::MakeRefCounted<PelvaExternalProcessImporterClient>(
//       host->GetWeakPtr(), source_profile, items, bridge.get());
//   client->Start();
//
// What the utility sends is untrusted: the bindings validate every message
// before it reaches here, and card fields are never logged.
// Threading: the UI thread; reference counted there.

#ifndef BROWSER_IMPORTER_PELVA_EXTERNAL_PROCESS_IMPORTER_CLIENT_H_
#define BROWSER_IMPORTER_PELVA_EXTERNAL_PROCESS_IMPORTER_CLIENT_H_

#include <stdint.h>

#include <string>

#include "browser/importer/pelva_in_process_importer_bridge.h"
#include "chrome/browser/importer/external_process_importer_client.h"
#include "common/importer/pelva_profile_import.mojom.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"

class PelvaExternalProcessImporterClient
    : public ExternalProcessImporterClient,
      public pelva::mojom::ProfileImportObserver {
 public:
  // The importer types of the system's service, as bits over the type
  // number.
  static constexpr uint32_t kPelvaImporterTypes = 0x7C02;
  static bool IsPelvaImporterType(importer::ImporterType type);

  PelvaExternalProcessImporterClient(
      base::WeakPtr<ExternalProcessImporterHost> importer_host,
      const importer::SourceProfile& source_profile,
      uint16_t items,
      PelvaInProcessImporterBridge* bridge);

  // chrome::mojom::ProfileImportObserver:
  void OnImportItemFinished(importer::ImportItem item) override;
  // ExternalProcessImporterClient:
  void Start() override;
  void Cancel() override;

  // pelva::mojom::ProfileImportObserver:
  void OnCreditCardReady(const std::u16string& card_holder_name,
                         const std::u16string& expiry_month,
                         const std::u16string& expiry_year,
                         const std::u16string& card_number,
                         const std::string& origin) override;

 private:
  ~PelvaExternalProcessImporterClient() override;

  // ExternalProcessImporterClient:
  void CloseMojoHandles() override;

  bool uses_pelva_service() const {
    return IsPelvaImporterType(source_profile_.importer_type);
  }

  PelvaInProcessImporterBridge* const pelva_bridge_;  // Owned by the base.
  mojo::Remote<pelva::mojom::ProfileImport> pelva_profile_import_;
  mojo::Receiver<pelva::mojom::ProfileImportObserver> pelva_receiver_{this};
};

#endif  // BROWSER_IMPORTER_PELVA_EXTERNAL_PROCESS_IMPORTER_CLIENT_H_
