#include "app/pelva_content_utility_client.h"

#include <memory>
#include <utility>

#include "mojo/public/cpp/bindings/service_factory.h"
#include "utility/importer/pelva_profile_import_impl.h"

namespace {

std::unique_ptr<PelvaProfileImportImpl> RunProfileImport(
    mojo::PendingReceiver<pelva::mojom::ProfileImport> receiver) {
  return std::make_unique<PelvaProfileImportImpl>(std::move(receiver));
}

}  // namespace

void PelvaContentUtilityClient::RegisterMainThreadServices(
    mojo::ServiceFactory& services) {
  services.Add(RunProfileImport);
  ChromeContentUtilityClient::RegisterMainThreadServices(services);
}
