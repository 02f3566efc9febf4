// The one import operation the platform's bridges lack: a payment card.
// Both the utility's bridge (which sends it to the browser) and the
// browser's in-process bridge (which stores it) carry it, so an importer
// reaches it through this interface whichever bridge it holds.
//
// Card numbers are secrets: no implementation logs any argument.
// Threading: as the bridge that implements it.

#ifndef COMMON_IMPORTER_PELVA_IMPORTER_BRIDGE_H_
#define COMMON_IMPORTER_PELVA_IMPORTER_BRIDGE_H_

#include <string>

class PelvaImporterBridge {
 public:
  virtual void ImportCreditCard(const std::u16string& name_on_card,
                                const std::u16string& expiration_month,
                                const std::u16string& expiration_year,
                                const std::u16string& decrypted_card_number,
                                const std::string& origin) = 0;

 protected:
  virtual ~PelvaImporterBridge() = default;
};

#endif  // COMMON_IMPORTER_PELVA_IMPORTER_BRIDGE_H_
