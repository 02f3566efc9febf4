// The parser of a server's Strict-Transport-Security header: directives
// separated by ";", each a token with an optional "=" and a token or quoted
// value, names compared without case. "max-age" (digits only) must appear
// exactly once, "includeSubDomains" at most once and without a value;
// unknown directives are skipped. Ages past a year count as a year.
//
//   base::TimeDelta max_age;
//   bool include_subdomains = false;
//   if (net::ParseHSTSHeader("max-age=600; includeSubDomains", &max_age,
//                            &include_subdomains)) { ... }
//
// The header comes from a server: a malformed one, one with control
// characters or one over kMaxHSTSHeaderSize is refused, never trusted.
// Pure functions; any thread.
#ifndef STANDIN_NET_HTTP_HTTP_SECURITY_HEADERS_H_
#define STANDIN_NET_HTTP_HTTP_SECURITY_HEADERS_H_

#include <stddef.h>
#include <stdint.h>

#include <string_view>

#include "base/time/time.h"

namespace net {

// One year.
inline constexpr int64_t kMaxHSTSAgeSecs = 86400 * 365;
// Longer values are refused whole.
inline constexpr size_t kMaxHSTSHeaderSize = 8192;

// On success fills both outputs; on failure leaves them unchanged.
[[nodiscard]] bool ParseHSTSHeader(std::string_view value,
                                   base::TimeDelta* max_age,
                                   bool* include_subdomains);

}  // namespace net

#endif  // STANDIN_NET_HTTP_HTTP_SECURITY_HEADERS_H_
