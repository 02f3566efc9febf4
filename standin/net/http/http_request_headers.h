// The headers of an outgoing request: an ordered list of name/value pairs,
// names compared without regard to ASCII case.
//
//   net::HttpRequestHeaders headers;
//   headers.SetHeader(net::HttpRequestHeaders::kAccept, "image/*");
//   std::optional<std::string> accept = headers.GetHeader("accept");
//
// A copyable value; not thread-safe while being changed.

#ifndef NET_HTTP_HTTP_REQUEST_HEADERS_H_
#define NET_HTTP_HTTP_REQUEST_HEADERS_H_

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

class HttpRequestHeaders {
 public:
  static constexpr char kAccept[] = "Accept";

  HttpRequestHeaders();
  HttpRequestHeaders(const HttpRequestHeaders&);
  HttpRequestHeaders(HttpRequestHeaders&&) noexcept;
  HttpRequestHeaders& operator=(const HttpRequestHeaders&);
  HttpRequestHeaders& operator=(HttpRequestHeaders&&) noexcept;
  ~HttpRequestHeaders();

  bool IsEmpty() const { return headers_.empty(); }
  bool HasHeader(std::string_view name) const;
  std::optional<std::string> GetHeader(std::string_view name) const;
  // Replaces the value of a header of that name, keeping its place, or
  // appends the header.
  void SetHeader(std::string_view name, std::string_view value);
  void RemoveHeader(std::string_view name);
  // Every header in the order set.
  const std::vector<std::pair<std::string, std::string>>& GetHeaderVector()
      const {
    return headers_;
  }

 private:
  std::vector<std::pair<std::string, std::string>> headers_;
};

}  // namespace net

#endif  // NET_HTTP_HTTP_REQUEST_HEADERS_H_
