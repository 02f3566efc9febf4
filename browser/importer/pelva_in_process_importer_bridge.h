// The browser's bridge of an import, with payment cards: ImportCreditCard
// stores the card in the target profile through PelvaProfileWriter.
//
// Threading: the UI thread.

#ifndef BROWSER_IMPORTER_PELVA_IN_PROCESS_IMPORTER_BRIDGE_H_
#define BROWSER_IMPORTER_PELVA_IN_PROCESS_IMPORTER_BRIDGE_H_

#include <string>

#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "browser/importer/pelva_profile_writer.h"
#include "chrome/browser/importer/in_process_importer_bridge.h"
#include "common/importer/pelva_importer_bridge.h"

class PelvaInProcessImporterBridge : public InProcessImporterBridge,
                                     public PelvaImporterBridge {
 public:
  // Cards go to `writer`'s profile.
  PelvaInProcessImporterBridge(ProfileWriter* writer,
                               base::WeakPtr<ExternalProcessImporterHost> host);

  // PelvaImporterBridge:
  void ImportCreditCard(const std::u16string& name_on_card,
                        const std::u16string& expiration_month,
                        const std::u16string& expiration_year,
                        const std::u16string& decrypted_card_number,
                        const std::string& origin) override;

 private:
  ~PelvaInProcessImporterBridge() override;

  const scoped_refptr<PelvaProfileWriter> card_writer_;
};

#endif  // BROWSER_IMPORTER_PELVA_IN_PROCESS_IMPORTER_BRIDGE_H_
