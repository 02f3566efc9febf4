// One client of the download service: it hears whether the service came up
// and how the downloads it started ended.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_CLIENT_H_
#define STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_CLIENT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "net/http/http_response_headers.h"
#include "services/network/public/cpp/resource_request_body.h"
#include "url/gurl.h"

namespace download {

// How a download ended: where it was written and the response's headers
// (null when no response arrived).
struct CompletionInfo {
  base::FilePath path;
  scoped_refptr<const net::HttpResponseHeaders> response_headers;
};

// A download the service still knew of when it came up.
struct DownloadMetaData {
  std::string guid;
  std::optional<CompletionInfo> completion_info;
};

class Client {
 public:
  enum class FailureReason {
    NETWORK,
    TIMEDOUT,
    UNKNOWN,
    ABORTED,
  };
  // A body to send, or null for none.
  using GetUploadDataCallback =
      base::OnceCallback<void(scoped_refptr<network::ResourceRequestBody> body)>;

  virtual ~Client() = default;

  // The service is up; `downloads` it still had open or finished. Nothing
  // survives a restart here, so `downloads` is empty.
  virtual void OnServiceInitialized(
      bool state_lost,
      const std::vector<DownloadMetaData>& downloads) {}
  // The service could not come up and starts nothing.
  virtual void OnServiceUnavailable() {}
  virtual void OnDownloadStarted(
      const std::string& guid,
      const std::vector<GURL>& url_chain,
      const scoped_refptr<const net::HttpResponseHeaders>& headers) {}
  virtual void OnDownloadUpdated(const std::string& guid,
                                 uint64_t bytes_uploaded,
                                 uint64_t bytes_downloaded) {}
  virtual void OnDownloadSucceeded(const std::string& guid,
                                   const CompletionInfo& completion_info) = 0;
  virtual void OnDownloadFailed(const std::string& guid,
                                const CompletionInfo& completion_info,
                                FailureReason reason) = 0;
  // Whether the service may delete the finished file itself.
  virtual bool CanServiceRemoveDownloadedFile(const std::string& guid,
                                              bool force_delete) {
    return true;
  }
  virtual void GetUploadData(const std::string& guid,
                             GetUploadDataCallback callback) {
    std::move(callback).Run(nullptr);
  }
};

}  // namespace download

#endif  // STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_CLIENT_H_
