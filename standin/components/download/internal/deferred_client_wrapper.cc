/*
 * Passes a download client's calls on to a real client, which a factory builds when the first of
 * these calls arrives, OnServiceInitialized included. Each forwarding method asks GetClient() for
 * the target and copes with a null one: notifications are dropped, while the two methods that owe
 * an answer give a default. The wrapper owns the client it made.
 */
#include "components/download/public/background_service/deferred_client_wrapper.h"

#include <utility>

namespace download {

DeferredClientWrapper::DeferredClientWrapper(ClientFactory factory,
                                             SimpleFactoryKey* key)
    : factory_(std::move(factory)), key_(key) {}

DeferredClientWrapper::~DeferredClientWrapper() = default;

void DeferredClientWrapper::OnServiceInitialized(
    bool state_lost,
    const std::vector<DownloadMetaData>& downloads) {
  if (Client* client = GetClient()) {
    client->OnServiceInitialized(state_lost, downloads);
  }
}

void DeferredClientWrapper::OnServiceUnavailable() {
  if (Client* client = GetClient()) {
    client->OnServiceUnavailable();
  }
}

bool DeferredClientWrapper::CanServiceRemoveDownloadedFile(
    const std::string& guid,
    bool force_delete) {
  Client* client = GetClient();
  // With no client nobody claims the file, so the service may delete it.
  return !client || client->CanServiceRemoveDownloadedFile(guid, force_delete);
}

void DeferredClientWrapper::GetUploadData(const std::string& guid,
                                          GetUploadDataCallback callback) {
  if (Client* client = GetClient()) {
    client->GetUploadData(guid, std::move(callback));
    return;
  }
  // The callback has to run even without a client; null means no body to send.
  std::move(callback).Run(nullptr);
}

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
  // Running the moved callback empties factory_, so the factory runs at most once. If it gave
  // null, later calls get null too and do not try again.
  if (!factory_.is_null()) {
    client_ = std::move(factory_).Run(key_);
  }
  return client_.get();
}

}  // namespace download
