// Helpers on raw HTTP header text.
//
//   std::string raw = net::HttpUtil::AssembleRawHeaders(
//       "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n");
//   auto headers = base::MakeRefCounted<net::HttpResponseHeaders>(raw);
//
// Stateless; safe on any thread.

#ifndef NET_HTTP_HTTP_UTIL_H_
#define NET_HTTP_HTTP_UTIL_H_

#include <string>
#include <string_view>

namespace net {

class HttpUtil {
 public:
  HttpUtil() = delete;

  // The status line and header lines of `input` (ended by CRLF or LF) in the
  // form HttpResponseHeaders takes: each line ended by '\0', the whole ended
  // by a further '\0'. Lines before the status line that are blank are
  // skipped, and the text ends at the first blank line after it.
  // Continuation lines (starting with a space or tab) join the line before
  // with one space.
  static std::string AssembleRawHeaders(std::string_view input);
};

}  // namespace net

#endif  // NET_HTTP_HTTP_UTIL_H_
