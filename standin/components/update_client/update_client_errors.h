// The update client's error values. 0 is success; 1 and 7 are the values the
// embedder names (an update already running, an invalid argument); the rest
// are this update client's own, each in one category.
#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CLIENT_ERRORS_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CLIENT_ERRORS_H_

namespace update_client {

// The result of a whole update or on-demand request.
enum class Error {
  NONE = 0,
  UPDATE_IN_PROGRESS = 1,
  UPDATE_CANCELED = 2,
  RETRY_LATER = 3,
  SERVICE_ERROR = 4,
  UPDATE_CHECK_ERROR = 5,
  CRX_NOT_FOUND = 6,
  INVALID_ARGUMENT = 7,
  BAD_CRX_DATA_CALLBACK = 8,
  // This update client's own: a component of the run failed after the check.
  COMPONENT_UPDATE_FAILED = 100,
};

// Where a per-component failure happened.
enum class ErrorCategory {
  kNone = 0,
  kDownload = 1,
  kUnpack = 2,
  kInstall = 3,
  kService = 4,
  kUpdateCheck = 5,
};

// kUpdateCheck codes.
enum class ProtocolError {
  NONE = 0,
  RESPONSE_NOT_TRUSTED = -10000,
  MISSING_PUBLIC_KEY = -10001,
  PARSE_FAILED = -10002,
  UPDATE_RESPONSE_NOT_FOUND = -10003,
  URL_FETCHER_FAILED = -10004,
  INVALID_REQUEST_HEADER = -10005,
};

// kDownload codes.
enum class DownloadError {
  NONE = 0,
  NO_URL = 10,
  FETCH_FAILED = 11,
  SIZE_MISMATCH = 12,
  HASH_MISMATCH = 13,
};

// kUnpack codes.
enum class UnpackerError {
  kNone = 0,
  kInvalidParams = 1,
  kInvalidFile = 2,
  kUnzipPathError = 3,
  kUnzipFailed = 4,
  kBadHeader = 5,
  kBadSignature = 6,
  kKeyMismatch = 7,
  kBadEntry = 8,
  kTooLarge = 9,
  kWriteFailed = 10,
};

// kInstall codes.
enum class InstallError {
  NONE = 0,
  GENERIC_ERROR = 1,
  MISSING_INSTALL_PARAMS = 2,
  BAD_MANIFEST = 3,
  INVALID_VERSION = 4,
  VERSION_NOT_UPGRADED = 5,
  VERIFICATION_FAILED = 6,
  MOVE_FILES_ERROR = 7,
  CUSTOM_INSTALL_FAILED = 8,
  NO_INSTALL_DIR = 9,
};

}  // namespace update_client

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CLIENT_ERRORS_H_
