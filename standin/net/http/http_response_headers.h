// The parsed status line and headers of a response.
//
//   auto headers = base::MakeRefCounted<net::HttpResponseHeaders>(
//       net::HttpUtil::AssembleRawHeaders(text));
//   headers->response_code();                    // 200
//   headers->GetNormalizedHeader("content-type");
//
// Shared by reference count; immutable after construction, so any thread may
// read it.

#ifndef NET_HTTP_HTTP_RESPONSE_HEADERS_H_
#define NET_HTTP_HTTP_RESPONSE_HEADERS_H_

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/memory/ref_counted.h"

namespace net {

class HttpResponseHeaders
    : public base::RefCountedThreadSafe<HttpResponseHeaders> {
 public:
  // `raw_headers` is in the form of HttpUtil::AssembleRawHeaders. A status
  // line that is not "HTTP/<version> <code>[ <reason>]" reads as code 200 of
  // version 1.0, as a response without one is taken.
  explicit HttpResponseHeaders(const std::string& raw_headers);
  HttpResponseHeaders(const HttpResponseHeaders&) = delete;
  HttpResponseHeaders& operator=(const HttpResponseHeaders&) = delete;

  int response_code() const { return response_code_; }
  // "HTTP/1.1 200 OK", normalised.
  const std::string& GetStatusLine() const { return status_line_; }
  // The values of every header of that name (ASCII case ignored), joined by
  // ", ", or nothing when there is none.
  std::optional<std::string> GetNormalizedHeader(std::string_view name) const;
  bool HasHeader(std::string_view name) const;
  // A 301, 302, 303, 307 or 308 with a Location; `location` (may be null)
  // receives its value.
  bool IsRedirect(std::string* location) const;
  // Drops every header of that name (ASCII case ignored).
  void RemoveHeader(std::string_view name);
  // Appends one header; the caller gives a name and value without CR or LF.
  void AddHeader(std::string_view name, std::string_view value);
  // The media type of Content-Type, lower case and without parameters.
  bool GetMimeType(std::string* mime_type) const;
  // Status line and headers, each ended by '\0', ended by a further '\0'.
  std::string raw_headers() const;

 private:
  friend class base::RefCountedThreadSafe<HttpResponseHeaders>;
  ~HttpResponseHeaders();

  std::string status_line_;
  int response_code_ = 200;
  std::vector<std::pair<std::string, std::string>> headers_;
};

}  // namespace net

#endif  // NET_HTTP_HTTP_RESPONSE_HEADERS_H_
