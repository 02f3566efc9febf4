/*
 * Runs a browser import on a thread of its own and ends it again. StartImport picks the reader,
 * starts the thread and posts the read with a bridge that carries results to the two observers.
 * Reader, bridge and thread then stay until the acknowledgements empty the item mask, StopImport
 * arrives or the service is destroyed; these three ways share one cleanup. A start that cannot get
 * going reports its failure straight to the first observer, without a bridge.
 */
#include "utility/importer/pelva_profile_import_impl.h"

#include <string_view>
#include <utility>

#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "browser/importer/import_switches.h"
#include "chrome/common/importer/importer_type.h"
#include "content/public/utility/utility_thread.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/bindings/shared_remote.h"
#include "utility/importer/chromium_profile_importer.h"

namespace {

constexpr char kImporterCouldNotBeCreated[] = "Importer could not be created.";

scoped_refptr<Importer> CreateImporterByType(importer::ImporterType type) {
  switch (type) {
    case importer::TYPE_CHROME:
    case importer::TYPE_EDGE_CHROMIUM:
    case importer::TYPE_VIVALDI:
    case importer::TYPE_OPERA:
    case importer::TYPE_YANDEX:
    case importer::TYPE_WHALE:
      return base::MakeRefCounted<ChromiumProfileImporter>();
    default:
      return nullptr;
  }
}

}  // namespace

PelvaProfileImportImpl::PelvaProfileImportImpl(
    mojo::PendingReceiver<pelva::mojom::ProfileImport> receiver)
    : receiver_(this, std::move(receiver)) {}

// Without this call the thread member would still be joined on destruction, but the reader would
// not be cancelled first.
PelvaProfileImportImpl::~PelvaProfileImportImpl() {
  ImporterCleanup();
}

// static
const char* PelvaProfileImportImpl::ImportSwitchFor(
    const importer::SourceProfile& profile) {
  const std::u16string_view name = profile.importer_name;
  if (name.starts_with(u"Chrome")) {
    return switches::kImportChrome;
  }
  // Tested before the "Chromium" name, so "Chromium Edge" of this type gets the Edge switch.
  if (profile.importer_type == importer::TYPE_EDGE_CHROMIUM) {
    return switches::kImportEdge;
  }
  if (name.starts_with(u"Chromium")) {
    return switches::kImportChromium;
  }
  switch (profile.importer_type) {
    case importer::TYPE_VIVALDI:
      return switches::kImportVivaldi;
    case importer::TYPE_OPERA:
      return switches::kImportOpera;
    case importer::TYPE_YANDEX:
      return switches::kImportYandex;
    case importer::TYPE_WHALE:
      return switches::kImportWhale;
    default:
      return nullptr;
  }
}

void PelvaProfileImportImpl::StartImport(
    const importer::SourceProfile& source_profile,
    uint16_t items,
    const base::flat_map<uint32_t, std::string>& localized_strings,
    mojo::PendingRemote<chrome::mojom::ProfileImportObserver> observer,
    mojo::PendingRemote<pelva::mojom::ProfileImportObserver> pelva_observer) {
  if (const char* import_switch = ImportSwitchFor(source_profile)) {
    // Set before the thread starts, so the reader finds the mark in place.
    base::CommandLine::ForCurrentProcess()->AppendSwitch(import_switch);
  }
  // The favicon re-encoding needs the web engine's image decoders.
  content::UtilityThread::Get()->EnsureBlinkInitialized();

  importer_ = CreateImporterByType(source_profile.importer_type);
  if (!importer_) {
    mojo::Remote<chrome::mojom::ProfileImportObserver> remote(
        std::move(observer));
    remote->OnImportFinished(false, kImporterCouldNotBeCreated);
    return;
  }

  items_to_import_ = items;
  // Assigning over an earlier start's thread destroys that one, which joins it before going on.
  import_thread_ = std::make_unique<base::Thread>("import_thread");
  if (!import_thread_->Start()) {
    // Without a thread there is no import: report it as one that failed.
    LOG(ERROR) << "Import thread could not be started";
    import_thread_.reset();
    importer_ = nullptr;
    mojo::Remote<chrome::mojom::ProfileImportObserver> remote(
        std::move(observer));
    remote->OnImportFinished(false, kImporterCouldNotBeCreated);
    return;
  }

  bridge_ = base::MakeRefCounted<PelvaExternalProcessImporterBridge>(
      localized_strings,
      mojo::SharedRemote<chrome::mojom::ProfileImportObserver>(
          std::move(observer)),
      mojo::SharedRemote<pelva::mojom::ProfileImportObserver>(
          std::move(pelva_observer)));
  // The task holds its own references to the reader and the bridge, so a cleanup that drops the
  // members cannot free them mid-read.
  import_thread_->task_runner()->PostTask(
      FROM_HERE,
      base::BindOnce(&Importer::StartImport, importer_, source_profile, items,
                     base::RetainedRef(bridge_)));
}

void PelvaProfileImportImpl::StopImport() {
  ImporterCleanup();
}

void PelvaProfileImportImpl::AcknowledgeItemEnded(importer::ImportItem item) {
  // Clearing (not toggling) the bit: an acknowledgement that comes twice
  // must not turn its item back on.
  items_to_import_ &= static_cast<uint16_t>(~item);
  // A mask of 3 reaches 0 after items 1 and 2, in either order; a bit not acknowledged keeps the
  // thread and bridge held.
  if (items_to_import_ == 0) {
    ImporterCleanup();
  }
}

void PelvaProfileImportImpl::ImporterCleanup() {
  // Cancel comes before the join, which would otherwise wait for the whole read. The reader is
  // null after a failed start or an earlier cleanup, so a repeated call does nothing.
  if (importer_) {
    importer_->Cancel();
  }
  importer_ = nullptr;
  bridge_ = nullptr;
  // Joins the reader, which stops at its next test of the cancel flag.
  import_thread_.reset();
}
