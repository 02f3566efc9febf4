// The network errors that the stand-in's loaders report (0 and negatives).
#ifndef NET_BASE_NET_ERRORS_H_
#define NET_BASE_NET_ERRORS_H_

namespace net {

enum Error {
  OK = 0,
  ERR_IO_PENDING = -1,
  ERR_FAILED = -2,
  ERR_ABORTED = -3,
  ERR_INVALID_ARGUMENT = -4,
  ERR_FILE_TOO_BIG = -8,
  ERR_TIMED_OUT = -7,
  ERR_INSUFFICIENT_RESOURCES = -12,
  ERR_BLOCKED_BY_CLIENT = -20,
  ERR_CONNECTION_REFUSED = -102,
  ERR_NAME_NOT_RESOLVED = -105,
  ERR_INVALID_URL = -300,
  ERR_UNSAFE_REDIRECT = -311,
  ERR_INVALID_HTTP_RESPONSE = -370,
  ERR_HTTP_RESPONSE_CODE_FAILURE = -379,
};

}  // namespace net

#endif  // NET_BASE_NET_ERRORS_H_
