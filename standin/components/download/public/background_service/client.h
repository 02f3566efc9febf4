// One client of the download service: it hears how the downloads it started
// ended.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_CLIENT_H_
#define STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_CLIENT_H_

#include <string>

#include "base/files/file_path.h"

namespace download {

// Where a finished download was written.
struct CompletionInfo {
  base::FilePath path;
};

class Client {
 public:
  enum class FailureReason {
    NETWORK,
    TIMEDOUT,
    UNKNOWN,
    ABORTED,
  };

  virtual ~Client() = default;

  virtual void OnDownloadSucceeded(const std::string& guid,
                                   const CompletionInfo& completion_info) = 0;
  virtual void OnDownloadFailed(const std::string& guid,
                                const CompletionInfo& completion_info,
                                FailureReason reason) = 0;
};

}  // namespace download

#endif  // STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_CLIENT_H_
