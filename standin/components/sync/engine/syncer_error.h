// The outcome of one request to the sync server.
// Threading: plain value.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SYNCER_ERROR_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SYNCER_ERROR_H_

#include <string>

namespace syncer {

// A result kind with an optional number. The constructor is private, so new values come from the
// factories below, which keep the number in step with the kind.
class SyncerError {
 public:
  enum class Type {
    kSuccess = 0,
    kHttpError = 1,
    kNetworkError = 2,
    kProtocolError = 3,
    kProtocolViolationError = 4,
  };

  static SyncerError Success() { return SyncerError(Type::kSuccess, 0); }
  static SyncerError HttpError(int status) {
    return SyncerError(Type::kHttpError, status);
  }
  static SyncerError NetworkError(int code) {
    return SyncerError(Type::kNetworkError, code);
  }
  static SyncerError ProtocolError() {
    return SyncerError(Type::kProtocolError, 0);
  }
  static SyncerError ProtocolViolationError() {
    return SyncerError(Type::kProtocolViolationError, 0);
  }

  Type type() const { return type_; }
  std::string ToString() const;

 private:
  SyncerError(Type type, int code) : type_(type), code_(code) {}

  Type type_;
  // The HTTP status for kHttpError, the network error code for kNetworkError, and 0 for the other
  // kinds. ToString() prints it for those two only.
  int code_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SYNCER_ERROR_H_
