// A client that makes the real one on first use, so that registering a
// client costs nothing until a download of it ends.
//
//   clients->emplace(id, std::make_unique<download::DeferredClientWrapper>(
//                            base::BindOnce(&MakeClient), key));
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_DEFERRED_CLIENT_WRAPPER_H_
#define STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_DEFERRED_CLIENT_WRAPPER_H_

#include <memory>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "components/download/public/background_service/client.h"

class SimpleFactoryKey;

namespace download {

class DeferredClientWrapper : public Client {
 public:
  using ClientFactory =
      base::OnceCallback<std::unique_ptr<Client>(SimpleFactoryKey* key)>;

  // `key` outlives the wrapper.
  DeferredClientWrapper(ClientFactory factory, SimpleFactoryKey* key);
  DeferredClientWrapper(const DeferredClientWrapper&) = delete;
  DeferredClientWrapper& operator=(const DeferredClientWrapper&) = delete;
  ~DeferredClientWrapper() override;

  // Client:
  void OnServiceInitialized(
      bool state_lost,
      const std::vector<DownloadMetaData>& downloads) override;
  void OnServiceUnavailable() override;
  bool CanServiceRemoveDownloadedFile(const std::string& guid,
                                      bool force_delete) override;
  void GetUploadData(const std::string& guid,
                     GetUploadDataCallback callback) override;
  void OnDownloadSucceeded(const std::string& guid,
                           const CompletionInfo& completion_info) override;
  void OnDownloadFailed(const std::string& guid,
                        const CompletionInfo& completion_info,
                        FailureReason reason) override;

 private:
  // Null when the factory gave no client.
  Client* GetClient();

  ClientFactory factory_;
  SimpleFactoryKey* const key_;
  std::unique_ptr<Client> client_;
};

}  // namespace download

#endif  // STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_DEFERRED_CLIENT_WRAPPER_H_
