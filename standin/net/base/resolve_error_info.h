// Why a host resolution failed, beyond its net error.
//
// A value, any thread.

#ifndef NET_BASE_RESOLVE_ERROR_INFO_H_
#define NET_BASE_RESOLVE_ERROR_INFO_H_

#include "net/base/net_errors.h"

namespace net {

struct ResolveErrorInfo {
  ResolveErrorInfo() = default;
  explicit ResolveErrorInfo(int error) : error(error) {}

  int error = OK;
};

}  // namespace net

#endif  // NET_BASE_RESOLVE_ERROR_INFO_H_
