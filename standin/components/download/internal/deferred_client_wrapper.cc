#include "components/download/public/background_service/deferred_client_wrapper.h"

#include <utility>

namespace download {

DeferredClientWrapper::DeferredClientWrapper(ClientFactory factory,
                                             SimpleFactoryKey* key)
    : factory_(std::move(factory)), key_(key) {}

DeferredClientWrapper::~DeferredClientWrapper() = default;

void DeferredClientWrapper::OnDownloadSucceeded(
    const std::string& guid,
    const CompletionInfo& completion_info) {
  if (Client* client = GetClient()) {
    client->OnDownloadSucceeded(guid, completion_info);
  }
}

void DeferredClientWrapper::OnDownloadFailed(
    const std::string& guid,
    const CompletionInfo& completion_info,
    FailureReason reason) {
  if (Client* client = GetClient()) {
    client->OnDownloadFailed(guid, completion_info, reason);
  }
}

Client* DeferredClientWrapper::GetClient() {
  if (!factory_.is_null()) {
    client_ = std::move(factory_).Run(key_);
  }
  return client_.get();
}

}  // namespace download
