// Carries one serialized request to the sync server and its answer back.
// The engine's connection posts through the network service; tests give
// their own.
// Threading: the sync sequence.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SERVER_CONNECTION_MANAGER_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SERVER_CONNECTION_MANAGER_H_

#include <stddef.h>

#include <string>

namespace syncer {

struct HttpResponse {
  enum ServerConnectionCode {
    CONNECTION_UNAVAILABLE,
    SYNC_SERVER_ERROR,
    SYNC_AUTH_ERROR,
    SERVER_CONNECTION_OK,
  };
  ServerConnectionCode server_status = CONNECTION_UNAVAILABLE;
  int http_status_code = -1;
  // The network's error code when the request never got an answer.
  int net_error_code = 0;
};

class ServerConnectionManager {
 public:
  // Answers larger than this are refused as unusable.
  static constexpr size_t kMaxResponseBytes = 8 * 1024 * 1024;

  virtual ~ServerConnectionManager() = default;
  virtual HttpResponse PostBuffer(const std::string& request,
                                  std::string* response) = 0;

  // The token of later requests (a secret: never logged).
  void SetAccessToken(const std::string& access_token) {
    access_token_ = access_token;
  }
  const std::string& access_token() const { return access_token_; }

 private:
  std::string access_token_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SERVER_CONNECTION_MANAGER_H_
