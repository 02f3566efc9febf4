// The profile-import service of the import utility: one import from a
// Chromium-family browser per connection. It marks the process with the
// source browser's import switch (which picks the keychain item the reader
// decrypts with), runs the reader on "import_thread" and lets it report
// through the bridge back to the browser.
//
//   PelvaProfileImportImpl service(std::move(pending_receiver));
//   // The browser sends StartImport, then AcknowledgeItemEnded per item.
//
// Threading: the utility process's main thread; the reader runs on the
// import thread, which cleanup joins.

#ifndef UTILITY_IMPORTER_PELVA_PROFILE_IMPORT_IMPL_H_
#define UTILITY_IMPORTER_PELVA_PROFILE_IMPORT_IMPL_H_

#include <stdint.h>

#include <memory>
#include <string>

#include "base/containers/flat_map.h"
#include "base/memory/scoped_refptr.h"
#include "base/threading/thread.h"
#include "chrome/common/importer/importer_data_types.h"
#include "chrome/utility/importer/importer.h"
#include "common/importer/pelva_profile_import.mojom.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "utility/importer/pelva_external_process_importer_bridge.h"

class PelvaProfileImportImpl : public pelva::mojom::ProfileImport {
 public:
  explicit PelvaProfileImportImpl(
      mojo::PendingReceiver<pelva::mojom::ProfileImport> receiver);
  PelvaProfileImportImpl(const PelvaProfileImportImpl&) = delete;
  PelvaProfileImportImpl& operator=(const PelvaProfileImportImpl&) = delete;
  // Cancels a running reader and joins its thread.
  ~PelvaProfileImportImpl() override;

  // The switch that marks the process for `profile`'s browser, or null.
  // The name rules come before the type rules, so "Chrome…" wins over any
  // type; the platform's names of Chrome profiles begin "Google Chrome" and
  // so get none.
  static const char* ImportSwitchFor(const importer::SourceProfile& profile);

  // pelva::mojom::ProfileImport:
  void StartImport(
      const importer::SourceProfile& source_profile,
      uint16_t items,
      const base::flat_map<uint32_t, std::string>& localized_strings,
      mojo::PendingRemote<chrome::mojom::ProfileImportObserver> observer,
      mojo::PendingRemote<pelva::mojom::ProfileImportObserver> pelva_observer)
      override;
  void StopImport() override;
  void AcknowledgeItemEnded(importer::ImportItem item) override;

  // For tests: the thread of the import, null before a start and after the
  // cleanup, and the items still to be acknowledged.
  base::Thread* import_thread_for_testing() { return import_thread_.get(); }
  uint16_t items_to_import_for_testing() const { return items_to_import_; }
  Importer* importer_for_testing() { return importer_.get(); }
  ExternalProcessImporterBridge* bridge_for_testing() { return bridge_.get(); }

 private:
  void ImporterCleanup();

  mojo::Receiver<pelva::mojom::ProfileImport> receiver_;
  std::unique_ptr<base::Thread> import_thread_;
  scoped_refptr<PelvaExternalProcessImporterBridge> bridge_;
  // The items the reader has yet to end; the cleanup runs when none are
  // left.
  uint16_t items_to_import_ = 0;
  scoped_refptr<Importer> importer_;
};

#endif  // UTILITY_IMPORTER_PELVA_PROFILE_IMPORT_IMPL_H_
